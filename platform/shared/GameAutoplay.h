#pragma once
// The script the autoplay plays (--autoplay on the desktop, ?autoplay on the web): the stretches
// of platform/shared/autoplay, joined into the game at build time.

#include <string>

namespace tg::host {

std::string gameAutoplayScript();

} // namespace tg::host
