/*
 * Implements the actions that change a node and the composites that schedule other actions.
 * Interval actions record the target's state in startWithTarget and compute an absolute value from
 * it in update(t), so steps do not add up rounding errors. Sequence, Spawn and Repeat turn t back
 * into seconds and hand each child its own fraction; EaseAction reshapes t, and RepeatForever
 * passes on dt through step. A child may run a call-back that stops its composite, which shows as
 * a null target_, so the loops check for it.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace tg {

namespace {

template <class T> T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

// Rounds to the nearest byte: 255 to 0 at t = 0.25 is 191.25, so 191. The clamp is for eases that
// overshoot: 0 to 255 at t = 1.2 gives 306, which would wrap to 50 in a byte.
std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, double t) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(a + (b - a) * t), 0L, 255L));
}

} // namespace

// --- instant

CallFunc* CallFunc::create(Ref* holder, std::function<void()> fn) {
    auto* action = new CallFunc();
    action->holder_ = holder;
    if (holder) holder->retain();
    action->fn_ = std::move(fn);
    return autoreleased(action);
}

CallFunc::~CallFunc() {
    if (holder_) holder_->release();
}

void CallFunc::fire() {
    if (fn_) fn_();
}

Show* Show::create() {
    return autoreleased(new Show());
}
void Show::fire() {
    target_->setVisible(true);
}

Hide* Hide::create() {
    return autoreleased(new Hide());
}
void Hide::fire() {
    target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create() {
    return autoreleased(new RemoveSelf());
}
void RemoveSelf::fire() {
    target_->removeFromParent();
}

// --- interval

DelayTime* DelayTime::create(double duration) {
    return autoreleased(new DelayTime(duration));
}

MoveBy* MoveBy::create(double duration, Vec2 delta) {
    return autoreleased(new MoveBy(duration, delta));
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

// Overwrites the position rather than adding to it: from x = 10 with a delta of 40, t = 0.25 sets
// 20. Of two moves on one target, the one updated last wins.
void MoveBy::update(double t) {
    if (!target_) return;
    target_->setPosition(static_cast<float>(start_.x + delta_.x * t),
                         static_cast<float>(start_.y + delta_.y * t));
}

MoveTo* MoveTo::create(double duration, Vec2 end) {
    return autoreleased(new MoveTo(duration, end));
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The base call must come first, as it fills start_. The delta is worked out anew at each
    // start, so a repeated MoveTo still heads for the same end.
    delta_ = end_ - start_;
}

ScaleTo* ScaleTo::create(double duration, float sx, float sy) {
    return autoreleased(new ScaleTo(duration, sx, sy));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(double t) {
    if (!target_) return;
    target_->setScale(static_cast<float>(startX_ + (endX_ - startX_) * t),
                      static_cast<float>(startY_ + (endY_ - startY_) * t));
}

RotateBy* RotateBy::create(double duration, float degrees) {
    return autoreleased(new RotateBy(duration, degrees));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(double t) {
    if (target_) target_->setRotation(static_cast<float>(start_ + delta_ * t));
}

RotateTo* RotateTo::create(double duration, float degrees) {
    return autoreleased(new RotateTo(duration, degrees));
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    // Plain difference, not the shorter way round: from 350 to 10 degrees it turns back by 340.
    delta_ = end_ - start_;
}

FadeTo* FadeTo::create(double duration, std::uint8_t opacity) {
    return autoreleased(new FadeTo(duration, opacity));
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(double t) {
    if (target_) target_->setOpacity(lerpByte(start_, end_, t));
}

// Fades from the target's current opacity, without setting it to 0 first.
FadeIn* FadeIn::create(double duration) {
    return autoreleased(new FadeIn(duration, 255));
}
FadeOut* FadeOut::create(double duration) {
    return autoreleased(new FadeOut(duration, 0));
}

TintTo* TintTo::create(double duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return autoreleased(new TintTo(duration, Color3B{r, g, b}));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(double t) {
    if (!target_) return;
    target_->setColor(
        {lerpByte(start_.r, end_.r, t), lerpByte(start_.g, end_.g, t), lerpByte(start_.b, end_.b, t)});
}

// --- Sequence

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0;
    std::vector<Step> steps;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        // Durations of 0.5, 0 and 1 give the spans 0 to 0.5, 0.5 to 0.5 and 0.5 to 1.5.
        steps.push_back({a, total, total + a->getDuration()});
        total += a->getDuration();
    }
    auto* seq = new Sequence(total);
    seq->steps_ = std::move(steps);
    return autoreleased(seq);
}

Sequence::~Sequence() {
    for (Step& s : steps_)
        s.action->release();
}

// Only clears the flags; update starts each child when its turn comes, so that it reads the state
// its predecessors left on the target.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (Step& s : steps_)
        s.started = s.finished = false;
}

void Sequence::stop() {
    for (Step& s : steps_)
        if (s.started && !s.finished) s.action->stop();
    ActionInterval::stop();
}

void Sequence::update(double t) {
    const double now = t * duration_;
    for (Step& s : steps_) {
        if (s.finished) continue;
        if (now + kActionTimeEpsilon < s.start && !s.started) return; // not reached yet
        if (!s.started) {
            s.started = true;
            s.action->startWithTarget(target_);
        }
        if (now + kActionTimeEpsilon >= s.end) {
            s.action->update(1.0);
            s.finished = true;
            s.action->stop();
            if (!target_) return; // a call-back stopped this sequence
            continue;
        }
        // The step in progress (an overshooting ease may move back into it: clamp at its start).
        const double length = s.end - s.start;
        // The length is above zero here, since a zero-length step has finished in the branch
        // above.
        s.action->update(std::max(0.0, (now - s.start) / length));
        return;
    }
}

// --- Spawn

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    double longest = 0;
    for (FiniteTimeAction* a : actions)
        if (a) longest = std::max(longest, a->getDuration());
    auto* spawn = new Spawn(longest);
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        spawn->actions_.push_back(a);
    }
    return autoreleased(spawn);
}

Spawn::~Spawn() {
    for (FiniteTimeAction* a : actions_)
        a->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* a : actions_)
        a->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_[i]->stop();
    ActionInterval::stop();
}

void Spawn::update(double t) {
    const double now = t * duration_;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        const double d = actions_[i]->getDuration();
        // An ending child gets exactly 1.0, which also spares a zero-length one the division 0 / 0
        // at now = 0. With children of 0.5 s and 2 s, now = 1 ends the first and gives the second
        // 0.5.
        const bool ends = now + kActionTimeEpsilon >= d;
        actions_[i]->update(ends ? 1.0 : now / d);
        if (!target_) return;
        if (ends) {
            finished_[i] = true;
            actions_[i]->stop();
        }
    }
}

// --- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    action->retain();
    return autoreleased(new Repeat(action->getDuration() * times, action, times));
}

Repeat::~Repeat() {
    inner_->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    cycle_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    // After the last cycle update has already stopped the child; with times_ = 0 it was never
    // started.
    if (cycle_ < times_) inner_->stop();
    ActionInterval::stop();
}

// Three cycles of 0.5 s at t = 0.8 give now = 1.2: the first two are finished, and the third gets
// (1.2 - 1.0) / 0.5 = 0.4. A child without duration runs all its cycles in one call.
void Repeat::update(double t) {
    if (times_ == 0) return;
    const double innerDuration = inner_->getDuration();
    const double now = t * duration_;
    // Every cycle that is over by now: finish it and start the next.
    while (cycle_ < times_) {
        const bool cycleOver = innerDuration <= 0 || now + kActionTimeEpsilon >= (cycle_ + 1) * innerDuration;
        if (!cycleOver) break;
        inner_->update(1.0);
        inner_->stop();
        if (!target_) return;
        if (++cycle_ < times_) inner_->startWithTarget(target_);
    }
    // A finished cycle is not reopened: if an ease moves time back before this cycle's start, the
    // child is held at 0.
    if (cycle_ < times_) inner_->update(std::max(0.0, (now - cycle_ * innerDuration) / innerDuration));
}

// --- RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) {
    action->retain();
    return autoreleased(new RepeatForever(action));
}

RepeatForever::~RepeatForever() {
    inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(double dt) {
    inner_->step(dt);
    if (!target_) return;
    // A child without duration could be done again right after each restart, and the loop below
    // might not end; it gets one cycle a frame instead.
    if (inner_->getDuration() <= 0) {
        // Nothing to carry over: start afresh next frame.
        inner_->stop();
        inner_->startWithTarget(target_);
        return;
    }
    // A loop, because one long frame can cover several cycles: a 1 s child at 2.5 s leaves 1.5 s,
    // more than another whole cycle.
    while (target_ && inner_->isDone()) {
        const double leftover = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        inner_->step(std::max(0.0, leftover));
    }
}

// --- EaseAction

EaseAction* EaseAction::create(EaseType type, FiniteTimeAction* action) {
    action->retain();
    return autoreleased(new EaseAction(type, action));
}

EaseAction::~EaseAction() {
    inner_->release();
}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void EaseAction::update(double t) {
    // At the end the curve is bypassed, so the child gets exactly 1.0 whatever the formula rounds
    // to.
    inner_->update(t >= 1.0 ? 1.0 : ease(type_, t));
}

} // namespace tg
