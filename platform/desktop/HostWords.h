#pragma once
// Words the desktop host writes itself (a notification, a message box), in the player's language:
// text files of one line each in the asset tree's host folder, written by the asset build from the
// language tables and found through the language folder like any picture with words.

#include <string>
#include <vector>

namespace tg::desktop {

// The lines of the words file (e.g. "host/alreadyOpen.txt"); english when the file is missing or
// has fewer lines than english (the words the build writes, so a broken tree still says something).
std::vector<std::string> hostWords(const std::string& file, const std::vector<std::string>& english);

// The message a second copy of the game shows before it ends.
struct AlreadyOpenWords {
    std::string title;
    std::string text;
};
AlreadyOpenWords alreadyOpenWords();

} // namespace tg::desktop
