#pragma once
// The languages the game speaks and writes. English is the shared asset tree itself; every other
// language has its spoken lines and its pictures with words under languages/<code>/, by the same
// names, searched before the shared tree (the asset generator's kit/lang.py keeps the same list).

#include <string>
#include <vector>

namespace design {

struct Language {
    const char* code; // as --language takes it
    const char* name; // in its own words
};

inline constexpr Language kLanguages[] = {
    {"en", "English"}, // the shared tree itself
    {"es", "Español"},
    {"es-419", "Español (Latinoamérica)"},
    {"fr", "Français"},
    {"de", "Deutsch"},
    {"pt-BR", "Português (Brasil)"},
    {"ru", "Русский"},
    {"it", "Italiano"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
    {"tr", "Türkçe"},
    {"id", "Bahasa Indonesia"},
};
inline constexpr const char* kEnglish = "en";

inline std::vector<std::string> languageCodes() {
    std::vector<std::string> codes;
    for (const Language& l : kLanguages)
        codes.emplace_back(l.code);
    return codes;
}

// The folder searched before the shared tree; "" for English.
inline std::string languageFolder(const std::string& code) {
    return code == kEnglish ? std::string() : "languages/" + code + "/";
}

} // namespace design
