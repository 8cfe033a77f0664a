#pragma once
// The scene-graph node: identity, tree, geometry, cascading opacity and colour, lifecycle,
// actions, schedules and drawing. Every visible thing of the game is a Node.
//
// Ownership: a parent retains its children. Plain pointers to nodes stay valid as long as the
// node is in a tree that something retains (in practice: as long as its scene runs).

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tg {

class Action;
class PhysicsBody;
class Renderer;
class Scene;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // An empty node (auto-released).
    static Node* create();
    // The building step; subclasses call the base first. Answers false on failure.
    virtual bool init();

    // --- identity
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // Free-form text a loader may attach (the scene files' "userData").
    const std::string& getUserData() const { return userData_; }
    void setUserData(const std::string& data) { userData_ = data; }

    // --- tree
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    // Detaches child; with cleanup its actions and schedules (and its subtree's) stop.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // Direct children only; nullptr when there is none of that name.
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    // Walks a chain of direct-child names ("frame/pic" or {"frame", "pic"}); nullptr if a link is missing.
    Node* getChildByPath(const std::string& slashSeparatedPath) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // The scene this node is in, or nullptr.
    Scene* getScene() const;

    // Draw order among siblings: lower first; ties keep the order of insertion.
    int getLocalZOrder() const { return localZ_; }
    void setLocalZOrder(int z);
    // Draw order across the whole scene: nodes with a higher global z draw after (and take touches
    // before) every node of lower global z; ties keep the tree order.
    float getGlobalZOrder() const { return globalZ_; }
    void setGlobalZOrder(float z) { globalZ_ = z; }

    // --- geometry (design units, degrees clockwise)
    const Vec2& getPosition() const { return position_; }
    void setPosition(const Vec2& p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    // Normalized: (0, 0) lower-left, (1, 1) upper-right of the content.
    const Vec2& getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(const Vec2& a) { anchor_ = a; }
    const Size& getContentSize() const { return contentSize_; }
    virtual void setContentSize(const Size& s) { contentSize_ = s; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Only meaningful when both scales are equal; answers the x scale.
    float getScale() const { return scaleX_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    // When set, the position names the lower-left corner of the unscaled content (layers and
    // scenes), while scale and rotation still pivot around the anchor point.
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool v) { visible_ = v; }
    // Opacity 0..255 and colour multiply down the tree.
    std::uint8_t getOpacity() const { return opacity_; }
    void setOpacity(std::uint8_t o) { opacity_ = o; }
    const Color3B& getColor() const { return color_; }
    void setColor(const Color3B& c) { color_ = c; }
    // Own opacity and colour multiplied by every ancestor's.
    std::uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The content rectangle transformed into the parent's space.
    Rect getBoundingBox() const;

    // --- lifecycle (called by the tree and the director)
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops actions and schedules of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Pauses this node's actions, schedules and event listeners (not its children's).
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // --- actions
    // Runs action on this node (retained until it finishes or is stopped). Returns action.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- schedules, keyed by text per node
    using ScheduleCallback = std::function<void(float dt)>;
    static constexpr unsigned REPEAT_FOREVER = 0xfffffffeu;
    // Every frame.
    void schedule(ScheduleCallback callback, const std::string& key);
    // Every `interval` seconds, forever.
    void schedule(ScheduleCallback callback, float interval, const std::string& key);
    // First call after `delay` (or after `interval` when delay is 0), then `repeat` more calls.
    void schedule(ScheduleCallback callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(ScheduleCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // --- touch target: what fitTarget (engine/ui/TouchTarget.h) gave this node, kept so that a
    // later change of the smallest target fits it again; none for a node never fitted.
    struct TargetFit {
        float base = 1;  // the layout's scale it grows from
        float scale = 1; // the scale the fit set
    };
    const std::optional<TargetFit>& getTargetFit() const { return targetFit_; }
    void setTargetFit(const TargetFit& fit) { targetFit_ = fit; }

    // --- physics stand-in
    void setPhysicsBody(PhysicsBody* body);
    PhysicsBody* getPhysicsBody() const { return physicsBody_; }

    // --- drawing
    // Draws this node alone (not its children) with its world transform and displayed opacity/colour.
    virtual void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color);
    // Sorts children into draw order if needed.
    void sortAllChildren();

    // Lists this node and every descendant in draw order (global z, then the tree
    // order by local z and insertion). With visibleOnly, invisible subtrees are skipped.
    static void collectInDrawOrder(Node* root, std::vector<Node*>& out, bool visibleOnly);
    // Draws the tree under root in draw order.
    static void drawTree(Renderer& renderer, Node* root);

protected:
    Node();
    ~Node() override;
    template <class T, class... Args> friend T* makeAutoreleased(Args&&...);

private:
    void insertChild(Node* child, int z);
    void detachChild(Node* child, std::size_t index, bool cleanup);
    // The one draw-order walk: children below z 0 first, then the node, then the rest; `derive`
    // turns what the parent hands down into the node's own value, `emit` records the node.
    template <class State, class Derive, class Emit>
    static void walkTreeOrder(Node* node, const State& inherited, bool visibleOnly, const Derive& derive,
                              const Emit& emit);

    std::string name_;
    std::string userData_;
    int tag_ = INVALID_TAG;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool childrenSorted_ = true;
    int localZ_ = 0;
    float globalZ_ = 0;
    std::uint64_t arrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_;

    bool running_ = false;
    bool paused_ = false;
    PhysicsBody* physicsBody_ = nullptr;
    std::optional<TargetFit> targetFit_;
};

} // namespace tg
