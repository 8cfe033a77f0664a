/*
 * Settles the language a host plays in, in two steps. hostLanguage turns the player's request or
 * the platform's wishes into a language code; useLanguage takes such a code, points the shared
 * FileUtils at its folder and logs what will fall back to English. The code useLanguage returns
 * can differ from the one passed in, so callers need the returned one.
 */
#include "platform/shared/HostLanguage.h"

#include "common/Languages.h"
#include "engine/base/Log.h"
#include "engine/files/AssetIndex.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/LanguageChoice.h"

namespace tg::host {

std::string hostLanguage(const std::string& asked, const std::vector<std::string>& wanted) {
    // A language asked for by name is taken as it stands, with no check against languageCodes();
    // wanted is looked at only when asked is empty.
    std::string code = asked;
    if (code.empty()) {
        code = tg::chooseLanguage(wanted, design::languageCodes());
        if (code.empty()) {
            code = design::kEnglish;
            // "C" and "POSIX" want no language, so falling back from them is not worth a line.
            std::string names;
            // With none of "C", "xx" and "yy" spoken, names becomes "xx, yy".
            for (const std::string& w : wanted)
                if (w != "C" && w != "POSIX" && w.rfind("C.", 0) != 0)
                    names += (names.empty() ? "" : ", ") + printable(w);
            if (!names.empty())
                TG_LOG_INFO("language: the game does not speak %s; playing in English", names.c_str());
        }
    }
    return code;
}

namespace {
void logFallback(const std::string& code, const std::vector<std::string>& names, const char* kind) {
    if (names.empty()) return;
    TG_LOG_WARN("language %s: %zu %s missing from its folder play in English (%s%s)", code.c_str(),
                names.size(), kind, names.front().c_str(), names.size() > 1 ? ", ..." : "");
}
} // namespace

std::string useLanguage(const std::string& code) {
    FileUtils& files = FileUtils::instance();
    const std::string folder = design::languageFolder(code);
    // A language without a folder of its own clears the setting, so that a folder from an earlier
    // call is not searched.
    if (folder.empty()) {
        files.setLanguageFolder("");
        TG_LOG_INFO("language: %s", code.c_str());
        return code;
    }
    AssetIndex index;
    std::string why;
    // A tree without an index (an example's, a test's) cannot say what a language lacks.
    const bool indexed = AssetIndex::read(files.getDefaultRoot(), index, why);
    // Without an index the folder is not examined at all: the default LanguageGaps stands in for
    // the result.
    const LanguageGaps gaps =
        indexed ? findLanguageGaps(files.getDefaultRoot(), folder, index) : LanguageGaps{};
    if (gaps.folderMissing) {
        files.setLanguageFolder("");
        TG_LOG_WARN("language %s: its folder %s is missing or unreadable; playing in English", code.c_str(),
                    folder.c_str());
        TG_LOG_INFO("language: %s", design::kEnglish);
        return design::kEnglish;
    }
    files.setLanguageFolder(folder);
    TG_LOG_INFO("language: %s", code.c_str());
    logFallback(code, gaps.pictures, "pictures with words");
    logFallback(code, gaps.sounds, "spoken lines");
    logFallback(code, gaps.others, "other files with words");
    return code;
}

} // namespace tg::host
