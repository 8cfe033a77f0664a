#pragma once
// Answering the grown-ups' question the way a player does: tapping its keys.

#include "scenes/GrownUpsQuestion.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

// Types number on the question up now (two digits) and taps the tick.
inline void typeAnswer(tg::Harness& h, int number) {
    ASSERT_NE(GrownUpsQuestion::showing(), nullptr) << "no question is up";
    h.tap(QuestionPad::keyCentre(number / 10));
    h.tap(QuestionPad::keyCentre(number % 10));
    h.tap(QuestionPad::keyCentre(QuestionPad::kTick));
}

// The right answer of the question up now.
inline int rightAnswer() {
    const GrownUpsQuestion* q = GrownUpsQuestion::showing();
    return q ? q->pad().first() * q->pad().second() : -1;
}

inline void answerQuestion(tg::Harness& h) {
    typeAnswer(h, rightAnswer());
}
