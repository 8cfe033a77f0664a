/*
 * Builds edge-box bodies and finds those in use by walking the scene's node tree on each call, so
 * a body newly set on a node appears in the next result.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/scene/Scene.h"

namespace tg {

PhysicsBody* PhysicsBody::createEdgeBox(const Size& size, const PhysicsMaterial& material, float border,
                                        const Vec2& offset) {
    auto* body = new PhysicsBody();
    body->size_ = size;
    body->material_ = material;
    body->border_ = border;
    body->offset_ = offset;
    body->autorelease();
    return body;
}

std::vector<PhysicsBody*> PhysicsWorld::bodies() const {
    std::vector<PhysicsBody*> found;
    // Includes the scene's own body and visits later children first; scene_ must not be null.
    std::vector<Node*> stack{scene_};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (n->getPhysicsBody()) found.push_back(n->getPhysicsBody());
        for (Node* child : n->getChildren())
            stack.push_back(child);
    }
    return found;
}

void PhysicsWorld::step(double) {
    // Static bodies only: there is nothing to integrate and no pair that can touch.
}

} // namespace tg
