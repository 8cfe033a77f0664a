// The open-URL service: the recording form, and the desktop form's argument vector.
#include "engine/system/UrlOpener.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace tg;
namespace fs = std::filesystem;

namespace {

using Command = std::vector<std::string>;

TEST(UrlOpener, TheHarnessRecordsEveryOpenedLink) {
    Harness h;
    EXPECT_TRUE(UrlOpener::instance().open("market://search?q=pub:Mopsalt"));
    EXPECT_TRUE(UrlOpener::instance().open("https://example.org/a b"));
    EXPECT_EQ(h.openedUrls(), (Command{"market://search?q=pub:Mopsalt", "https://example.org/a b"}));
}

TEST(UrlOpener, TheDesktopFormPassesTheLinkAsOneArgument) {
    const struct {
        const char* url;
        Command expected;
    } cases[] = {
        {"market://search?q=pub:Mopsalt", {"xdg-open", "market://search?q=pub:Mopsalt"}},
        {"https://x.org/?a=1&b=2", {"xdg-open", "https://x.org/?a=1&b=2"}},
        {"x; rm -rf ~ $(id) `id` 'q' \"q\" | > <", {"xdg-open", "x; rm -rf ~ $(id) `id` 'q' \"q\" | > <"}},
        {"", {}},
        {"--help", {}},
        {"-x", {}},
        {"http://a\nb", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(DesktopUrlOpener::commandFor(c.url), c.expected) << c.url;
    EXPECT_FALSE(DesktopUrlOpener().open("--version"));
}

// A stand-in xdg-open found first on PATH shows what the desktop form really runs.
TEST(UrlOpener, TheDesktopFormRunsXdgOpenWithoutAShell) {
    Harness h;
    const std::string bin = h.writablePath() + "bin/";
    const std::string out = h.writablePath() + "args.txt";
    fs::create_directories(bin);
    std::ofstream(bin + "xdg-open") << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out << ".part'\nmv '"
                                    << out << ".part' '" << out << "'\n";
    chmod((bin + "xdg-open").c_str(), 0755);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin + ":" + oldPath).c_str(), 1);

    const std::string url = "https://x.org/?a=1&b=$(touch " + h.writablePath() + "pwned); echo `id`";
    EXPECT_TRUE(DesktopUrlOpener().open(url));
    for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    setenv("PATH", oldPath.c_str(), 1);

    std::ifstream in(out);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "1|" + url);
    EXPECT_FALSE(fs::exists(h.writablePath() + "pwned"));
}

} // namespace
