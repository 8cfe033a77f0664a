#pragma once
// SIGTERM and SIGINT (a logout, Ctrl+C, a service manager) end the game the way its close button
// does: the loop notices within a step and quits, writing what a run writes at its end.

namespace tg::desktop {

// From now on the two signals only mark the game as asked to end.
void catchEndSignals();
// Whether either has come since catchEndSignals.
bool endSignalled();
// The handlers there were before catchEndSignals, back.
void releaseEndSignals();

} // namespace tg::desktop
