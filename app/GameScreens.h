#pragma once
// This game's table of screens (scenes/Screens.h): which class each screen is, and the levels in
// their order. The launch installs it; so do the tests' harnesses, which build scenes without
// the launch.

#include "scenes/Screens.h"

screens::Table gameScreens();
