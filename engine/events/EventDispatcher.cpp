/*
 * Keeps the registered listeners and delivers touches, keys, acceleration and contacts to them in
 * priority order. A dispatch walks a sorted snapshot from ordered() and finishes with
 * endDispatch(). While dispatching_ is above zero, additions wait in pendingAdds_ and removals
 * just clear registered_, so handlers can add and remove listeners; the outermost endDispatch()
 * then brings listeners_ up to date. Touches also carry state between calls: touches_ holds the
 * start and last place of each touch, and a listener's claimed_ set decides who gets the later
 * phases.
 */
#include "engine/events/EventDispatcher.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace tg {

// --- listeners

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* l = new EventListenerTouchOneByOne();
    // The pool takes the creator's reference, so a listener nobody registers or retains is
    // destroyed at the next drain.
    l->autorelease();
    return l;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* l = new EventListenerKeyboard();
    l->autorelease();
    return l;
}

EventListenerAcceleration*
EventListenerAcceleration::create(std::function<void(Acceleration*, Event*)> callback) {
    auto* l = new EventListenerAcceleration();
    l->onAcceleration = std::move(callback);
    l->autorelease();
    return l;
}

EventListenerPhysicsContact* EventListenerPhysicsContact::create() {
    auto* l = new EventListenerPhysicsContact();
    l->autorelease();
    return l;
}

// --- registration

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) return;
    // A listener has room for one node, one priority and one order number, so it can be registered
    // only once at a time.
    if (listener->registered_) {
        TG_LOG_ERROR("addEventListener: this listener is registered already; make a new one");
        return;
    }
    listener->registered_ = true;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    // A running number that settles ties: the listener registered earlier is called earlier.
    listener->order_ = ++nextOrder_;
    (dispatching_ ? pendingAdds_ : listeners_).emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener) return;
    if (priority == 0) {
        TG_LOG_ERROR("addEventListenerWithFixedPriority: 0 is reserved for scene-graph priority");
        return;
    }
    if (listener->registered_) {
        TG_LOG_ERROR("addEventListener: this listener is registered already; make a new one");
        return;
    }
    listener->registered_ = true;
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->order_ = ++nextOrder_;
    (dispatching_ ? pendingAdds_ : listeners_).emplace_back(listener);
}

void EventDispatcher::endDispatch() {
    // A handler can start another dispatch; the lists must stay untouched until the outermost one
    // ends, since outer loops still rely on them.
    if (--dispatching_ > 0) return;
    // A listener added and removed within the same dispatch is no longer registered here and is
    // dropped.
    for (auto& l : pendingAdds_)
        if (l->registered_) listeners_.push_back(l);
    pendingAdds_.clear();
    std::erase_if(listeners_, [](const RefPtr<EventListener>& l) { return !l->registered_; });
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    // Cleared at once, even during a dispatch: the running snapshot still contains the listener,
    // and this flag is what makes the loop pass over it.
    listener->registered_ = false;
    listener->node_ = nullptr;
    if (!dispatching_) {
        RefPtr<EventListener> keep(listener); // erasing may drop the last reference
        std::erase_if(listeners_, [&](const RefPtr<EventListener>& l) { return l.get() == listener; });
        std::erase_if(pendingAdds_, [&](const RefPtr<EventListener>& l) { return l.get() == listener; });
    }
}

// Listeners keep a plain pointer to their node, so this has to run before the node is destroyed.
// It covers this node alone, not its children.
void EventDispatcher::removeEventListenersForTarget(Node* node) {
    if (!node) return;
    bool any = false;
    for (auto* list : {&listeners_, &pendingAdds_})
        for (auto& l : *list)
            if (l->node_ == node) {
                l->registered_ = false;
                l->node_ = nullptr;
                any = true;
            }
    if (any && !dispatching_) {
        std::erase_if(listeners_, [](const RefPtr<EventListener>& l) { return !l->registered_; });
        std::erase_if(pendingAdds_, [](const RefPtr<EventListener>& l) { return !l->registered_; });
    }
}

