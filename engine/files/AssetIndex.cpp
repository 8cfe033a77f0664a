/*
 * Reads the list of worded files from the index at an asset tree's root, then compares it with one
 * language folder on disk and sorts what is lacking by file ending. read has to succeed first,
 * since findLanguageGaps works from the list it fills. File system queries take an error_code, so
 * a failed one counts as a missing file or folder instead of throwing.
 */
#include "engine/files/AssetIndex.h"

#include <filesystem>
#include <fstream>

namespace tg {

namespace fs = std::filesystem;

namespace {
std::string underRoot(const std::string& root, const std::string& relative) {
    std::string path = root;
    if (!path.empty() && path.back() != '/') path += '/';
    return path + relative;
}

bool isRegular(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool endsWith(const std::string& text, const char* tail) {
    const std::string end(tail);
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
} // namespace

bool AssetIndex::read(const std::string& root, AssetIndex& out, std::string& why) {
    const std::string path = underRoot(root, kFileName);
    std::ifstream file(path);
    std::string line;
    if (!file || !std::getline(file, line)) {
        why = "it has no " + std::string(kFileName);
        return false;
    }
    if (line != kMarker) {
        why = std::string(kFileName) + " does not begin with \"" + kMarker + "\"";
        return false;
    }
    // Cleared only once the marker has matched, so a failed read leaves out as it was.
    out.worded.clear();
    while (std::getline(file, line))
        if (line.rfind("words ", 0) == 0) out.worded.push_back(line.substr(6));
    return true;
}

LanguageGaps findLanguageGaps(const std::string& root, const std::string& languageFolder,
                              const AssetIndex& index) {
    LanguageGaps gaps;
    const std::string folder = underRoot(root, languageFolder);
    std::error_code ec;
    const bool isFolder = fs::is_directory(folder, ec);
    // Opening the iterator overwrites ec, which is why the answer of is_directory is kept in
    // isFolder.
    const fs::directory_iterator readable(folder, ec); // a folder without read permission fails here
    if (!isFolder || ec) {
        gaps.folderMissing = true;
        return gaps;
    }
    for (const std::string& name : index.worded) {
        if (!isRegular(underRoot(root, name)) || isRegular(underRoot(folder, name))) continue;
        if (endsWith(name, ".png"))
            gaps.pictures.push_back(name);
        else if (endsWith(name, ".mp3"))
            gaps.sounds.push_back(name);
        else
            gaps.others.push_back(name);
    }
    return gaps;
}

} // namespace tg
