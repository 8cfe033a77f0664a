/*
 * Builds a video's settings key, 7 giving "video7Viewed", without checking the code; isVideoCode()
 * tests it against kVideoCodes.
 */
#include "app/SettingsKeys.h"

#include <algorithm>
#include <iterator>

namespace keys {

std::string videoViewed(int code) {
    std::string key = "video";
    key += std::to_string(code);
    key += "Viewed";
    return key;
}

bool isVideoCode(int code) { return std::find(std::begin(kVideoCodes), std::end(kVideoCodes), code) != std::end(kVideoCodes); }

} // namespace keys