void EventDispatcher::removeAllEventListeners() {
    for (auto* list : {&listeners_, &pendingAdds_})
        for (auto& l : *list) {
            l->registered_ = false;
            l->node_ = nullptr;
        }
    if (!dispatching_) {
        listeners_.clear();
        pendingAdds_.clear();
    }
}

std::size_t EventDispatcher::listenerCount() const {
    std::size_t n = 0;
    // Listeners removed during a dispatch stay in the lists until it ends, hence the test of
    // registered_.
    for (const auto* list : {&listeners_, &pendingAdds_})
        n += std::count_if(list->begin(), list->end(), [](const auto& l) { return l->registered_; });
    return n;
}

std::size_t EventDispatcher::listenerCountUnder(const Node* root) const {
    // Climbs the parent chain; root itself counts as under root. Fixed-priority listeners have no
    // node and are left out of the total.
    auto under = [root](const Node* node) {
        for (; node; node = node->getParent())
            if (node == root) return true;
        return false;
    };
    std::size_t n = 0;
    for (const auto* list : {&listeners_, &pendingAdds_})
        n += std::count_if(list->begin(), list->end(),
                           [&](const auto& l) { return l->registered_ && l->node_ && under(l->node_); });
    return n;
}

// --- ordering

bool EventDispatcher::isActive(const EventListener* l) const {
    if (!l->registered_ || !l->enabled_) return false;
    // Fixed-priority listeners belong to no scene, so they stay active across scene changes.
    if (!l->node_) return true;
    const Node* node = l->node_;
    return node->isRunning() && !node->isPaused() &&
           node->getScene() == Director::instance().getRunningScene();
}

std::vector<RefPtr<EventListener>> EventDispatcher::ordered(EventListener::Type type) const {
    // The copied RefPtrs retain the listeners, so one that is removed by its own handler still
    // exists until the dispatch is over.
    std::vector<RefPtr<EventListener>> result;
    bool anyNodeBound = false;
    for (const auto& l : listeners_)
        if (l->type_ == type && l->registered_) {
            result.push_back(l);
            anyNodeBound |= l->node_ != nullptr;
        }
    // Rank of each node of the running scene in draw order; front-most draws last.
    std::unordered_map<const Node*, std::size_t> rank;
    // Walking the whole scene is skipped when no listener of this type needs a rank.
    if (anyNodeBound) {
        std::vector<Node*> drawOrder;
        Node::collectInDrawOrder(Director::instance().getRunningScene(), drawOrder, false);
        for (std::size_t i = 0; i < drawOrder.size(); ++i)
            rank[drawOrder[i]] = i;
    }
    // Negative priorities come first, then node-bound listeners, then positive priorities: -5, a
    // node's listener, 3.
    auto band = [](const EventListener* l) { return l->node_ ? 1 : (l->fixedPriority_ < 0 ? 0 : 2); };
    std::stable_sort(result.begin(), result.end(), [&](const auto& a, const auto& b) {
        const int ba = band(a.get()), bb = band(b.get());
        if (ba != bb) return ba < bb;
        if (ba == 1) {
            auto ra = rank.find(a->node_), rb = rank.find(b->node_);
            const long ia = ra == rank.end() ? -1 : static_cast<long>(ra->second);
            const long ib = rb == rank.end() ? -1 : static_cast<long>(rb->second);
            // The higher rank goes first, so a button drawn at 4 is asked before a background
            // drawn at 0. A node outside the collected order counts as -1 and comes last in its
            // band.
            if (ia != ib) return ia > ib;
            return a->order_ < b->order_;
        }
        if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
        return a->order_ < b->order_;
    });
    return result;
}

// --- dispatch

