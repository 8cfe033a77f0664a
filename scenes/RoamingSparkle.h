#pragma once
// A sparkle that crosses the screen again and again along a fixed path: the main menu's two
// comets, and the make-up level's two roaming sparkles, which fly the same two paths.

#include "engine/base/Types.h"

namespace tg {
class ParticleSystem;
class Ref;
} // namespace tg

struct RoamPath {
    tg::Vec2 start;   // design units, in the effect's parent's space
    tg::Vec2 legs[4]; // one second each
    double rest;      // seconds at the start before the next cycle's wait
};

// From the left edge up and over to the right.
inline constexpr RoamPath kRoamFromLeft{
    {-49.01f, 261.58f}, {{415.79f, 547}, {729.4f, 245.55f}, {912.24f, 519.82f}, {1084.74f, 523.27f}}, 8};
// From the right edge over to the left.
inline constexpr RoamPath kRoamFromRight{{1004, 231}, {{649, 539}, {378, 218}, {47, 479}, {-64, 359}}, 10};

// Puts sparkle at the path's start and runs on it, forever: wait 2 s; restart the effect; the four
// legs; stop the effect and put it back at the start; rest. holder (the scene layer) is held by
// the steps.
void roamForever(tg::ParticleSystem* sparkle, const RoamPath& path, tg::Ref* holder);
