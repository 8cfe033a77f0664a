#pragma once
// How a host lets a link out of the game, the same on the desktop and on the web: a store link
// (market://) becomes the store's web page, a web page's address goes as it is, and anything else
// is refused with one log line. Each host opens the address its own way (the desktop's
// platform/desktop/LinkOpener, the web page's window). The game asks the grown-ups' question
// before it hands a link over.

#include "engine/system/UrlOpener.h"

#include <string>

namespace tg::host {

class WebLinkOpener : public UrlOpener {
public:
    // Opens the link's web address; false for a link no browser should get (logged) or when the
    // host could not open it.
    bool open(const std::string& url) final;

    // The address opened for url: market://details?id=X and market://search?q=Y as the store's
    // web pages, http and https as they are; "" for anything else (a file, a command line, a
    // line break).
    static std::string webAddressFor(const std::string& url);

protected:
    // Opens an http or https address; false (logged) when the host could not.
    virtual bool openAddress(const std::string& address) = 0;
};

} // namespace tg::host