void EventDispatcher::dispatchTouch(TouchPhase phase, int touchId, Vec2 location) {
    Director& director = Director::instance();
    const float designHeight = director.getVisibleSize().height;
    if (phase == TouchPhase::Began) {
        if (director.isInTransition()) return; // no scene takes touches while scenes change
        touches_[touchId] = {location, location};
    }
    auto state = touches_.find(touchId);
    if (state == touches_.end()) return; // a touch that never began (or began during a transition)
    // Reads the previous place before the next line overwrites it. A touch that begins at x 10 and
    // moves to 12 and then 15 reports start 10 and previous 12 on the last move; at Began all
    // three places are equal.
    Touch touch(touchId, location, state->second.start, state->second.previous, designHeight);
    state->second.previous = location;
    const bool finishing = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    // From here on the id is unknown, and further phases are ignored until it begins again.
    if (finishing) touches_.erase(state);

    beginDispatch();
    Event event(Event::Type::Touch);
    // A transition may have started while the touch was down. Later phases then still release
    // claims, but no handler is called.
    const bool blocked = director.isInTransition();
    for (auto& ref : ordered(EventListener::Type::TouchOneByOne)) {
        auto* l = static_cast<EventListenerTouchOneByOne*>(ref.get());
        if (phase == TouchPhase::Began) {
            if (!isActive(l)) continue;
            // Answering true claims the touch, and a swallowing listener then hides it from those
            // behind. Answering false, or having no handler, passes it on.
            if (l->onTouchBegan && l->onTouchBegan(&touch, &event)) {
                l->claimed_.insert(touchId);
                if (l->swallow_) break;
            }
        } else {
            // isActive is not asked again: a listener that claimed the touch still gets its moves
            // and its end after being paused or disabled.
            if (!l->claimed_.contains(touchId)) continue;
            // Dropped whether or not a handler runs; otherwise a later touch with the same id
            // would look claimed.
            if (finishing) l->claimed_.erase(touchId);
            if (!blocked && l->registered_) {
                auto& handler = phase == TouchPhase::Moved   ? l->onTouchMoved
                                : phase == TouchPhase::Ended ? l->onTouchEnded
                                                             : l->onTouchCancelled;
                if (handler) handler(&touch, &event);
            }
            if (l->swallow_) break;
        }
        if (event.isStopped()) break;
    }
    endDispatch();
}

void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
    beginDispatch();
    Event event(Event::Type::Keyboard);
    for (auto& ref : ordered(EventListener::Type::Keyboard)) {
        auto* l = static_cast<EventListenerKeyboard*>(ref.get());
        // Asked just before each call, because an earlier handler may have removed or disabled
        // this listener or paused its node.
        if (!isActive(l)) continue;
        auto& handler = pressed ? l->onKeyPressed : l->onKeyReleased;
        if (handler) handler(code, &event);
        if (event.isStopped()) break;
    }
    endDispatch();
}

void EventDispatcher::dispatchAcceleration(const Acceleration& acceleration) {
    beginDispatch();
    Event event(Event::Type::Acceleration);
    // Handlers get a pointer they can write through, so they share a copy: later listeners see a
    // change, the caller does not.
    Acceleration value = acceleration;
    for (auto& ref : ordered(EventListener::Type::Acceleration)) {
        auto* l = static_cast<EventListenerAcceleration*>(ref.get());
        if (!isActive(l)) continue;
        if (l->onAcceleration) l->onAcceleration(&value, &event);
        if (event.isStopped()) break;
    }
    endDispatch();
}

bool EventDispatcher::dispatchContactBegin(PhysicsContact& contact) {
    beginDispatch();
    // One refusal rejects the contact, yet the remaining active listeners are still told. With no
    // listener the contact is accepted.
    bool accept = true;
    for (auto& ref : ordered(EventListener::Type::PhysicsContact)) {
        auto* l = static_cast<EventListenerPhysicsContact*>(ref.get());
        if (!isActive(l)) continue;
        if (l->onContactBegin && !l->onContactBegin(contact)) accept = false;
    }
    endDispatch();
    return accept;
}

} // namespace tg
