#include "platform/desktop/CommandLine.h"

#include <cstdio>

int main(int argc, char** argv) {
    using namespace tg::desktop;
    const ParsedCommandLine parsed = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "twirlgala: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    return 0;
}
