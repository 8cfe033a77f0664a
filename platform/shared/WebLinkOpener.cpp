/*
 * Translates a link to a web address first and passes only a non-empty result to the host's
 * openAddress, so refused links never reach it.
 */
#include "platform/shared/WebLinkOpener.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace tg::host {

namespace {
constexpr const char* kStoreWeb = "https://play.google.com/store/";

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}
} // namespace

std::string WebLinkOpener::webAddressFor(const std::string& url) {
    // Spaces and control characters refuse the whole link; the unsigned cast lets bytes from 0x80
    // up through.
    const bool printable = std::all_of(
        url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) > ' ' && c != 0x7f; });
    if (url.empty() || !printable) return "";
    if (startsWith(url, "https://") || startsWith(url, "http://")) return url;
    if (startsWith(url, "market://details?")) return kStoreWeb + std::string("apps/") + url.substr(9);
    if (startsWith(url, "market://search?")) return kStoreWeb + url.substr(9);
    return "";
}

bool WebLinkOpener::open(const std::string& url) {
    const std::string address = webAddressFor(url);
    if (address.empty()) {
        TG_LOG_ERROR("url: refused to open \"%s\"", url.c_str());
        return false;
    }
    return openAddress(address);
}

} // namespace tg::host
