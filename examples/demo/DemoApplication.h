#pragma once
// An application on the engine alone, with nothing of the game: a sky with three bobbing
// balloons and a spinning star, drawn from textures made in memory. A click bursts a ring where it
// lands and bounces a balloon it hits; the back key ends the demo. Every such event is reported as
// one line on the given stream, so headless runs tell what happened. The desktop host's scenario
// tests play it, and `twirlgala-demo` (examples/demo/main.cpp) runs it in the host's window.

#include "engine/platform/Application.h"

#include <iosfwd>
#include <string>

namespace tg::examples {

// The demo's only layer, named "demo": children "sky", "balloon1" to "balloon3" and "star".
class DemoLayer;

class DemoApplication : public Application {
public:
    explicit DemoApplication(std::ostream& report) : report_(report) {}

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // A scenario (docs/scenario-format.md) that taps through the demo: the --autoplay run.
    static std::string autoplayScript();

private:
    std::ostream& report_;
};

} // namespace tg::examples
