#include "platform/shared/Clock.h"

#include <SDL_timer.h>

#include <cmath>

namespace tg::host {

double SdlClock::now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlClock::sleep(double seconds) {
    if (seconds > 0) SDL_Delay(static_cast<Uint32>(std::ceil(seconds * 1000)));
}

} // namespace tg::host
