#pragma once
// The scenes' touch test: does a touch land on a node where it is drawn?

#include "engine/base/Types.h"
#include "engine/scene/Node.h"

// True when worldPoint (design units, as the touch reports it) lies in node's bounding box,
// taken in the node's parent's space, so the test holds wherever the parent sits or however it
// is squeezed. False for a null node, for a node scaled to nothing (its empty box holds no point,
// not even the one it has shrunk to) and under a parent folded to nothing (scale 0).
inline bool touchHits(const tg::Node* node, tg::Vec2 worldPoint) {
    if (!node) return false;
    const tg::Node* parent = node->getParent();
    const tg::Vec2 point = parent ? parent->convertToNodeSpace(worldPoint) : worldPoint;
    const tg::Rect box = node->getBoundingBox();
    return box.size.width > 0 && box.size.height > 0 && box.containsPoint(point);
}
