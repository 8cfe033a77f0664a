#pragma once
// The smallest size a touch target (a button, a page arrow) is drawn at, so that a child's finger
// can hit it on a small screen. The host sets it from the picture's size on the screen (the web
// build on a phone); without a host's word there is none and every target keeps its layout size.
// A grown target grows about its own anchor, so it stays where the layout puts it.
//
// A fitted target remembers its layout scale (Node::TargetFit). When the host changes the
// smallest target later (a phone turned, a window resized), every fitted target in the
// director's scenes (running, fading out or waiting to enter) is fitted again from that scale:
// it grows, or shrinks back to the layout's size. One whose scale the game has changed since its
// fit (hidden at 0, in the middle of a press) is left as the game set it.

#include "engine/base/Types.h"

namespace tg {

class Node;

// The smallest target side in design units; 0 (the default) sets none. A change fits the
// director's scenes' targets again.
void setSmallestTarget(float designUnits);
float smallestTarget();

// The scale, never under base, at which a target of this content size under parents drawn at
// parentScale has both sides at least the smallest target.
float targetScale(const Size& contentSize, float base = 1, float parentScale = 1);
// Sets the node's scale to targetScale of its content size at base, under its parents' scale,
// and makes it a fitted target; returns that scale.
float fitTarget(Node* node, float base = 1);
// The scale the node's last fit gave it (its own scale when it was never fitted): what a press
// animation returns to.
float fittedScale(const Node* node);

} // namespace tg
