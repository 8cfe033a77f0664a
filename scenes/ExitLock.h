#pragma once
// Quitting the game, behind the exit lock: with the corner's exit lock on, the grown-ups' question
// comes first and the game ends once it is answered; otherwise it ends at once.

// True when the game ends now (Director::end was called); false when the question was asked
// instead (or is up already).
bool quitBehindExitLock();
