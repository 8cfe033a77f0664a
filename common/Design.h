#pragma once
// The game's fixed drawing set-up.

namespace design {

inline constexpr float kWidth = 960;               // design units
inline constexpr float kHeight = 640;              // design units
inline constexpr double kFrameInterval = 1.0 / 30; // seconds
inline constexpr const char* kViewName = "thisGame";
// Appended in this order after the engine's default root.
inline constexpr const char* kSearchFolders[] = {"Armatures", "misc",     "scenes",
                                                 "sounds",    "starsPop", "promotion"};
// The screen capture, in the writable folder; handed to the Java side for the gallery.
inline constexpr const char* kCaptureFile = "GalleryImageName.png";

} // namespace design
