#pragma once
// The game's random source: the C library's 48-bit generator. The game never seeds it;
// tests may, with seedRandom().

namespace tg {

// A non-negative pseudo-random integer (lrand48).
long randomInt();
// randomInt() modulo count; 0 when count <= 0.
int randomChoice(int count);
void seedRandom(long seed);

// A seed for what a player must not learn by heart (the grown-ups' questions): a host sets one
// from the system for a player's run; scripts, the autoplay and tests keep the fixed default, so
// they play the same every time. It leaves the game's own sequence above alone.
void setPlayerSeed(unsigned seed);
unsigned playerSeed();

// An independent stream of the same 48-bit generator with its own state, for engine parts that
// draw many numbers (particle spread) without moving the game's own sequence of choices.
class RandomStream {
public:
    // Seeded the way seedRandom() seeds the shared generator.
    explicit RandomStream(long seed = 0);
    void seed(long seed);
    // A non-negative pseudo-random integer (nrand48 on this stream's state).
    long nextInt();
    // Uniform in [0, 1).
    double nextUnit();
    // Uniform in [-1, 1).
    double nextSigned() { return nextUnit() * 2 - 1; }

private:
    unsigned short state_[3];
};

} // namespace tg
