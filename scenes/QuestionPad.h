#pragma once
// The grown-ups' question as rules and a layout, without a picture: a times-table question
// answered on a keypad (or with the digit keys), two digits confirmed with the tick. A wrong
// answer greys the keys for a pause, then asks another question; the third wrong answer in a row,
// Cancel, the back key or a tap beside the card closes it. The layer that draws it
// (GrownUpsQuestion) places its pictures where this says and hands it every tap and key, so the
// layout a test taps is the one on screen. Design units, origin lower-left; seconds of game time.

#include "engine/base/Types.h"
#include "engine/events/Events.h"

#include <cstdint>
#include <random>
#include <string>

class QuestionPad {
public:
    // What a tap or a key did.
    enum class Outcome {
        None,   // nothing to show beyond the pad itself (a digit, an erase, a tap during the pause)
        Wrong,  // a wrong answer: the pause begins
        Passed, // the right answer: the question is over
        Closed, // cancelled, or the last strike: the question is over
    };
    // The keys of the pad: the ten digits, then erase and the tick.
    enum Key : int { kErase = 10, kTick = 11, kNoKey = -1 };

    static constexpr int kStrikes = 3;         // wrong answers in a row that close the question
    static constexpr double kPauseSeconds = 2; // the keys rest after a wrong answer
    static constexpr int kAnswerDigits = 2;    // every answer has two (factors 4 to 9)

    // --- layout
    static constexpr tg::Rect kCard{200, 24, 560, 592};
    static constexpr tg::Vec2 kCancelCentre{726, 582};
    static constexpr float kCancelRadius = 34;
    static constexpr tg::Size kKeySize{112, 76};
    static constexpr float kQuestionY = 430; // the line "a × b = __"
    static tg::Vec2 keyCentre(int key);
    // The key under point, or kNoKey.
    static int keyAt(tg::Vec2 point);

    // seed: the questions' random source (a fixed one plays the same in scripts and tests).
    explicit QuestionPad(std::uint32_t seed);

    // A fresh question, no strikes.
    void start();
    // The pause's time runs out; then the next question comes.
    void advance(double seconds);
    Outcome tap(tg::Vec2 point);
    // The digit keys, Backspace (erase), Enter (the tick), the back key (Cancel); others do
    // nothing.
    Outcome key(tg::KeyCode code);
    // A pad key pressed (touch or keyboard alike).
    Outcome press(int key);
    Outcome cancel();

    int first() const { return a_; }
    int second() const { return b_; }
    const std::string& typed() const { return typed_; }
    int strikes() const { return strikes_; }
    bool isPaused() const { return pause_ > 0; }
    bool isOver() const { return over_; }

private:
    void newQuestion();

    std::mt19937 random_;
    int a_ = 0, b_ = 0;
    std::string typed_;
    int strikes_ = 0;
    double pause_ = 0;
    bool over_ = false;
};
