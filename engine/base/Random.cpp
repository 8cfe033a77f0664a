/*
 * Draws from the C library's generator in two ways: the free functions share its global state,
 * while each RandomStream passes its own, so neither moves the other.
 */
#include "engine/base/Random.h"

#include <cstdlib>

namespace tg {

long randomInt() {
    return lrand48();
}

int randomChoice(int count) {
    // The test also keeps the modulo from dividing by zero.
    return count > 0 ? static_cast<int>(randomInt() % count) : 0;
}

void seedRandom(long seed) {
    srand48(seed);
}

RandomStream::RandomStream(long seed) {
    this->seed(seed);
}

void RandomStream::seed(long seed) {
    // The same state srand48 makes: the seed's low 32 bits above the fixed 0x330E.
    state_[0] = 0x330E;
    // Seed 0x12345678 gives 0x5678 here and 0x1234 in the next word.
    state_[1] = static_cast<unsigned short>(seed & 0xFFFF);
    state_[2] = static_cast<unsigned short>((seed >> 16) & 0xFFFF);
}

long RandomStream::nextInt() {
    return nrand48(state_);
}

double RandomStream::nextUnit() {
    return erand48(state_);
}

namespace {
unsigned playerSeedValue = 20240611;
} // namespace

void setPlayerSeed(unsigned seed) {
    playerSeedValue = seed;
}

unsigned playerSeed() {
    return playerSeedValue;
}

} // namespace tg
