#pragma once
// The desktop's way out of the game: every link waits behind the grown-ups' question (Overlays),
// then a store address (market://) becomes the store's web address and the link goes to
// SDL_OpenURL, which hands it to the desktop's own opener. A failure is one log line.

#include "engine/system/UrlOpener.h"

#include <string>

namespace tg::desktop {

class Overlays;

class LinkOpener : public UrlOpener {
public:
    // overlays is not owned and outlives the opener.
    explicit LinkOpener(Overlays& overlays) : overlays_(overlays) {}

    // Asks the question; true when it is up (the link opens once it is answered). False for a
    // link no browser should get, or while a question or a video is up.
    bool open(const std::string& url) override;

    // The address a desktop opens for url: market://details?id=X and market://search?q=Y as the
    // store's web pages, http and https as they are; "" for anything else (a file, a command
    // line, a line break), which is refused.
    static std::string webAddressFor(const std::string& url);
    // Hands address to SDL_OpenURL; false (logged) when it fails.
    static bool openNow(const std::string& address);

private:
    Overlays& overlays_;
};

} // namespace tg::desktop
