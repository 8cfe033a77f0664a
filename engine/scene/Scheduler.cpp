/*
 * Keeps a list of timers identified by target and key, and runs the due ones from update().
 * Removal takes two steps: unscheduling marks a timer dead, and sweep() takes the dead out of the
 * list, though not while update() is walking it. Dead timers no longer match find(), so a
 * call-back may unschedule a key and schedule it anew at once. Pausing is recorded per target,
 * apart from the timers, so it also covers timers added later.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace tg {

namespace {
// Floating-point slack when comparing accumulated time against a period.
constexpr double kEpsilon = 1e-6;
} // namespace

Scheduler::Timer* Scheduler::find(const std::string& key, const void* target) const {
    for (const auto& t : timers_)
        if (t->alive && t->target == target && t->key == key) return t.get();
    return nullptr;
}

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    // A key the target already has keeps its timer, and its elapsed time and call count carry on.
    if (Timer* existing = find(key, target)) {
        existing->callback = std::move(callback);
        existing->interval = std::max(0.0f, interval);
        existing->repeat = repeat;
        existing->delay = std::max(0.0f, delay);
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    timer->waitingForDelay = delay > 0;
    // A timer added from a call-back lands further down the list that update() is still walking;
    // this flag makes the walk pass over it.
    timer->fresh = updating_;
    timers_.push_back(std::move(timer));
    if (paused) pausedTargets_[target] = true;
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Timer* t = find(key, target)) t->alive = false;
    sweep();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& t : timers_)
        if (t->target == target) t->alive = false;
    pausedTargets_.erase(target);
    sweep();
}

void Scheduler::unscheduleAll() {
    for (auto& t : timers_)
        t->alive = false;
    pausedTargets_.clear();
    sweep();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return find(key, target);
}

std::size_t Scheduler::count() const {
    return std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->alive; });
}

void Scheduler::pauseTarget(const void* target) {
    pausedTargets_[target] = true;
}

void Scheduler::resumeTarget(const void* target) {
    pausedTargets_.erase(target);
}

bool Scheduler::isTargetPaused(const void* target) const {
    return pausedTargets_.contains(target);
}

void Scheduler::update(double dt) {
    updating_ = true;
    // Index loop: call-backs may append timers while we walk.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        // The pointer survives a growing list, because the timers are held by unique_ptr and
        // sweep() destroys none during the walk.
        Timer* t = timers_[i].get();
        if (!t->alive || t->fresh || isTargetPaused(t->target)) continue;
        t->elapsed += dt;
        if (t->interval == 0 && !t->waitingForDelay) {
            // Every frame: one call with the frame's time.
            Callback call = t->callback; // the call-back may reschedule its own key
            call(static_cast<float>(dt));
            if (t->alive && t->repeat != REPEAT_FOREVER && t->fired++ >= t->repeat) t->alive = false;
            t->elapsed = 0;
            continue;
        }
        // One long frame can make several calls. With interval 0.5, no delay and dt 1.2, two calls
        // get 0.5 each and 0.2 stays for the next frame. With repeat 2 the third call is the last,
        // as fired is compared before it goes up.
        while (t->alive && !isTargetPaused(t->target)) {
            double period = t->waitingForDelay ? t->delay : t->interval;
            if (t->elapsed + kEpsilon < period) break;
            t->elapsed -= period;
            t->waitingForDelay = false;
            Callback call = t->callback;
            call(static_cast<float>(period));
            if (t->repeat != REPEAT_FOREVER && t->fired++ >= t->repeat) t->alive = false;
            // A zero interval would be due again at once, so the loop could spin without end;
            // later frames take the every-frame branch above.
            if (t->interval == 0) {
                t->elapsed = 0;
                break;
            }
        }
    }
    for (auto& t : timers_)
        t->fresh = false;
    updating_ = false;
    sweep();
}

void Scheduler::sweep() {
    if (updating_) return;
    // Destroying a call-back may release objects that unschedule in turn: take the dead timers
    // out first, destroy them once the list is consistent.
    std::vector<std::unique_ptr<Timer>> dead;
    for (auto& t : timers_)
        if (!t->alive) dead.push_back(std::move(t));
    std::erase_if(timers_, [](const auto& t) { return !t; });
}

} // namespace tg
