#pragma once
// A stand-in physics world. The game only ever gives a scene one static edge box around the
// screen and listens for contacts; static bodies never touch each other, so the world has no
// solver: it keeps its bodies, and contacts never fire. The types exist so that the game's
// set-up runs as written.

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <vector>

namespace tg {

class Node;
class Scene;

struct PhysicsMaterial {
    float density = 0.1f, restitution = 0.5f, friction = 0.5f;
};
inline constexpr PhysicsMaterial PHYSICSBODY_MATERIAL_DEFAULT{};

class PhysicsBody : public Ref {
public:
    // A static rectangle outline of `size` centred on its node, border `border` thick (auto-released).
    static PhysicsBody* createEdgeBox(const Size& size,
                                      const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                      float border = 1, const Vec2& offset = {});
    const Size& getSize() const { return size_; }
    float getBorder() const { return border_; }
    const Vec2& getOffset() const { return offset_; }
    bool isDynamic() const { return false; }
    Node* getNode() const { return node_; }
    void attachTo(Node* node) { node_ = node; }

private:
    PhysicsBody() = default;
    Size size_;
    PhysicsMaterial material_;
    float border_ = 1;
    Vec2 offset_;
    Node* node_ = nullptr;
};

// Two bodies touching; handed to contact listeners.
class PhysicsContact {
public:
    PhysicsBody* bodyA = nullptr;
    PhysicsBody* bodyB = nullptr;
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene* scene) : scene_(scene) {}
    Scene* getScene() const { return scene_; }
    Vec2 getGravity() const { return gravity_; }
    void setGravity(const Vec2& g) { gravity_ = g; }
    // Bodies of nodes in the scene. Static edge boxes only: nothing moves, nothing touches.
    std::vector<PhysicsBody*> bodies() const;
    void step(double dt);

private:
    Scene* scene_;
    Vec2 gravity_{0, -98};
};

} // namespace tg
