// The choice of the game's language from what the system wants.
#include "engine/platform/LanguageChoice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace tg;

namespace {

const std::vector<std::string> kGame = {"en", "es", "es-419", "fr", "de", "pt-BR", "ru", "tr"};

TEST(LanguageChoice, TheFirstWantedLanguageTheGameHasWins) {
    const struct {
        std::vector<std::string> wanted;
        std::string chosen;
    } cases[] = {
        {{"fr_FR.UTF-8"}, "fr"},
        {{"de_AT.UTF-8@euro"}, "de"}, // the region falls back to the language
        {{"pt_BR.UTF-8"}, "pt-BR"},
        {{"pt_PT"}, "pt-BR"}, // the language's only form
        {{"pt"}, "pt-BR"},
        {{"PT-br"}, "pt-BR"}, // a browser's tag, in any case
        {{"en-US", "fr"}, "en"},
        {{"ja_JP.UTF-8", "es_ES"}, "es"}, // a language the game lacks is passed over
        {{"es_MX.UTF-8"}, "es-419"},      // an American region finds Latin America's Spanish
        {{"es_AR"}, "es-419"},
        {{"es-US"}, "es-419"},
        {{"es-co"}, "es-419"},
        {{"es-419"}, "es-419"},
        {{"es"}, "es"},    // no region: the language's plain code
        {{"es_GQ"}, "es"}, // outside the Americas
        {{"tr_TR.UTF-8"}, "tr"},
        {{"ru_RU.KOI8-R"}, "ru"},
        {{"C", "de"}, "de"}, // "C" and "POSIX" want nothing
        {{"POSIX"}, ""},
        {{"C.UTF-8"}, ""},
        {{"ja_JP", "zh-CN"}, ""},
        {{"", "it"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        std::string wanted;
        for (const std::string& w : c.wanted)
            wanted += "\"" + w + "\" ";
        EXPECT_EQ(chooseLanguage(c.wanted, kGame), c.chosen) << wanted;
    }
}

TEST(LanguageChoice, TheRegionThatMatchesBeatsTheLanguageAlone) {
    EXPECT_EQ(chooseLanguage({"pt_PT"}, {"pt-BR", "pt-PT"}), "pt-PT");
    EXPECT_EQ(chooseLanguage({"pt_AO"}, {"pt-BR", "pt-PT"}), "pt-BR"); // the first of its language
    // Then the area the region lies in, then the language's plain code, in any order.
    EXPECT_EQ(chooseLanguage({"es_MX"}, {"es-ES", "es-419", "es"}), "es-419");
    EXPECT_EQ(chooseLanguage({"es_ES"}, {"es-419", "es"}), "es");
    EXPECT_EQ(chooseLanguage({"es_CL"}, {"es-419", "es-MX"}), "es-419");
    EXPECT_EQ(chooseLanguage({"es_MX"}, {"es-419", "es-MX"}), "es-MX");
}

TEST(LanguageChoice, TheEnvironmentWantsLanguageThenTheMessagesLocale) {
    using Env = std::map<std::string, std::string>;
    const struct {
        Env env;
        std::vector<std::string> wanted;
    } cases[] = {
        {{{"LANG", "fr_FR.UTF-8"}}, {"fr_FR.UTF-8"}},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LC_ALL", "es_ES"}}, {"es_ES"}},
        {{{"LANG", "fr_FR"}, {"LC_ALL", ""}}, {"fr_FR"}}, // empty is unset
        {{{"LANGUAGE", "ru:pt_BR::en"}, {"LANG", "de_DE"}}, {"ru", "pt_BR", "en", "de_DE"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const auto getenv = [&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(wantedLanguages(getenv), c.wanted);
    }
}

} // namespace
