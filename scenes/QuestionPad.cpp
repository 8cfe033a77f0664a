/*
 * Turns taps and key codes into presses on one pad and judges the typed answer. tap() and key()
 * both lead to press() or cancel(), whose Outcome tells the caller what to show. advance() has to
 * be fed the passing time, since it ends the pause and brings the next question. Once over_ is
 * set, input yields None until start() resets the pad.
 */
#include "scenes/QuestionPad.h"

#include <cmath>

using tg::KeyCode;
using tg::Vec2;

Vec2 QuestionPad::keyCentre(int key) {
    // A phone's pad: 1 2 3 / 4 5 6 / 7 8 9 / erase 0 tick.
    int slot = key == 0 ? 10 : key == kErase ? 9 : key == kTick ? 11 : key - 1;
    // Slots count row by row from 0, so slot % 3 is the column and slot / 3 the row. The tick,
    // slot 11, lands at x 480 + 128 = 608 and y 340 - 264 = 76.
    const float x = 480 + 128.0f * static_cast<float>(slot % 3 - 1);
    const float y = 340 - 88.0f * static_cast<float>(slot / 3);
    return {x, y};
}

// Keys of 112 by 76 stand 128 by 88 apart, so gaps of 16 and 12 units part them and at most one
// key can match.
int QuestionPad::keyAt(Vec2 point) {
    for (int key = 0; key <= kTick; ++key) {
        const Vec2 c = keyCentre(key);
        if (std::abs(point.x - c.x) <= kKeySize.width / 2 && std::abs(point.y - c.y) <= kKeySize.height / 2)
            return key;
    }
    return kNoKey;
}

QuestionPad::QuestionPad(std::uint32_t seed) : random_(seed) {
    start();
}

void QuestionPad::start() {
    strikes_ = 0;
    pause_ = 0;
    over_ = false;
    newQuestion();
}

void QuestionPad::newQuestion() {
    // Both factors from 4 to 9: every answer has two digits (16 to 81).
    std::uniform_int_distribution<int> factor(4, 9);
    a_ = factor(random_);
    b_ = factor(random_);
    typed_.clear();
}

void QuestionPad::advance(double seconds) {
    if (pause_ <= 0) return;
    pause_ -= seconds;
    // The tolerance absorbs the rounding left when many small steps add up to the pause, which
    // could otherwise last one call longer.
    if (pause_ <= 1e-9) {
        pause_ = 0;
        newQuestion();
    }
}

// Works during the pause too; only press() refuses then.
QuestionPad::Outcome QuestionPad::cancel() {
    if (over_) return Outcome::None;
    over_ = true;
    return Outcome::Closed;
}

QuestionPad::Outcome QuestionPad::tap(Vec2 point) {
    if (over_) return Outcome::None;
    const Vec2 d = point - kCancelCentre;
    // Beside the card is where a tap closes a card everywhere; a child's taps mostly land there.
    if (!kCard.containsPoint(point) || std::hypot(d.x, d.y) <= kCancelRadius) return cancel();
    const int pressed = keyAt(point);
    return pressed == kNoKey ? Outcome::None : press(pressed);
}

QuestionPad::Outcome QuestionPad::key(KeyCode code) {
    if (code == KeyCode::Back) return cancel();
    if (code == KeyCode::Backspace) return press(kErase);
    if (code == KeyCode::Enter) return press(kTick);
    const int digit = tg::digitOf(code);
    return digit >= 0 ? press(digit) : Outcome::None;
}

QuestionPad::Outcome QuestionPad::press(int key) {
    if (over_ || isPaused()) return Outcome::None;
    if (key >= 0 && key <= 9) {
        // A third digit is not taken: the answer stays what the grown-up sees.
        if (typed_.size() < kAnswerDigits) typed_ += static_cast<char>('0' + key);
        return Outcome::None;
    }
    if (key == kErase) {
        if (!typed_.empty()) typed_.pop_back();
        return Outcome::None;
    }
    // A tick on fewer than two digits is ignored and costs no strike.
    if (key != kTick || typed_.size() < kAnswerDigits) return Outcome::None;
    if (std::stoi(typed_) == a_ * b_) {
        over_ = true;
        return Outcome::Passed;
    }
    // Only start() clears the strikes, a new question does not: the first and second wrong answers
    // pause, the third closes.
    if (++strikes_ >= kStrikes) {
        over_ = true;
        return Outcome::Closed;
    }
    // The wrong digits stay in typed_ during the pause, until newQuestion() clears them.
    pause_ = kPauseSeconds;
    return Outcome::Wrong;
}
