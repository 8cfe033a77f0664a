#pragma once
// Actions: things that happen to a node over time. An action runs on one node at a time; run
// it with Node::runAction. Interval actions map a normalized time t (0..1, possibly beyond for
// overshooting eases) to the node's state through update(t); instant actions happen once.
// Durations are seconds.

#include "engine/base/Ref.h"

namespace tg {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // Binds the action to its target (retained while the action runs) and resets its progress.
    virtual void startWithTarget(Node* target);
    // Called when the action finishes or is stopped; releases the target.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(double dt) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    ~Action() override;

    Node* target_ = nullptr;

private:
    int tag_ = INVALID_TAG;
};

// An action with a known duration; update(t) sets the state at normalized time t.
class FiniteTimeAction : public Action {
public:
    double getDuration() const { return duration_; }
    virtual void update(double t) = 0;

protected:
    explicit FiniteTimeAction(double duration) : duration_(duration < 0 ? 0 : duration) {}
    double duration_;
};

// Time-driven: step() accumulates elapsed time and calls update(elapsed / duration).
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }

protected:
    explicit ActionInterval(double duration) : FiniteTimeAction(duration) {}
    double elapsed_ = 0;
    bool firstStep_ = true;
};

// Happens at once, the first time it is stepped (or updated).
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override { return done_; }
    void update(double t) override;

protected:
    ActionInstant() : FiniteTimeAction(0) {}
    virtual void fire() = 0;

private:
    bool done_ = false;
};

// Slack used when comparing accumulated times with durations (seconds).
inline constexpr double kActionTimeEpsilon = 1e-6;

} // namespace tg
