/*
 * Passes a web address to SDL and reports failure as false, with SDL's reason in the log.
 */
#include "platform/desktop/LinkOpener.h"

#include "engine/base/Log.h"

#include <SDL.h>

namespace tg::desktop {

bool LinkOpener::openAddress(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        TG_LOG_WARN("url: could not open %s: %s", address.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

} // namespace tg::desktop
