// twirlgala: the desktop host. See --help.

#include "app/AppDelegate.h"
#include "bridge/BridgeCommands.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/GameAutoplay.h"
#include "platform/desktop/Host.h"
#include "platform/desktop/JavaVm.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    using namespace tg::desktop;
    ParsedCommandLine parsed = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "twirlgala: %s\n", parsed.error.c_str());
        return kExitUsage;
    }
    Options& options = parsed.options;
    if (options.help) {
        std::fputs(usageText().c_str(), stdout);
        return kExitOk;
    }
    if (options.version) {
        std::printf("twirlgala %s\n", versionText());
        return kExitOk;
    }
    // The app's Java side, in a Java VM when the machine has one; it outlives the host.
    JavaVm java;
    java.start(JavaVm::settingsFor(options));
    bridge::addScenarioCommands();
    AppDelegate app;
    Host host(options, std::cout);
    if (options.autoplay) host.setAutoplayScript(gameAutoplayScript());
    return host.run(app);
}
