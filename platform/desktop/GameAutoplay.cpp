#include "platform/desktop/GameAutoplay.h"

#include "platform/desktop/AutoplayScripts.h" // generated from autoplay/ by the build

namespace tg::desktop {

std::string gameAutoplayScript() {
    return kAutoplayScript;
}

} // namespace tg::desktop
