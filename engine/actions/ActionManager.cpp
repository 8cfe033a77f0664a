/*
 * Keeps one element per target, holding its actions in order, with an index from node to element
 * for lookup. Removal has two stages: stopEntry marks an entry dead and stops its action, then
 * sweep erases dead entries and empty elements. While update runs, sweep does nothing, so the
 * positions being walked stay valid; update sweeps once at its end. Targets are plain pointers and
 * are not retained.
 */
#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace tg {

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Element* ActionManager::element(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* e = element(target);
    if (!e) {
        elements_.push_back(std::make_unique<Element>());
        e = elements_.back().get();
        e->target = target;
        // Only a new element takes the argument; a target that already has one keeps its current
        // state.
        e->paused = paused;
        index_[target] = e;
    }
    // Stored before it starts, so the manager already holds a reference and lookups by tag find
    // the action while startWithTarget runs.
    e->actions.push_back({RefPtr<Action>(action), true, updating_});
    action->startWithTarget(target);
}

void ActionManager::stopEntry(Entry& entry) {
    if (!entry.alive) return;
    // Cleared before stop(), so a call back into a remove method finds the entry dead and does not
    // stop it twice.
    entry.alive = false;
    entry.action->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& e : elements_)
        for (Entry& entry : e->actions)
            if (entry.action.get() == action) stopEntry(entry);
    sweep();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (Element* e = element(target)) {
        for (Entry& entry : e->actions)
            stopEntry(entry);
        sweep();
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Element* e = element(target)) {
        for (Entry& entry : e->actions)
            if (entry.alive && entry.action->getTag() == tag) {
                stopEntry(entry);
                break;
            }
        sweep();
    }
}

void ActionManager::removeAllActions() {
    for (auto& e : elements_)
        for (Entry& entry : e->actions)
            stopEntry(entry);
    sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Element* e = element(target))
        for (const Entry& entry : e->actions)
            if (entry.alive && entry.action->getTag() == tag) return entry.action.get();
    return nullptr;
}

// Counts paused and not yet stepped actions too; only stopped ones are left out.
std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    Element* e = element(target);
    if (!e) return 0;
    return std::count_if(e->actions.begin(), e->actions.end(), [](const Entry& x) { return x.alive; });
}

std::size_t ActionManager::numberOfRunningActions() const {
    std::size_t n = 0;
    for (const auto& e : elements_)
        n += std::count_if(e->actions.begin(), e->actions.end(), [](const Entry& x) { return x.alive; });
    return n;
}

// Has no effect on a target without an element, so the pause does not carry over to a first action
// added later.
void ActionManager::pauseTarget(Node* target) {
    if (Element* e = element(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = element(target)) e->paused = false;
}

void ActionManager::update(double dt) {
    updating_ = true;
    // Index loops: steps may add targets and actions while we walk.
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        for (std::size_t j = 0; j < elements_[i]->actions.size(); ++j) {
            Element& e = *elements_[i];
            // Tested before each entry, so a step that pauses its own target also holds back that
            // target's remaining actions this frame.
            if (e.paused) break;
            Entry& entry = e.actions[j];
            if (!entry.alive || entry.fresh) continue;
            RefPtr<Action> action = entry.action; // alive through its own step
            action->step(dt);
            Entry& after = elements_[i]->actions[j]; // the vector may have grown
            if (after.alive && action->isDone()) stopEntry(after);
        }
    }
    for (auto& e : elements_)
        for (Entry& entry : e->actions)
            entry.fresh = false;
    // Must be cleared first, or sweep would return at once and keep the dead entries.
    updating_ = false;
    sweep();
}

void ActionManager::sweep() {
    if (updating_) return;
    // Dropping the last references may destroy nodes whose cleanup calls back into us:
    // collect first, release after the containers are consistent.
    std::vector<RefPtr<Action>> dropped;
    for (auto& e : elements_) {
        for (Entry& entry : e->actions)
            if (!entry.alive) dropped.push_back(std::move(entry.action));
        std::erase_if(e->actions, [](const Entry& x) { return !x.alive; });
    }
    for (auto it = elements_.begin(); it != elements_.end();) {
        if ((*it)->actions.empty()) {
            // The key is read from the element, so the index entry goes before the element does.
            index_.erase((*it)->target);
            it = elements_.erase(it);
        } else {
            ++it;
        }
    }
    dropped.clear();
}

} // namespace tg
