#pragma once
// The table of screens through which one screen opens another: the splash, the main menu, the map
// and the game's levels in their order, numbered from 1. The app hands the table over at launch
// (app/GameScreens.h, which says which class each one is), so no screen names another one's
// class: a scene includes no other screen and nothing of levels/, and the levels see only the
// skeleton.

namespace tg {
class Scene;
}

namespace screens {

constexpr int kLevelCount = 6;

// Makes a new scene of one screen.
using Factory = tg::Scene* (*)();

struct Table {
    Factory splash = nullptr;
    Factory mainMenu = nullptr;
    Factory map = nullptr;            // the level selection
    Factory corner = nullptr;         // the grown-ups' corner
    Factory levels[kLevelCount] = {}; // level 1 first
};

// Replaces the table.
void install(const Table& table);

// A new scene of the screen, or nullptr (logged) when the table has none.
tg::Scene* splash();
tg::Scene* mainMenu();
tg::Scene* map();
tg::Scene* corner();
// A new scene of level n (1..kLevelCount), or nullptr for any other number.
tg::Scene* level(int n);

} // namespace screens
