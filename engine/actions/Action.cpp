/*
 * Actions retain their node from startWithTarget() until stop() or destruction, while step() turns
 * elapsed seconds into an update() position or fires an instant action once.
 */
#include "engine/actions/Action.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace tg {

Action::~Action() {
    if (target_) target_->release();
}

void Action::startWithTarget(Node* target) {
    if (target == target_) return;
    if (target) target->retain();
    if (target_) target_->release();
    target_ = target;
}

void Action::stop() {
    if (target_) {
        Node* t = target_;
        target_ = nullptr;
        t->release();
    }
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstStep_ = true;
}

void ActionInterval::step(double dt) {
    if (firstStep_) {
        firstStep_ = false;
        elapsed_ = 0;
    }
    elapsed_ += dt;
    double t = duration_ > 0 ? elapsed_ / duration_ : 1.0;
    // The slack turns 0.9999995 s of 1 s into exactly 1, so update() receives the end position.
    if (elapsed_ + kActionTimeEpsilon >= duration_) t = 1.0;
    update(std::clamp(t, 0.0, 1.0));
}

bool ActionInterval::isDone() const {
    // Without the first-step check, a zero-duration action would count as done before update()
    // ever ran.
    return !firstStep_ && elapsed_ + kActionTimeEpsilon >= duration_;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(double) {
    update(1.0);
}

void ActionInstant::update(double t) {
    if (done_ || t < 0) return;
    done_ = true;
    fire();
}

} // namespace tg
