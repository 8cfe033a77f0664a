#pragma once
// The language a host plays in, from what its platform wants (a desktop's locale variables, a
// browser's list of languages): the same choice, and the same log lines, on every host.

#include <string>
#include <vector>

namespace tg::host {

// asked (a language code the player named) when not empty, else the first of wanted, best first,
// that the game speaks (engine/platform/LanguageChoice.h), else English, said once in the log when
// wanted named a language (the names printed with their control bytes escaped).
std::string hostLanguage(const std::string& asked, const std::vector<std::string>& wanted);

// Plays in code: its folder is searched first. Logs once which language plays ("language: <code>")
// and, once per kind of file, which of the files with words (the asset tree's index) its folder
// lacks, which then play in English; a folder that is missing or unreadable plays English
// altogether. Answers the language that plays.
std::string useLanguage(const std::string& code);

} // namespace tg::host
