#pragma once
// The asset tree's index, "twirlgala-assets.txt" at the tree's root, written by the build once
// every picture and sound is made: a first line that marks the folder as the game's asset tree,
// then one "words <path>" line for each file with words (each language folder holds its own copy).
//
// A host reads it before anything opens: a folder without it is not the game's (an empty or wrong
// TWIRLGALA_ASSETS), and a language folder that lacks some of the worded files plays those in
// English, which the host says once per kind of file.

#include <string>
#include <vector>

namespace tg {

struct AssetIndex {
    static constexpr const char* kFileName = "twirlgala-assets.txt";
    static constexpr const char* kMarker = "Twirl Gala asset tree";

    // Reads the index of the tree at root; false (with why) when root holds no index, or one
    // that does not begin with the marker.
    static bool read(const std::string& root, AssetIndex& out, std::string& why);

    // The files with words, relative to the root or to a language folder.
    std::vector<std::string> worded;
};

// The worded files a language folder (relative to root, e.g. "languages/fr/") lacks, by kind.
// Only files the shared tree has count: a tree written without some of them (the web site leaves
// the desktop's overlays out) is not short of them in any language.
struct LanguageGaps {
    bool folderMissing = false;        // the folder itself is missing or cannot be read
    std::vector<std::string> pictures; // .png
    std::vector<std::string> sounds;   // .mp3
    std::vector<std::string> others;   // anything else (scene files, ...)
    bool empty() const { return !folderMissing && pictures.empty() && sounds.empty() && others.empty(); }
};
LanguageGaps findLanguageGaps(const std::string& root, const std::string& languageFolder,
                              const AssetIndex& index);

} // namespace tg
