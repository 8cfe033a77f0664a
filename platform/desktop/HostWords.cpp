/*
 * Reads texts from a words file all or nothing, so one emptiness check tells the caller whether to
 * fall back to built-in English.
 */
#include "platform/desktop/HostWords.h"

#include "engine/files/FileUtils.h"

#include <sstream>

namespace tg::desktop {

std::vector<std::string> hostWords(const std::string& file, std::size_t count) {
    std::istringstream text(FileUtils::instance().getStringFromFile(file));
    std::vector<std::string> lines;
    for (std::string line; lines.size() < count && std::getline(text, line);) {
        // A blank among the first count lines voids them all; blanks after those are not read.
        if (line.empty()) return {};
        lines.push_back(line);
    }
    if (lines.size() < count) return {};
    return lines;
}

AlreadyOpenWords alreadyOpenWords() {
    const std::vector<std::string> lines = hostWords("host/alreadyOpen.txt", 2);
    if (lines.empty())
        return {"Twirl Gala is already open", "The game is already playing in another window."};
    // Not empty means exactly two lines here, so both indexes exist.
    return {lines[0], lines[1]};
}

} // namespace tg::desktop
