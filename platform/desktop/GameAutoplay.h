#pragma once
// The script --autoplay plays: the stretches of platform/desktop/autoplay, built into the game.

#include <string>

namespace tg::desktop {

std::string gameAutoplayScript();

} // namespace tg::desktop
