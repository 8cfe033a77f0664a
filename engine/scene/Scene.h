#pragma once
// A scene: the root of what the director shows, the size of the visible area. A scene made
// with createWithPhysics() owns a (stand-in) physics world.

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"

#include <memory>

namespace tg {

class Scene : public Node {
public:
    static Scene* create();
    static Scene* createWithPhysics();
    bool init() override;
    // nullptr for a plain scene.
    PhysicsWorld* getPhysicsWorld() const { return world_.get(); }

protected:
    Scene() = default;
    ~Scene() override;
    template <class T, class... Args> friend T* makeAutoreleased(Args&&...);

private:
    std::unique_ptr<PhysicsWorld> world_;
};

// The full-screen input layer every scene class of the game derives from: the size of the
// visible area, positioned by its lower-left corner, scaled about its centre.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer() = default;
    template <class T, class... Args> friend T* makeAutoreleased(Args&&...);
};

} // namespace tg
