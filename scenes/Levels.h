#pragma once
// The game's levels in their order, numbered from 1: dress-up, spa, make-up, photo shoot, eating,
// stage. The screens that open a level by its number (the map, the level-end popup, a level's
// next button) go through this table instead of naming the level classes.

namespace tg {
class Scene;
}

namespace levels {

constexpr int kCount = 6;

// A new scene of level n (1..kCount), or nullptr for any other number.
tg::Scene* createScene(int n);

} // namespace levels
