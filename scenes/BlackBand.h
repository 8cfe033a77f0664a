#pragma once
// The black band every screen lays above the design area's top edge, so the band a banner
// squeeze frees above the content is black rather than empty.

namespace tg {
class Node;
class Sprite;
} // namespace tg

// "black.png" anchored at its lower-left corner, scaled 9.8 × 10, at (0, 640), added to layer
// at z 20. Returns the band (owned by layer).
tg::Sprite* addBlackBand(tg::Node* layer);
