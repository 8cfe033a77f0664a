#pragma once
// The one test of whether a touch lands on a node, for every screen and level: the touch's own
// point (design units, as the touch reports it) taken into the node's parent's space, so that
// the test holds wherever the parent sits or however it is squeezed.

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

// True when worldPoint lies in node's bounding box. False for a null node, for a node scaled to
// nothing (its empty box holds no point, not even the one it has shrunk to) and under a parent
// folded to nothing (scale 0).
inline bool touchHits(const tg::Node* node, tg::Vec2 worldPoint) {
    if (!node) return false;
    const tg::Node* parent = node->getParent();
    const tg::Vec2 point = parent ? parent->convertToNodeSpace(worldPoint) : worldPoint;
    const tg::Rect box = node->getBoundingBox();
    return box.size.width > 0 && box.size.height > 0 && box.containsPoint(point);
}

// touchHits for a node that is shown: a hidden one (itself hidden, whatever its parents) never
// answers.
inline bool touchHitsShown(const tg::Node* node, tg::Vec2 worldPoint) {
    return node && node->isVisible() && touchHits(node, worldPoint);
}
