#include "platform/desktop/HostWords.h"

#include "engine/files/FileUtils.h"

#include <sstream>

namespace tg::desktop {

std::vector<std::string> hostWords(const std::string& file, const std::vector<std::string>& english) {
    std::istringstream text(FileUtils::instance().getStringFromFile(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    if (lines.size() < english.size()) return english;
    for (const std::string& line : lines)
        if (line.empty()) return english;
    return lines;
}

AlreadyOpenWords alreadyOpenWords() {
    const std::vector<std::string> lines =
        hostWords("host/alreadyOpen.txt",
                  {"Twirl Gala is already open", "The game is already playing in another window."});
    return {lines[0], lines[1]};
}

} // namespace tg::desktop
