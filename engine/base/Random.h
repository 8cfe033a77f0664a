#pragma once
// The game's random source: the C library's 48-bit generator. The game never seeds it;
// tests may, with seedRandom().

namespace tg {

// A non-negative pseudo-random integer (lrand48).
long randomInt();
// randomInt() modulo count; 0 when count <= 0.
int randomChoice(int count);
void seedRandom(long seed);

} // namespace tg
