#pragma once
// Timed call-backs per target, identified by a text key. Advanced by update(dt) once a frame by
// the director; nothing here reads the clock. Times are accumulated in double precision and a
// remainder carries into the next period, so a schedule does not drift.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tg {

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned REPEAT_FOREVER = 0xfffffffeu;

    // interval: seconds between calls (0 = every frame). repeat: calls after the first
    // (REPEAT_FOREVER for no end). delay: seconds before the first call (0 = one interval).
    // Scheduling a key that the target already has replaces its interval, repeat and delay.
    void schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;
    std::size_t count() const;

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Runs every due call-back. Call-backs may schedule and unschedule freely; a call-back added
    // during update first counts time in the next update.
    void update(double dt);

private:
    struct Timer {
        Callback callback;
        const void* target;
        std::string key;
        double interval, delay, elapsed = 0;
        unsigned repeat, fired = 0;
        bool waitingForDelay;
        bool alive = true;
        bool fresh = false;
    };
    Timer* find(const std::string& key, const void* target) const;
    void sweep();

    std::vector<std::unique_ptr<Timer>> timers_;
    std::unordered_map<const void*, bool> pausedTargets_;
    bool updating_ = false;
};

} // namespace tg
