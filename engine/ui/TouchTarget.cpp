/*
 * Holds one smallest side for the whole program and raises a node's scale until its drawn sides
 * reach it. targetScale does the arithmetic, fitTarget applies it and leaves the base and the
 * result on the node, and setSmallestTarget uses that record to fit nodes again when the side
 * changes.
 */
#include "engine/ui/TouchTarget.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace tg {

namespace {
float smallest = 0;

// Fits the tree's targets again, parents before children, so that a child sees its parents'
// new scale.
void refit(Node* node) {
    // The exact float match is meant: fitTarget records the same value it hands to setScale, so a
    // difference means the scale was changed afterwards.
    if (const auto& fit = node->getTargetFit();
        fit && node->getScaleX() == fit->scale && node->getScaleY() == fit->scale)
        fitTarget(node, fit->base);
    for (Node* child : node->getChildren())
        refit(child);
}
} // namespace

void setSmallestTarget(float designUnits) {
    const float side = std::isfinite(designUnits) && designUnits > 0 ? designUnits : 0;
    if (side == smallest) return;
    smallest = side;
    const Director& director = Director::instance();
    for (Scene* scene : {director.getRunningScene(), director.getOutgoingScene(), director.getPendingScene()})
        if (scene) refit(scene);
}

float smallestTarget() {
    return smallest;
}

float targetScale(const Size& contentSize, float base, float parentScale) {
    const float side = std::min(contentSize.width, contentSize.height) * parentScale;
    if (smallest <= 0 || side <= 0 || base <= 0) return base;
    // A 60 by 40 node under parents at 0.5 has a side of 20, so a smallest target of 30 gives 1.5.
    return std::max(base, smallest / side);
}

float fitTarget(Node* node, float base) {
    if (!node) return base;
    float parentScale = 1;
    for (const Node* p = node->getParent(); p; p = p->getParent())
        parentScale *= std::min(std::fabs(p->getScaleX()), std::fabs(p->getScaleY()));
    const float scale = targetScale(node->getContentSize(), base, parentScale);
    node->setScale(scale);
    node->setTargetFit({base, scale});
    return scale;
}

float fittedScale(const Node* node) {
    if (!node) return 1;
    const auto& fit = node->getTargetFit();
    return fit ? fit->scale : node->getScale();
}

} // namespace tg
