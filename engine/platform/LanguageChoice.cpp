/*
 * Reduces locale names and language tags to a language and a region in fixed case, then compares
 * those pairs. wantedLanguages lists names from the environment by preference, and chooseLanguage
 * answers with the available entry in its own spelling.
 */
#include "engine/platform/LanguageChoice.h"

#include <algorithm>
#include <cctype>

namespace tg {

namespace {

struct Tag {
    std::string language; // lower case: "pt"
    std::string region;   // upper case: "BR"; "" when none
};

// "pt_BR.UTF-8@euro" or "pt-br" -> {"pt", "BR"}; "C" and "POSIX" -> no language.
Tag parse(const std::string& name) {
    const std::string bare = name.substr(0, name.find_first_of(".@"));
    if (bare == "C" || bare == "POSIX") return {};
    Tag tag;
    const std::size_t cut = bare.find_first_of("_-");
    for (char c : bare.substr(0, cut))
        tag.language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Only the second part counts: "zh-Hant-TW" gives the region "HANT".
    if (cut != std::string::npos)
        for (char c : bare.substr(cut + 1, bare.find_first_of("_-", cut + 1) - cut - 1))
            tag.region += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return tag;
}

} // namespace

std::string chooseLanguage(const std::vector<std::string>& wanted,
                           const std::vector<std::string>& available) {
    for (const std::string& name : wanted) {
        const Tag want = parse(name);
        if (want.language.empty()) continue;
        const std::string* sameLanguage = nullptr;
        for (const std::string& code : available) {
            const Tag have = parse(code);
            if (have.language != want.language) continue;
            if (have.region == want.region) return code;
            // The first entry in the same language is the fallback, used before the next wanted
            // name is tried: "pt_PT" then "en" against "en" and "pt-BR" gives "pt-BR".
            if (!sameLanguage) sameLanguage = &code;
        }
        if (sameLanguage) return *sameLanguage;
    }
    return "";
}

std::vector<std::string> wantedLanguages(const std::function<const char*(const char*)>& getenv) {
    std::vector<std::string> wanted;
    if (const char* list = getenv("LANGUAGE")) {
        const std::string all = list;
        for (std::size_t start = 0; start <= all.size();) {
            const std::size_t end = std::min(all.find(':', start), all.size());
            // Empty entries are skipped, so "pt_BR::en" yields two names.
            if (end > start) wanted.push_back(all.substr(start, end - start));
            start = end + 1;
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset, but "C" in LC_ALL still ends the search, and LANG is
        // not read.
        if (const char* value = getenv(variable); value && *value) {
            wanted.emplace_back(value);
            break;
        }
    }
    return wanted;
}

} // namespace tg
