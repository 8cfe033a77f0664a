#include "platform/shared/GameAutoplay.h"

#include "platform/shared/AutoplayScripts.h" // generated from autoplay/ by the build

namespace tg::host {

std::string gameAutoplayScript() {
    return kAutoplayScript;
}

} // namespace tg::host
