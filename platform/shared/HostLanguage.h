#pragma once
// The language a host plays in, from what its platform wants (a desktop's locale variables, a
// browser's list of languages): the same choice, and the same log lines, on every host.

#include <string>
#include <vector>

namespace tg::host {

// asked (a language code the player named) when not empty, else the first of wanted, best first,
// that the game speaks (engine/platform/LanguageChoice.h), else English, said once in the log when
// wanted named a language. A language other than English is logged as "language: <code>".
std::string hostLanguage(const std::string& asked, const std::vector<std::string>& wanted);

} // namespace tg::host
