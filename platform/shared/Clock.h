#pragma once
// The wall clock a host's loop reads and sleeps on. Handed to the loop rather than read by it, so
// a test can make time jump, stall or crawl and see what the game does.

namespace tg::host {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds from a fixed origin of the clock's own; never goes back.
    virtual double now() = 0;
    // Waits at least this many seconds (nothing for 0 or less).
    virtual void sleep(double seconds) = 0;
};

// SDL's performance counter and SDL_Delay.
class SdlClock : public Clock {
public:
    double now() override;
    void sleep(double seconds) override;
};

} // namespace tg::host
