/*
 * Keeps one process-wide link opener in a function-local static, built on first use with a form
 * that only logs, so instance() has an object to return even before a platform installs its own.
 */
#include "engine/system/UrlOpener.h"

#include "engine/base/Log.h"

namespace tg {

namespace {
// Before a platform installs its opener.
class NoUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override {
        TG_LOG_WARN("url: no link opener on this platform for \"%s\"", url.c_str());
        return false;
    }
};

std::unique_ptr<UrlOpener>& installed() {
    static std::unique_ptr<UrlOpener> opener = std::make_unique<NoUrlOpener>();
    return opener;
}
} // namespace

UrlOpener& UrlOpener::instance() {
    return *installed();
}

void UrlOpener::install(std::unique_ptr<UrlOpener> opener) {
    // Assigning destroys the previous opener, so references from earlier instance() calls dangle.
    installed() = opener ? std::move(opener) : std::make_unique<NoUrlOpener>();
}

bool RecordingUrlOpener::open(const std::string& url) {
    opened_.push_back(url);
    return true;
}

} // namespace tg
