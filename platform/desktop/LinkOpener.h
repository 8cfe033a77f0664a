#pragma once
// The desktop's way out of the game: a store address (market://) becomes the store's web address
// and the link goes to SDL_OpenURL, which hands it to the desktop's own opener. A failure is one
// log line. The game asks the grown-ups' question before it hands a link over.

#include "engine/system/UrlOpener.h"

#include <string>

namespace tg::desktop {

class LinkOpener : public UrlOpener {
public:
    // Opens the link; false for a link no browser should get (logged) or when the desktop
    // refused it.
    bool open(const std::string& url) override;

    // The address a desktop opens for url: market://details?id=X and market://search?q=Y as the
    // store's web pages, http and https as they are; "" for anything else (a file, a command
    // line, a line break), which is refused.
    static std::string webAddressFor(const std::string& url);
    // Hands address to SDL_OpenURL; false (logged) when it fails.
    static bool openNow(const std::string& address);
};

} // namespace tg::desktop
