#include "engine/base/Random.h"

#include <cstdlib>

namespace tg {

long randomInt() { return lrand48(); }

int randomChoice(int count) { return count > 0 ? static_cast<int>(randomInt() % count) : 0; }

void seedRandom(long seed) { srand48(seed); }

} // namespace tg
