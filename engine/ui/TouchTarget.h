#pragma once
// The smallest size a touch target (a button, a page arrow) is drawn at, so that a child's finger
// can hit it on a small screen. The host sets it from the picture's size on the screen (the web
// build on a phone); without a host's word there is none and every target keeps its layout size.
// A grown target grows about its own anchor, so it stays where the layout puts it.

#include "engine/base/Types.h"

namespace tg {

class Node;

// The smallest target side in design units; 0 (the default) sets none.
void setSmallestTarget(float designUnits);
float smallestTarget();

// The scale, never under base, at which a target of this content size under parents drawn at
// parentScale has both sides at least the smallest target.
float targetScale(const Size& contentSize, float base = 1, float parentScale = 1);
// Sets the node's scale to targetScale of its content size at base, under its parents' scale;
// returns that scale.
float fitTarget(Node* node, float base = 1);

} // namespace tg
