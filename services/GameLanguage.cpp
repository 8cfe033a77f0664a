#include "services/GameLanguage.h"

#include "common/Languages.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "services/CornerSettings.h"

namespace {
struct State {
    std::string system = design::kEnglish;
    bool fixed = false;
};
State& state() {
    static State s;
    return s;
}
} // namespace

void GameLanguage::setSystem(const std::string& code, bool fixed) {
    state().system = code.empty() ? design::kEnglish : code;
    state().fixed = fixed;
}

const std::string& GameLanguage::system() {
    return state().system;
}

std::string GameLanguage::inUse() {
    const std::string& chosen = CornerSettings::current().language;
    return state().fixed || chosen.empty() ? state().system : chosen;
}

std::string GameLanguage::apply() {
    const std::string code = inUse();
    const std::string folder = design::languageFolder(code);
    tg::FileUtils& files = tg::FileUtils::instance();
    if (folder == files.getLanguageFolder()) return code;
    files.setLanguageFolder(folder);
    // A picture with words is cached by its full path, so the next screen finds the new ones;
    // the old ones need not wait for a purge.
    tg::TextureCache::instance().removeAllTextures();
    TG_LOG_INFO("language: %s", code.c_str());
    return code;
}
