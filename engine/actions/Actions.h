#pragma once
// The concrete actions. Every factory returns an auto-released action (durations in seconds,
// positions in the target's parent space, design units).
//
//   node->runAction(Sequence::create({DelayTime::create(0.5), CallFunc::create(layer, [=] { ... })}));
//
// Composites (Sequence, Spawn, Repeat, RepeatForever, EaseAction) retain their children.

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/base/Types.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace tg {

// --- instant

class CallFunc : public ActionInstant {
public:
    // holder (may be null) is retained as long as the call-back exists: the object the
    // call-back works on stays alive until it has run or been stopped.
    static CallFunc* create(Ref* holder, std::function<void()> fn);
    static CallFunc* create(std::function<void()> fn) { return create(nullptr, std::move(fn)); }

protected:
    void fire() override;
    ~CallFunc() override;

private:
    CallFunc() = default;
    Ref* holder_ = nullptr;
    std::function<void()> fn_;
};

class Show : public ActionInstant {
public:
    static Show* create();
protected:
    void fire() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
protected:
    void fire() override;
};

// Removes the target from its parent (with cleanup).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
protected:
    void fire() override;
};

// --- interval

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(double duration);
    void update(double) override {}
protected:
    using ActionInterval::ActionInterval;
};

// Moves by delta from wherever the target is when the action starts.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(double duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(double t) override;
protected:
    MoveBy(double d, Vec2 delta) : ActionInterval(d), delta_(delta) {}
    Vec2 delta_, start_;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(double duration, Vec2 end);
    void startWithTarget(Node* target) override;
private:
    MoveTo(double d, Vec2 end) : MoveBy(d, {}), end_(end) {}
    Vec2 end_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(double duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(double duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(double t) override;
private:
    ScaleTo(double d, float sx, float sy) : ActionInterval(d), endX_(sx), endY_(sy) {}
    float endX_, endY_, startX_ = 1, startY_ = 1;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(double duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(double t) override;
protected:
    RotateBy(double d, float deg) : ActionInterval(d), delta_(deg) {}
    float delta_, start_ = 0;
};

class RotateTo : public RotateBy {
public:
    static RotateTo* create(double duration, float degrees);
    void startWithTarget(Node* target) override;
private:
    RotateTo(double d, float deg) : RotateBy(d, 0), end_(deg) {}
    float end_;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(double duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(double t) override;
protected:
    FadeTo(double d, std::uint8_t o) : ActionInterval(d), end_(o) {}
    std::uint8_t end_, start_ = 255;
};

// To opacity 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(double duration);
private:
    using FadeTo::FadeTo;
};

// To opacity 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(double duration);
private:
    using FadeTo::FadeTo;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(double duration, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void startWithTarget(Node* target) override;
    void update(double t) override;
private:
    TintTo(double d, Color3B c) : ActionInterval(d), end_(c) {}
    Color3B end_, start_;
};

// --- composites

// Runs its actions one after another; its duration is their sum. Time left over when one
// finishes flows into the next, so long tables of waits do not drift.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;

protected:
    ~Sequence() override;

private:
    explicit Sequence(double d) : ActionInterval(d) {}
    struct Step {
        FiniteTimeAction* action;
        double start, end; // seconds from the sequence's start
        bool started = false, finished = false;
    };
    std::vector<Step> steps_;
};

// Runs its actions together; its duration is the longest one's.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;

protected:
    ~Spawn() override;

private:
    explicit Spawn(double d) : ActionInterval(d) {}
    std::vector<FiniteTimeAction*> actions_;
    std::vector<bool> finished_;
};

// Runs its action `times` times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;

protected:
    ~Repeat() override;

private:
    Repeat(double d, FiniteTimeAction* a, unsigned n) : ActionInterval(d), inner_(a), times_(n) {}
    FiniteTimeAction* inner_;
    unsigned times_;
    unsigned cycle_ = 0;
};

// Runs its interval action again and again; never done. Left-over time of each cycle flows
// into the next.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(double dt) override;
    bool isDone() const override { return false; }

protected:
    ~RepeatForever() override;

private:
    explicit RepeatForever(ActionInterval* a) : inner_(a) {}
    ActionInterval* inner_;
};

// Runs its action with time reshaped by an easing curve. Wrapped around a sequence, the curve
// applies to the whole sequence as one interval.
class EaseAction : public ActionInterval {
public:
    static EaseAction* create(EaseType type, FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;

protected:
    ~EaseAction() override;

private:
    EaseAction(EaseType e, FiniteTimeAction* a) : ActionInterval(a->getDuration()), type_(e), inner_(a) {}
    EaseType type_;
    FiniteTimeAction* inner_;
};

// The names the game uses for its four eases.
inline EaseAction* EaseBackInOut(FiniteTimeAction* a) {
    return EaseAction::create(EaseType::BackInOut, a);
}
inline EaseAction* EaseCubicInOut(FiniteTimeAction* a) {
    return EaseAction::create(EaseType::CubicInOut, a);
}
inline EaseAction* EaseExponentialInOut(FiniteTimeAction* a) {
    return EaseAction::create(EaseType::ExponentialInOut, a);
}
inline EaseAction* EaseBounceInOut(FiniteTimeAction* a) {
    return EaseAction::create(EaseType::BounceInOut, a);
}

} // namespace tg
