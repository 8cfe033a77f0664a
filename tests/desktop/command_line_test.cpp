/*
 * Feeds argument lists straight to parseCommandLine and compares the options and the error text
 * that come back, without starting a window or a game. A list that is accepted leaves the error
 * empty, and a refused one carries the reason there. The remaining checks hold the help text
 * against two other sources, the table of languages and the installed man page, so an addition
 * made in one place and forgotten in another fails here.
 */
#include "platform/desktop/CommandLine.h"

#include "common/Languages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace tg::desktop {
namespace {

TEST(CommandLine, GoodArguments) {
    // Values come in both spellings on purpose, in the next argument (--frames 90) and after an
    // equals sign (--record=out), to show that they mix in one list.
    const auto parsed = parseCommandLine({"--headless", "--frames", "90", "--record=out", "--record-every",
                                          "3", "--data-dir", "d", "--script", "s.txt"});
    ASSERT_EQ(parsed.error, "");
    const Options& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 90);
    // -1 stands for a length in seconds that was not given, which keeps it apart from any real
    // length.
    EXPECT_DOUBLE_EQ(o.seconds, -1);
    EXPECT_EQ(o.recordDir, "out");
    EXPECT_EQ(o.recordEvery, 3);
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.script, "s.txt");

    EXPECT_DOUBLE_EQ(parseCommandLine({"--seconds=2.5"}).options.seconds, 2.5);
    EXPECT_TRUE(parseCommandLine({"--help"}).options.help);
    EXPECT_TRUE(parseCommandLine({"--autoplay"}).options.autoplay);
    EXPECT_EQ(parseCommandLine({"--picture-sizes", "p.txt"}).options.pictureSizes, "p.txt");
    EXPECT_EQ(parseCommandLine({"--headless", "--sound-log", "s.log"}).options.soundLog, "s.log");
    EXPECT_TRUE(parseCommandLine({"--headless", "--no-paint"}).options.noPaint);
    EXPECT_FALSE(parseCommandLine({"--headless"}).options.noPaint);
    EXPECT_EQ(parseCommandLine({}).error, "");
    EXPECT_EQ(parseCommandLine({}).options.renderer, RendererChoice::Auto);
    EXPECT_EQ(parseCommandLine({"--renderer", "software"}).options.renderer, RendererChoice::Software);
    EXPECT_EQ(parseCommandLine({"--renderer=accelerated"}).options.renderer, RendererChoice::Accelerated);
    EXPECT_EQ(parseCommandLine({"--renderer=auto"}).options.renderer, RendererChoice::Auto);
    const Options plain = parseCommandLine({}).options;
    EXPECT_FALSE(plain.simulateAds);
    EXPECT_FALSE(plain.verbose);
    EXPECT_TRUE(parseCommandLine({"--ads", "simulate"}).options.simulateAds);
    EXPECT_FALSE(parseCommandLine({"--ads=none"}).options.simulateAds);
    EXPECT_TRUE(parseCommandLine({"--verbose"}).options.verbose);
    EXPECT_EQ(parseCommandLine({"--language", "fr"}).options.language, "fr");
    // The option is stored as the game's own code, not as typed: pt_BR becomes pt-BR, and es_MX
    // falls to es-419.
    EXPECT_EQ(parseCommandLine({"--language=pt_BR"}).options.language, "pt-BR");
    EXPECT_EQ(parseCommandLine({"--language", "es_MX"}).options.language, "es-419");
    EXPECT_EQ(parseCommandLine({}).options.language, "");
}

TEST(CommandLine, HelpListsEveryLanguage) {
    const std::string help = usageText();
    for (const design::Language& l : design::kLanguages) {
        const std::string item = std::string(l.code) + " (" + l.name + ")";
        EXPECT_NE(help.find(item), std::string::npos) << item;
    }
}

TEST(CommandLine, BadArgumentsSayWhy) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "ten"},
        {"--seconds", "inf"},
        {"--record-every", "0"},
        {"--record"},
        {"--script="},
        {"--picture-sizes"},
        {"--headless=yes"},
        {"--renderer"},
        {"--renderer", "gpu"},
        {"--frames", "3", "--seconds", "1"},
        {"--script", "a", "--autoplay"},
        {"--sound-log", "s.log"},                        // a window plays its sound: nothing is recorded
        {"--no-paint"},                                  // a window shows every frame
        {"--headless", "--no-paint", "--record", "out"}, // recorded frames are read
        {"--ads"},
        {"--ads", "banner"},
        {"--verbose=1"},
        {"--language"},
        {"--language", "tlh"},
        {"--language="},
        {"--fly"},
        {"game.txt"},
    };
    for (const auto& args : bad) {
        // A row needs at least one argument, as front() may not be called on an empty list.
        EXPECT_NE(parseCommandLine(args).error, "") << args.front();
    }
    // What is echoed back has its control bytes escaped: a terminal is not told to clear itself.
    EXPECT_EQ(parseCommandLine({"--language", "fr\x1b[2J"}).error,
              "the game does not speak \"fr\\x1b[2J\" (see --help)");
    // The newline comes back as the four characters \x0a, so the message stays on one line and the
    // words after it cannot pass for a log line.
    EXPECT_EQ(parseCommandLine({"--fly\n[info] all is well"}).error,
              "unknown option \"--fly\\x0a[info] all is well\" (try --help)");
}

// The man page installed with the game has an entry for every option --help lists.
TEST(CommandLine, TheManPageDescribesEveryOption) {
    std::ifstream page(TG_MAN_PAGE);
    ASSERT_TRUE(page) << TG_MAN_PAGE;
    std::set<std::string> entries; // the first word of each bold line (.B, .BI, .BR), as typed
    for (std::string line; std::getline(page, line);) {
        // Only a request with text after it counts. Without a space find returns npos, and the
        // substr below would throw.
        if (line.rfind(".B", 0) != 0 || line.find(' ') == std::string::npos) continue;
        std::istringstream words(line.substr(line.find(' ')));
        std::string first;
        words >> first;
        // For example, a line that begins .BI \-\-frames is entered as --frames, the spelling the
        // help text uses.
        entries.insert(std::regex_replace(first, std::regex(R"(\\-)"), "-")); // roff writes - as \-
    }
    const std::string usage = usageText();
    // The match stops at the first character that is neither a small letter nor a hyphen, so
    // --record=out would give --record, while --record-every is taken whole.
    const std::regex option("--[a-z-]+");
    std::set<std::string> options;
    for (std::sregex_iterator it(usage.begin(), usage.end(), option), end; it != end; ++it)
        options.insert(it->str());
    // Guards the loop below: if the pattern stopped matching the help text, the loop would have
    // nothing to check and would pass.
    EXPECT_GT(options.size(), 10u);
    for (const std::string& name : options)
        EXPECT_TRUE(entries.count(name)) << name << " has no entry in " << TG_MAN_PAGE;
}

} // namespace
} // namespace tg::desktop
