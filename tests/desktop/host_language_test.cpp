// The desktop host's language: --language, else the environment's, else English, said once.
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "examples/demo/DemoApplication.h"
#include "platform/desktop/Host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tg::desktop {
namespace {

namespace fs = std::filesystem;

// What is kept of a run once its host is gone and the shared FileUtils has been reset.
struct Started {
    std::string folder;                // the language folder searched first
    std::vector<std::string> language; // the log lines about the language
};

// Starts the demo headless for a frame with only the given locale variables set.
Started start(const std::map<std::string, std::string>& env, const std::string& option = "") {
    // An empty optional marks a variable that was not set, so that it is unset again at the end
    // and not left as an empty string.
    std::map<std::string, std::optional<std::string>> saved;
    // Variables the caller does not name are removed, or the locale of the machine running the
    // test would help to choose the language.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* old = std::getenv(name);
        saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        const auto it = env.find(name);
        if (it == env.end())
            ::unsetenv(name);
        else
            ::setenv(name, it->second.c_str(), 1);
    }
    Started started;
    // The sink writes into a local variable, so it has to be taken down before this function
    // returns.
    setLogSink([&](LogLevel, const std::string& line) {
        if (line.rfind("language", 0) == 0) started.language.push_back(line);
    });
    Options options;
    options.headless = true;
    options.frames = 1;
    options.language = option;
    options.dataDir = (fs::temp_directory_path() / ("tg-language-" + std::to_string(::getpid()))).string();
    std::ostringstream out, report;
    {
        // The block destroys the host and then the demo while the sink is still in place, so
        // anything logged as they close is caught too.
        examples::DemoApplication app(report);
        Host host(options, out);
        EXPECT_EQ(host.run(app), kExitOk);
        // Read here because the reset below clears the state that one run would otherwise hand to
        // the next.
        started.folder = FileUtils::instance().getLanguageFolder();
    }
    setLogSink({});
    FileUtils::instance().reset();
    // Each call in this process uses the same folder name, so removing it gives the next start an
    // empty one.
    fs::remove_all(options.dataDir);
    for (const auto& [name, value] : saved) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    return started;
}

TEST(HostLanguage, ALocaleTheGameLacksStartsInEnglishAndSaysSoOnce) {
    const Started s = start({{"LANG", "ja_JP.UTF-8"}});
    EXPECT_EQ(s.folder, "");
    // The whole list is compared, so a repeated notice or a changed order fails as well.
    EXPECT_EQ(s.language,
              (std::vector<std::string>{"language: the game does not speak ja_JP.UTF-8; playing in English",
                                        "language: en"}));
    // What the environment names is printed with its control bytes escaped.
    EXPECT_EQ(start({{"LANG", "xx_\x1b[2J"}}).language[0],
              "language: the game does not speak xx_\\x1b[2J; playing in English");
}

TEST(HostLanguage, TheEnvironmentOrTheOptionChooses) {
    EXPECT_EQ(start({{"LANG", "fr_FR.UTF-8"}}).folder, "languages/fr/");
    // LC_MESSAGES outranks LANG: German is set in LANG, yet Portuguese is chosen.
    EXPECT_EQ(start({{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "pt_BR.UTF-8"}}).folder, "languages/pt-BR/");
    // LANGUAGE is a list tried from left to right. The game lacks ja, so ru is taken, and the
    // Spanish in LANG is not reached.
    EXPECT_EQ(start({{"LANGUAGE", "ja:ru"}, {"LANG", "es_ES.UTF-8"}}).folder, "languages/ru/");
    // The option wins over the environment.
    EXPECT_EQ(start({{"LANG", "fr_FR.UTF-8"}}, "de").folder, "languages/de/");
    const std::vector<std::string> english{"language: en"};              // the language in use, said once
    EXPECT_EQ(start({{"LANG", "ja_JP.UTF-8"}}, "en").language, english); // asked for: no fallback
    // The C locale asks for no particular language, so English starts without the notice that
    // ja_JP gets.
    const Started plain = start({{"LANG", "C.UTF-8"}});
    EXPECT_EQ(plain.folder, "");
    EXPECT_EQ(plain.language, english);
    EXPECT_EQ(start({{"LANG", "en_GB.UTF-8"}}).language, english);
}

// A language folder short of some files with words, or missing: the log says what plays in English,
// once per kind of file, and which language plays.
TEST(HostLanguage, AFolderShortOfWordsSaysWhatPlaysInEnglish) {
    const fs::path tree = fs::temp_directory_path() / ("tg-language-tree-" + std::to_string(::getpid()));
    const auto write = [&tree](const std::string& name, const std::string& text) {
        fs::create_directories((tree / name).parent_path());
        std::ofstream(tree / name) << text;
    };
    // The lines starting with "words" mark the files that contain words. Three are marked and the
    // French folder holds only hi.mp3, which leaves two pictures to fall back to English. No
    // German folder is made at all.
    write("twirlgala-assets.txt", "Twirl Gala asset tree\nwords a.png\nwords b.png\nwords hi.mp3\n");
    for (const char* name : {"a.png", "b.png", "hi.mp3", "languages/fr/hi.mp3"})
        write(name, "x");
    ::setenv("TWIRLGALA_ASSETS", tree.c_str(), 1);
    // Both runs need the variable and the tree, so they come before the clean-up, and the results
    // are checked after it.
    const Started shortOfPictures = start({}, "fr");
    const Started noFolder = start({}, "de");
    ::unsetenv("TWIRLGALA_ASSETS");
    fs::remove_all(tree);

    EXPECT_EQ(shortOfPictures.folder, "languages/fr/");
    // The sound is present, so only the pictures get a line, with a count of 2 and the first name
    // as the example.
    EXPECT_EQ(shortOfPictures.language,
              (std::vector<std::string>{"language: fr",
                                        "language fr: 2 pictures with words missing from its folder play in "
                                        "English (a.png, ...)"}));
    // Without its folder the language is given up as a whole: no folder is searched first, and the
    // last line names en, not de.
    EXPECT_EQ(noFolder.folder, "");
    EXPECT_EQ(noFolder.language,
              (std::vector<std::string>{
                  "language de: its folder languages/de/ is missing or unreadable; playing in "
                  "English",
                  "language: en"}));
}

} // namespace
} // namespace tg::desktop
