#pragma once
// Every settings key the game reads or writes, spelled exactly as the store and the app's Java
// side know them. Defaults on read are given where the key is read.

#include <algorithm>
#include <iterator>
#include <string>

namespace keys {

inline constexpr const char* touchState = "touchState";       // bool, default true: the scene touch gate
inline constexpr const char* soundState = "soundState";       // bool, default false: music audible
inline constexpr const char* effectState = "effectState";     // bool, written only
inline constexpr const char* firstStart = "firstStart";       // bool, written only
inline constexpr const char* justOnce = "justOnce";           // bool, written only
inline constexpr const char* isAdLoaded = "isAdLoaded";       // bool, written only
inline constexpr const char* firstLoad = "firstLoad";         // bool, written only
inline constexpr const char* bannerAllowed = "bannerAllowed"; // bool, default false
inline constexpr const char* scaleY = "scaleY"; // bool, default false: the banner's height is known
inline constexpr const char* adData = "adData"; // int, default 0: banner height in device pixels
inline constexpr const char* unityAdLoaded = "unityAdLoaded"; // bool, default false
inline constexpr const char* isAdShowing = "isAdShowing";     // bool, default false
inline constexpr const char* isOnMain = "isOnMain";           // bool, default false
inline constexpr const char* isOnLoading = "isOnLoading";     // bool, default false
inline constexpr const char* isUnityPlaying =
    "isUnityPlaying"; // bool, default false: a rewarded video covers the game
inline constexpr const char* selectionCheck = "selectionCheck"; // bool, default false
inline constexpr const char* Check1 = "Check1"; // bool, default false: make-up first visit done
inline constexpr const char* Check2 = "Check2"; // bool, default false: dress-up
inline constexpr const char* Check3 = "Check3"; // bool, default false: photo shoot
inline constexpr const char* Check4 = "Check4"; // bool, default false: stage
inline constexpr const char* HandPointerPosition = "HandPointerPosition";               // int, written only
inline constexpr const char* cLevel = "cLevel";                                         // int, written only
inline constexpr const char* useCase = "useCase";                                       // int, written only
inline constexpr const char* load = "load";                                             // int, written only
inline constexpr const char* show = "show";                                             // int, written only
inline constexpr const char* laodingImages = "laodingImages";                           // bool, written only
inline constexpr const char* downloadAdImageComplete = "downloadAdImageComplete";       // bool, default false
inline constexpr const char* downloadExitImageComplete = "downloadExitImageComplete";   // bool, default false
inline constexpr const char* downloadThumbImageComplete = "downloadThumbImageComplete"; // bool, default false
inline constexpr const char* rulesMetaResponce = "rulesMetaResponce";         // text, default "NULL"
inline constexpr const char* rulesExitMetaResponce = "rulesExitMetaResponce"; // text, default ""
inline constexpr const char* exitImagePath = "exitImagePath";                 // text, written only
inline constexpr const char* adImagePath = "adImagePath";                     // text, written only
inline constexpr const char* newImagePath = "newImagePath";                   // text, written only

// The grown-ups' corner: each setting under its own key, checked when read (services/CornerSettings).
inline constexpr const char* musicVolume = "musicVolume";     // int 0..100, default 100: % of full
inline constexpr const char* effectsVolume = "effectsVolume"; // int 0..100, default 100
inline constexpr const char* speechVolume = "speechVolume";   // int 0..100, default 100
inline constexpr const char* language = "language";           // text, default "": the system's; else a code
inline constexpr const char* storeLinks = "storeLinks";       // bool, default true: More Fun shown
inline constexpr const char* noVideoBreaks = "noVideoBreaks"; // bool, default false
inline constexpr const char* fullscreenAtStart = "fullscreenAtStart"; // bool, default false
inline constexpr const char* keepShape = "keepShape";       // bool, default false: stretched to the window
inline constexpr const char* exitLock = "exitLock";         // bool, default false
inline constexpr const char* breakMinutes = "breakMinutes"; // int 0, 15, 30, 45 or 60; default 0 (off)

// The rewarded-video codes the Java side reports: "video" + code + "Viewed" for these twelve.
inline constexpr int kVideoCodes[] = {10, 11, 12, 13, 20, 21, 22, 23, 30, 31, 32, 33};
inline constexpr const char* video10Viewed = "video10Viewed"; // bool, default false
// "video" + code + "Viewed"; code is one of kVideoCodes. Inline, so the bridge (its own library)
// writes these keys from the same table.
inline std::string videoViewed(int code) {
    return "video" + std::to_string(code) + "Viewed";
}
inline bool isVideoCode(int code) {
    return std::find(std::begin(kVideoCodes), std::end(kVideoCodes), code) != std::end(kVideoCodes);
}

} // namespace keys
