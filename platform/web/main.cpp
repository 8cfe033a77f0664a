// twirlgala for web browsers: the game in the page's canvas (platform/web/page/index.html).

#include "app/AppDelegate.h"
#include "bridge/BridgeCommands.h"
#include "engine/base/Random.h"
#include "platform/shared/GameAutoplay.h"
#include "platform/web/WebHost.h"

#include <emscripten.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

namespace {

// The scenario the page asks for: "autoplay" (the built-in one), a script's text, or "".
// JavaScript inside, which the formatter would break:
// clang-format off
EM_JS(char*, tg_web_scenario, (), {
    const text = Module["twirlPage"].scenario();
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
EM_JS(void, tg_web_unsupported, (), { Module["twirlPage"].unsupported("webgl"); });
EM_JS(void, tg_web_scenario_done, (int ok), { Module["twirlPage"].scenarioDone(!!ok); });
// clang-format on

} // namespace

int main() {
    using tg::web::WebHost;
    bridge::addScenarioCommands();
    static AppDelegate app;
    WebHost& host = WebHost::instance();
    char* asked = tg_web_scenario();
    std::string scenario = asked;
    std::free(asked);
    // The grown-ups' questions are random for a player, the same every time in a scenario.
    if (scenario.empty()) tg::setPlayerSeed(std::random_device{}());
    if (!host.start(app)) {
        tg_web_unsupported();
        return 1;
    }
    if (!scenario.empty()) {
        const bool ok =
            host.runScenario(scenario == "autoplay" ? tg::host::gameAutoplayScript() : scenario, std::cout);
        std::cout.flush();
        tg_web_scenario_done(ok);
    }
    host.play();
}
