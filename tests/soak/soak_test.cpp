// The soak: whole autoplay playthroughs, one after the other in one process, each from the launch
// on a fresh writable folder through the desktop host headless, as `twirlgala --headless
// --autoplay` plays them. The resident memory after the last must be within 2 MB of the first.
// Minutes long, so it is not part of the test command (docs/reliability.md):
//   TG_SOAK_RUNS=20 build/release/tests/soak_test --gtest_also_run_disabled_tests
#include "app/AppDelegate.h"
#include "bridge/BridgeCommands.h"
#include "engine/storage/SettingsStore.h"
#include "platform/shared/GameAutoplay.h"
#include "platform/desktop/Host.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The resident set size in kilobytes, from /proc/self/statm.
long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

long envNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return (end && *end == '\0' && value > 0) ? value : fallback;
}

} // namespace

TEST(SoakTest, DISABLED_AutoplayPlaythroughsKeepTheirMemory) {
    const long runs = envNumber("TG_SOAK_RUNS", 20);
    ::setenv("TWIRLGALA_ASSETS", TG_ASSETS_DIR, 1);
    const fs::path base = fs::temp_directory_path() / ("tg-soak-" + std::to_string(::getpid()));
    bridge::addScenarioCommands();
    std::vector<long> rss;
    for (long run = 0; run < runs; ++run) {
        const fs::path data = base / std::to_string(run);
        fs::create_directories(data);
        tg::SettingsStore::instance().reset();
        tg::desktop::Options options;
        options.headless = true;
        options.autoplay = true;
        options.dataDir = data.string();
        std::ostringstream out;
        const auto start = std::chrono::steady_clock::now();
        int exitCode = -1;
        {
            AppDelegate app;
            tg::desktop::Host host(options, out);
            host.setAutoplayScript(tg::host::gameAutoplayScript());
            exitCode = host.run(app);
        }
        tg::SettingsStore::instance().reset();
        fs::remove_all(data);
        // Freed pages the C library keeps for later would otherwise count as held.
        ::malloc_trim(0);
        rss.push_back(residentKb());
        std::printf("soak: run %ld exit %d, %.1f s, resident %ld kB\n", run + 1, exitCode,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                    rss.back());
        std::fflush(stdout);
        EXPECT_EQ(exitCode, tg::desktop::kExitOk) << "run " << run + 1 << ":\n" << out.str();
    }
    bridge::removeScenarioCommands();
    fs::remove_all(base);
    ASSERT_FALSE(rss.empty());
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer holds freed memory back (its quarantine, up to 256 MB) and pads every
    // block, so the resident figure says nothing there; that build checks for leaks at exit.
    GTEST_SKIP() << "the resident memory is checked without the sanitizers";
#endif
    EXPECT_LE(rss.back() - rss.front(), 2048)
        << "resident kB after the first run " << rss.front() << ", after the last " << rss.back();
}
