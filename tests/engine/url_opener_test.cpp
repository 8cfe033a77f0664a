// The open-URL service: the recording form, and the form before a platform installs its own.
#include "engine/system/UrlOpener.h"
#include "engine/base/Log.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tg;

namespace {

using Command = std::vector<std::string>;

// Both tests call open through UrlOpener::instance() and compare its result with a record kept
// elsewhere: the harness's URL list in one, captured log lines in the other.
TEST(UrlOpener, TheHarnessRecordsEveryOpenedLink) {
    Harness h;
    EXPECT_TRUE(UrlOpener::instance().open("market://search?q=pub:Mopsalt"));
    EXPECT_TRUE(UrlOpener::instance().open("https://example.org/a b"));
    EXPECT_EQ(h.openedUrls(), (Command{"market://search?q=pub:Mopsalt", "https://example.org/a b"}));
}

TEST(UrlOpener, WithoutAPlatformOpenerNothingOpens) {
    std::vector<std::string> lines;
    setLogSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    UrlOpener::install(nullptr);
    EXPECT_FALSE(UrlOpener::instance().open("https://example.org/"));
    // The sink captures the local vector by reference, so it is taken out before the vector goes
    // out of scope.
    setLogSink({});
    EXPECT_EQ(lines, (Command{"url: no link opener on this platform for \"https://example.org/\""}));
}

} // namespace
