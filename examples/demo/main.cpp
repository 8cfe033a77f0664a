// twirlgala-demo: the example application (DemoApplication.h) in the desktop host, with the host's
// command line (--headless, --autoplay, --script, --record, ...; see twirlgala --help).

#include "examples/demo/DemoApplication.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/Host.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace tg::desktop;
    ParsedCommandLine parsed = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "twirlgala-demo: %s\n", parsed.error.c_str());
        return kExitUsage;
    }
    if (parsed.options.help) {
        std::fputs(usageText().c_str(), stdout);
        return kExitOk;
    }
    tg::examples::DemoApplication app(std::cout);
    Host host(parsed.options, std::cout);
    if (parsed.options.autoplay) host.setAutoplayScript(tg::examples::DemoApplication::autoplayScript());
    return host.run(app);
}
