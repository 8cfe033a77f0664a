/*
 * Builds scenes and layers the size of the director's visible area, placed by their lower-left
 * corner while scale and rotation pivot about the centre. The size is read in init(), after the
 * base step has succeeded.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace tg {

Scene::~Scene() = default;

Scene* Scene::create() {
    return makeAutoreleased<Scene>();
}

Scene* Scene::createWithPhysics() {
    Scene* scene = create();
    // The world is handed the scene, so the scene must exist first.
    if (scene) scene->world_ = std::make_unique<PhysicsWorld>(scene);
    return scene;
}

bool Scene::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::instance().getVisibleSize());
    return true;
}

Layer* Layer::create() {
    return makeAutoreleased<Layer>();
}

bool Layer::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::instance().getVisibleSize());
    return true;
}

} // namespace tg
