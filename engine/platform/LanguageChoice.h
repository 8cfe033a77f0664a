#pragma once
// Which of a game's languages to play in, from what the system wants. Pure, so that every host
// (the desktop's environment, a browser's list of languages) chooses the same way.

#include <functional>
#include <string>
#include <vector>

namespace tg {

// The first wanted language that is available, best first: matched on language and region
// ("pt_BR.UTF-8" and "pt-br" find "pt-BR"), else on the language and the area its region lies in
// ("es_MX" and "es-US" find Latin-American Spanish, "es-419"), else on the language alone, its
// plain code first ("es_ES" finds "es", "pt_PT" finds "pt-BR", "en-GB" finds "en"). Wanted names
// are POSIX locale names (an encoding or modifier is ignored) or browser language tags; "", "C"
// and "POSIX" want nothing. "" when nothing wanted is available.
std::string chooseLanguage(const std::vector<std::string>& wanted, const std::vector<std::string>& available);

// What a desktop's environment wants, best first: the colon-separated list in LANGUAGE, then the
// first of LC_ALL, LC_MESSAGES and LANG that is set (the one that decides the messages' locale).
std::vector<std::string> wantedLanguages(const std::function<const char*(const char*)>& getenv);

} // namespace tg
