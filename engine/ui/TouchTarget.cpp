#include "engine/ui/TouchTarget.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace tg {

namespace {
float smallest = 0;
} // namespace

void setSmallestTarget(float designUnits) {
    smallest = std::isfinite(designUnits) && designUnits > 0 ? designUnits : 0;
}

float smallestTarget() {
    return smallest;
}

float targetScale(const Size& contentSize, float base, float parentScale) {
    const float side = std::min(contentSize.width, contentSize.height) * parentScale;
    if (smallest <= 0 || side <= 0 || base <= 0) return base;
    return std::max(base, smallest / side);
}

float fitTarget(Node* node, float base) {
    if (!node) return base;
    float parentScale = 1;
    for (const Node* p = node->getParent(); p; p = p->getParent())
        parentScale *= std::min(std::fabs(p->getScaleX()), std::fabs(p->getScaleY()));
    const float scale = targetScale(node->getContentSize(), base, parentScale);
    node->setScale(scale);
    return scale;
}

} // namespace tg
