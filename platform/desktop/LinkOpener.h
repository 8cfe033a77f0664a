#pragma once
// The desktop's way out of the game: the link's web address (platform/shared/WebLinkOpener) goes
// to SDL_OpenURL, which hands it to the desktop's own opener. A failure is one log line.

#include "platform/shared/WebLinkOpener.h"

#include <string>

namespace tg::desktop {

class LinkOpener : public host::WebLinkOpener {
protected:
    bool openAddress(const std::string& address) override;
};

} // namespace tg::desktop
