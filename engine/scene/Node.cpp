/*
 * Keeps a tree of nodes and carries it through entering, leaving, placing and drawing. A parent
 * holds a reference to each child while the child points back without owning, and insertChild and
 * detachChild keep that reference, the parent link and the running state in step. Actions and
 * schedules live in the director's shared managers under the node as target; those started on a
 * node that is not running wait, paused, until onEnter resumes them. Displayed opacity, colour and
 * world transforms are worked out on demand by climbing the parents, whereas drawing carries them
 * down in a single walk. Children are sorted lazily, when their parent enters or is walked.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tg {

namespace {
// The last arrival number given out. One counter serves all nodes, so among siblings of equal
// local z the later arrival has the higher number.
std::uint64_t gArrivalCounter = 0;

Scheduler& scheduler() {
    return Director::instance().getScheduler();
}
ActionManager& actions() {
    return Director::instance().getActionManager();
}
} // namespace

Node::Node() = default;

Node::~Node() {
    // Children first: they are ours alone now.
    for (Node* child : children_) {
        // A child that someone else still holds outlives this node, so its back pointer must not
        // be left dangling.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    Director& director = Director::instance();
    // The scheduler and dispatcher know this node by its address; their entries must go before the
    // address becomes invalid.
    director.getScheduler().unscheduleAllForTarget(this);
    director.getEventDispatcher().removeEventListenersForTarget(this);
    if (physicsBody_) physicsBody_->release();
}

Node* Node::create() {
    return makeAutoreleased<Node>();
}

bool Node::init() {
    return true;
}

// --- tree

void Node::addChild(Node* child) {
    addChild(child, child ? child->localZ_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    // Set before the insertion, because insertChild may run the child's onEnter, which can then
    // already see the tag. The overload taking a name does the same.
    child->tag_ = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->name_ = name;
    insertChild(child, localZOrder);
}

// Every addChild ends here. A child that already has a parent stays where it is and keeps its z
// order; null and the node itself are ignored.
void Node::insertChild(Node* child, int z) {
    if (!child) return;
    if (child->parent_) {
        TG_LOG_ERROR("addChild: node \"%s\" already has a parent; remove it first", child->name_.c_str());
        return;
    }
    if (child == this) return;
    // children_ holds plain pointers, so this reference is what keeps the child alive; detachChild
    // or the destructor gives it back.
    child->retain();
    child->parent_ = this;
    child->localZ_ = z;
    child->arrival_ = ++gArrivalCounter;
    children_.push_back(child);
    childrenSorted_ = false;
    // A child joining a running parent has missed the parent's onEnter and is entered at once.
    // During a fade the second call is held back, since Director::finishTransition will reach the
    // child through the new scene.
    if (running_) {
        child->onEnter();
        if (Director::instance().getRunningScene() == getScene() && !Director::instance().isInTransition())
            child->onEnterTransitionDidFinish();
    }
}

// The index must be the child's position in children_. The child leaves while still linked, so its
// onExit can reach its parent and scene, and the release comes last because it may destroy the
// child.
void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, static_cast<std::size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Taking from the back means erasing shifts nothing, and testing the list anew each time also
    // removes children added by an exit handler.
    while (!children_.empty())
        detachChild(children_.back(), children_.size() - 1, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    // May drop the last reference to this node; a caller that goes on using it must hold its own.
    if (parent_) parent_->removeChild(this, cleanup);
}

// Looks at direct children only. Among equal names the first in the current list order wins, and
// sorting can change which one that is.
Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

// Descends one name per step: for "panel/ok" it looks up "panel", then "ok" from index 6, and
// stops once begin is 9, past the length of 8. A name that is not found ends the walk with null.
Node* Node::getChildByPath(const std::string& path) const {
    const Node* node = this;
    std::size_t begin = 0;
    while (node && begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        node = node->getChildByName(path.substr(begin, end - begin));
        begin = end + 1;
    }
    return const_cast<Node*>(node);
}

Scene* Node::getScene() const {
    const Node* node = this;
    while (node->parent_)
        node = node->parent_;
    // The topmost node need not be a Scene; for a detached subtree the cast gives null.
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    // A fresh arrival number puts the node in front of siblings that already have this z, as if
    // just added. Setting the same z again returns above and keeps its place.
    arrival_ = ++gArrivalCounter;
    if (parent_) parent_->childrenSorted_ = false;
}

void Node::sortAllChildren() {
    if (childrenSorted_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        // Lower z first, then earlier arrival: (0, 5), (0, 3), (-1, 9) as (z, arrival) become (-1,
        // 9), (0, 3), (0, 5).
        return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->arrival_ < b->arrival_;
    });
    childrenSorted_ = true;
}

// --- geometry

std::uint8_t Node::getDisplayedOpacity() const {
    // Each level scales by its opacity over 255 and rounds down: 128 under a parent of 128 gives
    // 16384 / 255, so 64. The wider type holds the product, which would overflow eight bits.
    unsigned value = opacity_;
    for (const Node* p = parent_; p; p = p->parent_)
        value = value * p->opacity_ / 255;
    return static_cast<std::uint8_t>(value);
}

Color3B Node::getDisplayedColor() const {
    unsigned r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p; p = p->parent_) {
        r = r * p->color_.r / 255;
        g = g * p->color_.g / 255;
        b = b * p->color_.b / 255;
    }
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

AffineTransform Node::getNodeToParentTransform() const {
    const float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // Clockwise rotation in a y-up space, scale about the pivot, pivot placed at the position.
    AffineTransform t;
    // At 90 degrees and scale 1, a is 0 and b is -1, so the node's point (1, 0) maps to (0, -1), a
    // clockwise turn with y up.
    t.a = c * scaleX_;
    t.b = -s * scaleX_;
    t.c = s * scaleY_;
    t.d = c * scaleY_;
    Vec2 at = position_;
    // With the anchor ignored, position_ names the lower left corner of an unrotated, unscaled
    // node: the pivot is moved on by its own offset, which the subtraction below takes away again.
    if (ignoreAnchor_) at += pivot;
    // Chosen so that the pivot lands exactly on `at`. A 100 by 50 node with anchor (0.5, 0.5) at
    // (200, 100), unrotated and unscaled, gets the translation (150, 75).
    t.tx = at.x - (t.a * pivot.x + t.c * pivot.y);
    t.ty = at.y - (t.b * pivot.x + t.d * pivot.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Rect Node::getBoundingBox() const {
    // In the parent's space and from this node's own content size; children that reach beyond it
    // are not counted.
    return getNodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

// --- lifecycle

void Node::onEnter() {
    // Set before the children enter, so a child added by one of their handlers is entered by
    // insertChild straight away.
    running_ = true;
    resume();
    sortAllChildren();
    // Copy: a child's onEnter may add or remove siblings.
    std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
    // The checks skip a child that a sibling's handler has removed, or one that has been entered
    // in the meantime.
    for (auto& child : kids)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
    for (auto& child : kids)
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExit() {
    running_ = false;
    // Actions and schedules are only paused, so a node removed without cleanup and added again
    // carries on where it stopped.
    pause();
    std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
    for (auto& child : kids)
        if (child->parent_ == this && child->running_) child->onExit();
}

// Drops actions and schedules for the whole subtree. Event listeners stay until the destructor
// removes them.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
    for (auto& child : kids)
        child->cleanup();
}

// Affects this node's own actions and schedules, not those of its children.
void Node::pause() {
    paused_ = true;
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resume() {
    paused_ = false;
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

// --- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // On a node that is not running or is paused, the action is added paused and starts with
    // resume, which onEnter calls.
    actions().addAction(action, this, !running_ || paused_);
    return action;
}

void Node::stopAllActions() {
    actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actions().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actions().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actions().getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return actions().numberOfRunningActionsInTarget(this);
}

// --- schedules

void Node::schedule(ScheduleCallback callback, const std::string& key) {
    schedule(std::move(callback), 0, REPEAT_FOREVER, 0, key);
}

void Node::schedule(ScheduleCallback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, REPEAT_FOREVER, 0, key);
}

void Node::schedule(ScheduleCallback callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    // The other schedule overloads and scheduleOnce end here; like an action, a callback waits
    // while the node is paused or not running.
    scheduler().schedule(std::move(callback), this, interval, repeat, delay, !running_ || paused_, key);
}

void Node::scheduleOnce(ScheduleCallback callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(key, this);
}

// --- physics

void Node::setPhysicsBody(PhysicsBody* body) {
    if (body == physicsBody_) return;
    // The new body is retained before the old one is released, so it survives even if the old one
    // held the last other reference to it.
    if (body) body->retain();
    if (physicsBody_) physicsBody_->release();
    physicsBody_ = body;
    if (body) body->attachTo(this);
}

// --- drawing

void Node::draw(Renderer&, const AffineTransform&, std::uint8_t, Color3B) {}

// Visits children with negative z, then the node, then the rest: children at -1, 0 and 2 give -1,
// node, 0, 2. Each node's state is derived once from its parent's and handed to its children. With
// visibleOnly a hidden node cuts off its whole subtree. The callbacks must not add or remove
// children, as the loops walk the live list.
template <class State, class Derive, class Emit>
void Node::walkTreeOrder(Node* node, const State& inherited, bool visibleOnly, const Derive& derive,
                         const Emit& emit) {
    if (visibleOnly && !node->visible_) return;
    // The first loop stops at the first z that is not negative, so it relies on sorted children.
    node->sortAllChildren();
    const State own = derive(*node, inherited);
    const auto& kids = node->children_;
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->localZ_ < 0; ++i)
        walkTreeOrder(kids[i], own, visibleOnly, derive, emit);
    emit(node, own);
    for (; i < kids.size(); ++i)
        walkTreeOrder(kids[i], own, visibleOnly, derive, emit);
}

namespace {
// Global z orders first; the tree order stays among equals.
template <class T, class Z> void sortByGlobalZ(std::vector<T>& items, const Z& globalZ) {
    std::stable_sort(items.begin(), items.end(),
                     [&](const T& a, const T& b) { return globalZ(a) < globalZ(b); });
}
} // namespace

void Node::collectInDrawOrder(Node* root, std::vector<Node*>& out, bool visibleOnly) {
    out.clear();
    if (!root) return;
    struct Nothing {};
    walkTreeOrder(
        root, Nothing{}, visibleOnly, [](const Node&, Nothing) { return Nothing{}; },
        [&](Node* n, Nothing) { out.push_back(n); });
    // Global z is not inherited: a parent at 5 comes after its children at 0, although they follow
    // it in tree order.
    sortByGlobalZ(out, [](const Node* n) { return n->globalZ_; });
}

void Node::drawTree(Renderer& renderer, Node* root) {
    if (!root || !root->visible_) return;
    // Walk the tree once, carrying transform, opacity and colour down, then draw in global order.
    struct Look {
        AffineTransform world;
        unsigned opacity = 255;
        Color3B color = Color3B::WHITE;
    };
    struct Item {
        Node* node;
        Look look;
    };
    Look above;
    // A root that is itself a child starts from its ancestors' transform, opacity and colour, so
    // it looks the same as when drawn with the whole tree. Their visibility is not consulted.
    if (root->parent_) {
        above.world = root->parent_->getNodeToWorldTransform();
        above.opacity = root->parent_->getDisplayedOpacity();
        above.color = root->parent_->getDisplayedColor();
    }
    // Holds plain node pointers until the drawing below is done, so a draw method must not cause a
    // listed node to be destroyed.
    std::vector<Item> items;
    walkTreeOrder(
        root, above, true,
        [](const Node& n, const Look& parent) {
            return Look{parent.world * n.getNodeToParentTransform(), parent.opacity * n.opacity_ / 255,
                        Color3B{static_cast<std::uint8_t>(parent.color.r * n.color_.r / 255),
                                static_cast<std::uint8_t>(parent.color.g * n.color_.g / 255),
                                static_cast<std::uint8_t>(parent.color.b * n.color_.b / 255)}};
        },
        [&](Node* n, const Look& look) {
            items.push_back({n, look});
        });
    sortByGlobalZ(items, [](const Item& item) { return item.node->globalZ_; });
    for (const Item& item : items)
        item.node->draw(renderer, item.look.world, static_cast<std::uint8_t>(item.look.opacity),
                        item.look.color);
}

} // namespace tg
