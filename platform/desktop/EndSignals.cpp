/*
 * Makes SIGTERM and SIGINT set a flag that the game's loop polls, and keeps the earlier handlers
 * so that they can be put back.
 */
#include "platform/desktop/EndSignals.h"

#include <csignal>

namespace tg::desktop {

namespace {
volatile std::sig_atomic_t gEndAsked = 0;
struct sigaction gBefore[2];
bool gCaught = false;
constexpr int kSignals[2] = {SIGTERM, SIGINT};

void onEndSignal(int) {
    gEndAsked = 1;
}
} // namespace

void catchEndSignals() {
    // Installing twice would save onEndSignal itself into gBefore, and the earlier handlers would
    // be lost.
    if (gCaught) return;
    gEndAsked = 0;
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 2; ++i)
        sigaction(kSignals[i], &action, &gBefore[i]);
    gCaught = true;
}

bool endSignalled() {
    return gEndAsked != 0;
}

void releaseEndSignals() {
    if (!gCaught) return;
    for (int i = 0; i < 2; ++i)
        sigaction(kSignals[i], &gBefore[i], nullptr);
    gCaught = false;
}

} // namespace tg::desktop
