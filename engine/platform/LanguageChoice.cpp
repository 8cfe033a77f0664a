#include "engine/platform/LanguageChoice.h"

#include <algorithm>
#include <cctype>
#include <set>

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

// Whether a region lies in an area that a language's code may name instead of a country: "419",
// Latin America, holds the American countries whose Spanish is Latin American (as CLDR's parent
// locales have it: es_MX, es_US and the others fall back to es_419, never to Spain's Spanish).
bool within(const std::string& region, const std::string& area) {
    static const std::set<std::string> kLatinAmerica = {"AR", "BO", "BR", "BZ", "CL", "CO", "CR", "CU",
                                                        "DO", "EC", "GT", "HN", "MX", "NI", "PA", "PE",
                                                        "PR", "PY", "SV", "US", "UY", "VE"};
    return area == "419" && kLatinAmerica.count(region) != 0;
}

} // namespace

std::string chooseLanguage(const std::vector<std::string>& wanted,
                           const std::vector<std::string>& available) {
    for (const std::string& name : wanted) {
        const Tag want = parse(name);
        if (want.language.empty()) continue;
        // Best first: the same region, the area the region lies in, the language's plain code, the
        // first of its language.
        const std::string* best = nullptr;
        int bestRank = 0;
        for (const std::string& code : available) {
            const Tag have = parse(code);
            if (have.language != want.language) continue;
            const int rank = have.region == want.region         ? 4
                             : within(want.region, have.region) ? 3
                             : have.region.empty()              ? 2
                                                                : 1;
            if (rank > bestRank) {
                best = &code;
                bestRank = rank;
            }
        }
        if (best) return *best;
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
