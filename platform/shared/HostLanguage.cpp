#include "platform/shared/HostLanguage.h"

#include "common/Languages.h"
#include "engine/base/Log.h"
#include "engine/platform/LanguageChoice.h"

namespace tg::host {

std::string hostLanguage(const std::string& asked, const std::vector<std::string>& wanted) {
    std::string code = asked;
    if (code.empty()) {
        code = tg::chooseLanguage(wanted, design::languageCodes());
        if (code.empty()) {
            code = design::kEnglish;
            // "C" and "POSIX" want no language, so falling back from them is not worth a line.
            std::string names;
            for (const std::string& w : wanted)
                if (w != "C" && w != "POSIX" && w.rfind("C.", 0) != 0)
                    names += (names.empty() ? "" : ", ") + w;
            if (!names.empty())
                TG_LOG_INFO("language: the game does not speak %s; playing in English", names.c_str());
        }
    }
    if (code != design::kEnglish) TG_LOG_INFO("language: %s", code.c_str());
    return code;
}

} // namespace tg::host
