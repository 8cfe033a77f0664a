#include "platform/shared/Clock.h"

#include <SDL_timer.h>

#include <cmath>

namespace tg::host {

double SdlClock::now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlClock::sleep(double seconds) {
    // Whole milliseconds, rounded up so a step is due when the sleep ends; the slack keeps a
    // whole number asked (60 ms as 0.06 s) that number.
    if (seconds > 0) SDL_Delay(static_cast<Uint32>(std::ceil(seconds * 1000 - 1e-6)));
}

} // namespace tg::host
