#pragma once
// Words the desktop host writes itself (a notification, a message box), in the player's language:
// text files of one line a text in the asset tree's host folder, written by the asset build from
// the language tables and found through the language folder like any picture with words.

#include <cstddef>
#include <string>
#include <vector>

namespace tg::desktop {

// The first count lines of the words file (e.g. "host/alreadyOpen.txt"); none when the file is
// missing or has fewer non-empty lines.
std::vector<std::string> hostWords(const std::string& file, std::size_t count);

// The message a second copy of the game shows before it ends (in English when the tree has no
// words for it: the player must hear why the game did not open).
struct AlreadyOpenWords {
    std::string title;
    std::string text;
};
AlreadyOpenWords alreadyOpenWords();

} // namespace tg::desktop
