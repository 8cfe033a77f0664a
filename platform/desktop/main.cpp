// twirlgala: the desktop host. See --help.

#include "app/AppDelegate.h"
#include "bridge/BridgeCommands.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "platform/desktop/CommandLine.h"
#include "platform/shared/GameAutoplay.h"
#include "platform/desktop/Host.h"
#include "platform/desktop/JavaVm.h"
#include "platform/desktop/SdlView.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    using namespace tg::desktop;
    // Started by itself to find out which renderer a window would get (SdlView).
    if (std::getenv(SdlView::kProbeVariable)) return SdlView::probeMain();
    SdlView::setProbeProgram("/proc/self/exe");
    ParsedCommandLine parsed = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "twirlgala: %s\n", parsed.error.c_str());
        return kExitUsage;
    }
    Options& options = parsed.options;
    tg::setLogLevel(options.verbose ? tg::LogLevel::Debug : tg::LogLevel::Info);
    if (options.help) {
        std::fputs(usageText().c_str(), stdout);
        return kExitOk;
    }
    if (options.version) {
        std::printf("twirlgala %s\n", versionText());
        return kExitOk;
    }
    // The autoplay always plays the same game: from a first launch, in a data folder of its own
    // (unless one is named), so a player's progress and settings are neither used nor touched.
    std::string autoplayFolder;
    if (options.autoplay && options.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "twirlgala-autoplay-XXXXXX").string();
        if (mkdtemp(pattern.data())) options.dataDir = autoplayFolder = pattern;
    }
    // The writable folder, resolved once to an absolute path for the host and the Java side.
    if (!options.dataDir.empty()) {
        tg::FileUtils::instance().setWritablePath(options.dataDir);
        options.dataDir = tg::FileUtils::instance().getWritablePath();
    }
    // The app's Java side, in a Java VM when the machine has one; it outlives the host, and starts
    // once the host knows the run may go on (its folders are the game's and free).
    JavaVm java;
    Host host(options, std::cout);
    host.requireAssetTree();
    int exitCode = kExitOk;
    if (host.prepare(exitCode)) {
        java.start(JavaVm::settingsFor(options));
        bridge::addScenarioCommands();
        AppDelegate app;
        if (options.autoplay) host.setAutoplayScript(tg::host::gameAutoplayScript());
        exitCode = host.run(app);
    }
    if (!autoplayFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(autoplayFolder, ignored);
    }
    return exitCode;
}
