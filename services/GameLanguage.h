#pragma once
// Which of the game's languages is in use: the family's choice in the corner (the key
// "language"), else the system's (the browser's), which the host works out at launch. Using a
// language points the asset search at its folder; scenes built after that have its words and
// voices, so the corner switches without a restart by building its screen again.

#include <string>

class GameLanguage {
public:
    // The host's choice at launch (a code of design::kLanguages; "" for English). fixed: named
    // on the command line, so it holds for this run over the corner's choice.
    static void setSystem(const std::string& code, bool fixed = false);
    static const std::string& system();
    // The code in use: the corner's choice, unless the host's is fixed or there is none.
    static std::string inUse();
    // Searches inUse()'s folder first from now on (a platform that must fetch it first does, see
    // FileUtils::setFolderFetcher) and drops the pictures of the one before. Answers the code.
    static std::string apply();
};
