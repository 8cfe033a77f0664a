// The grown-ups' question (its rules, a monkey's odds against it, the layer over a screen) and
// the rewarded video's stand-in.

#include "tests/game/GrownUps.h"
#include "tests/game/MainMenuFixture.h"

#include "engine/base/Log.h"
#include "scenes/VideoStandIn.h"

#include <random>

using tg::KeyCode;
using tg::Vec2;
using Outcome = QuestionPad::Outcome;

namespace {

// The expected answer comes from the pad's own two factors, so no test depends on which question a
// seed happens to ask.
int answerOf(const QuestionPad& pad) {
    return pad.first() * pad.second();
}
// 99 serves as the wrong answer except when it is the right one, as in 9 x 11, where 98 takes its
// place. Both have two digits, so the tick judges them instead of ignoring them.
int wrongOf(const QuestionPad& pad) {
    return answerOf(pad) == 99 ? 98 : 99;
}
// Takes a number from 10 to 99: 56 goes in as 5, 6, tick. Only the tick's outcome is returned;
// what the digit presses return is dropped.
Outcome typeOn(QuestionPad& pad, int number) {
    pad.press(number / 10);
    pad.press(number % 10);
    return pad.press(QuestionPad::kTick);
}
// 61 steps of 1/30 s make a little over 2 s of the pad's clock.
void rest(QuestionPad& pad) {
    for (int i = 0; i < 61; ++i)
        pad.advance(1.0 / 30);
}

} // namespace

TEST(QuestionPad, AsksTwoDigitTimesTablesAndPassesOnlyTheRightAnswerWithTheTick) {
    QuestionPad pad(5);
    // Each start() puts a fresh question on the same pad. A product from 10 to 99 always needs
    // exactly two digits, which the typing below relies on; the last question dealt is the one
    // answered.
    for (int i = 0; i < 50; ++i) {
        pad.start();
        EXPECT_GE(answerOf(pad), 10) << pad.first() << " x " << pad.second();
        EXPECT_LE(answerOf(pad), 99);
    }
    const int answer = answerOf(pad);
    pad.press(answer / 10);
    pad.press(answer % 10);
    pad.press(7); // a third digit is not taken
    EXPECT_EQ(pad.typed(), std::to_string(answer));
    // With an answer of 56, the ignored 7 leaves "56" and one erase leaves "5". The early tick
    // below must keep that digit, since a single further press completes the answer.
    pad.press(QuestionPad::kErase);
    EXPECT_EQ(pad.typed(), std::to_string(answer / 10));
    EXPECT_EQ(pad.press(QuestionPad::kTick), Outcome::None) << "one digit is not an answer";
    pad.press(answer % 10);
    EXPECT_EQ(pad.typed(), std::to_string(answer)) << "the digits alone do not answer";
    EXPECT_EQ(pad.press(QuestionPad::kTick), Outcome::Passed);
    EXPECT_TRUE(pad.isOver());
}

TEST(QuestionPad, AWrongAnswerRestsTheKeysThenAsksAnotherAndTheThirdCloses) {
    QuestionPad pad(9);
    // Strikes add up across the questions of one round: the first two pause the pad, the third
    // closes it.
    for (int strike = 1; strike <= 2; ++strike) {
        EXPECT_EQ(typeOn(pad, wrongOf(pad)), Outcome::Wrong);
        EXPECT_EQ(pad.strikes(), strike);
        EXPECT_TRUE(pad.isPaused());
        // Resting keys take nothing, the right answer included.
        const int answer = answerOf(pad);
        EXPECT_EQ(typeOn(pad, 10 + answer % 90), Outcome::None);
        // 59 steps come to about 1.97 s, just short of the end of the pause; the 61 steps of
        // rest() then carry the clock past it.
        for (int i = 0; i < 59; ++i)
            pad.advance(1.0 / 30);
        EXPECT_TRUE(pad.isPaused()) << "the pause lasts " << QuestionPad::kPauseSeconds << " s";
        rest(pad);
        EXPECT_FALSE(pad.isPaused());
        EXPECT_EQ(pad.typed(), "");
    }
    EXPECT_EQ(typeOn(pad, wrongOf(pad)), Outcome::Closed);
    EXPECT_TRUE(pad.isOver());
    EXPECT_EQ(typeOn(pad, answerOf(pad)), Outcome::None) << "a closed question passes nothing";
}

TEST(QuestionPad, TakesTheDigitKeysBackspaceEnterAndTheBackKey) {
    // A new pad already holds a question, so no start() is needed before the first key.
    QuestionPad pad(3);
    const int answer = answerOf(pad);
    pad.key(tg::digitKey(answer / 10));
    // A stray digit for Backspace to remove: for 56 the text goes "5", "54", "5", "56".
    pad.key(tg::digitKey(4));
    pad.key(KeyCode::Backspace);
    pad.key(tg::digitKey(answer % 10));
    pad.key(KeyCode::Space); // nothing
    EXPECT_EQ(pad.typed(), std::to_string(answer));
    EXPECT_EQ(pad.key(KeyCode::Enter), Outcome::Passed);

    // The pass above ended the question, so a new one is started for the back key to close.
    pad.start();
    EXPECT_EQ(pad.key(KeyCode::Back), Outcome::Closed);
}

TEST(QuestionPad, ATapBesideTheCardOrOnCancelCloses) {
    const struct {
        const char* where;
        Vec2 point;
        Outcome outcome;
    } taps[] = {
        {"on the card between keys", {480, 296}, Outcome::None},
        {"on the card's title", {480, 560}, Outcome::None},
        {"left of the card", {100, 320}, Outcome::Closed},
        {"below the card", {480, 10}, Outcome::Closed},
        {"on cancel", QuestionPad::kCancelCentre, Outcome::Closed},
    };
    for (const auto& t : taps) {
        // A fresh pad for each tap, because a tap that closes the question would leave nothing for
        // the next row to test.
        QuestionPad pad(1);
        EXPECT_EQ(pad.tap(t.point), t.outcome) << t.where;
    }
    QuestionPad pad(1);
    pad.tap(QuestionPad::keyCentre(4));
    EXPECT_EQ(pad.typed(), "4") << "a key typed by a tap";
}

// A child's random taps on the question, until it closes or passes: one attempt. Each tap lands
// anywhere on the screen, as a child's do, and the clock runs a child's quick pace between them.
TEST(QuestionPad, AMonkeyOfRandomTapsPassesAtMostOnceInTenThousandAttempts) {
    // Fixed seeds for the taps and the questions make a run repeatable, so a failure can be
    // reproduced.
    std::mt19937 monkey(20240611);
    std::uniform_real_distribution<float> x(0, 960), y(0, 640);
    QuestionPad pad(77);
    constexpr int kAttempts = 200000;
    int passed = 0;
    long taps = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        pad.start();
        for (;;) {
            // Braces evaluate x before y, which keeps the sequence of taps well defined.
            const Outcome outcome = pad.tap({x(monkey), y(monkey)});
            ++taps;
            pad.advance(0.15);
            if (outcome == Outcome::Passed) ++passed;
            // An attempt ends by a pass or by closing, whether through a third wrong answer,
            // cancel or a tap beside the card.
            if (pad.isOver()) break;
        }
    }
    tg::logf(tg::LogLevel::Info, "monkey: %d passed of %d attempts (%ld taps)", passed, kAttempts, taps);
    // 200000 attempts allow at most 20 passes.
    EXPECT_LE(passed, kAttempts / 10000) << passed << " of " << kAttempts << " attempts passed";
}

class GrownUpsQuestionTest : public MainMenuFixture {};

TEST_F(GrownUpsQuestionTest, TakesEveryTouchAndKeyWhileUpAndPassesOnTheRightAnswer) {
    enterMenu();
    int passed = 0, closed = 0;
    ASSERT_NE(GrownUpsQuestion::ask([&] { ++passed; }, [&] { ++closed; }), nullptr);
    // The refused call leaves the first question and its callbacks in place: the back key below
    // still raises closed to 1.
    EXPECT_EQ(GrownUpsQuestion::ask([] {}), nullptr) << "one question at a time";
    tapAt(paths::play);
    // Gives a press that slipped through time to leave the menu; checked at once, the next line
    // could pass too early.
    h.stepSeconds(1);
    EXPECT_FALSE(leftMenu()) << "play, behind the card, is not pressed";
    // The back key cancels it, and its release does not open the menu's exit dialog.
    h.pressKey(KeyCode::Back);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(GrownUpsQuestion::showing(), nullptr);
    h.stepSeconds(1);
    EXPECT_FALSE(panel->isExitPopupOpen());

    GrownUpsQuestion::ask([&] { ++passed; }, [&] { ++closed; });
    const int answer = rightAnswer();
    h.pressKey(tg::digitKey(answer / 10));
    h.pressKey(tg::digitKey(answer % 10));
    h.pressKey(KeyCode::Enter);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(GrownUpsQuestion::showing(), nullptr);
    // The second lets a dialog opened by a leaked key appear before the check.
    h.stepSeconds(1);
    EXPECT_FALSE(panel->isExitPopupOpen());
}

TEST_F(GrownUpsQuestionTest, ThreeWrongAnswersCloseItWithNothingPassed) {
    enterMenu();
    int passed = 0, closed = 0;
    GrownUpsQuestion::ask([&] { ++passed; }, [&] { ++closed; });
    for (int strike = 0; strike < QuestionPad::kStrikes; ++strike) {
        ASSERT_NE(GrownUpsQuestion::showing(), nullptr) << "after " << strike << " wrong answers";
        typeAnswer(h, rightAnswer() == 99 ? 98 : 99);
        // The extra 0.1 s carries the clock clear of the pause; keys still resting would drop the
        // next answer and the strike with it.
        h.stepSeconds(QuestionPad::kPauseSeconds + 0.1);
    }
    EXPECT_EQ(GrownUpsQuestion::showing(), nullptr);
    EXPECT_EQ(passed, 0);
    // The closing callback runs once for the whole question, not once for each wrong answer.
    EXPECT_EQ(closed, 1);
}

TEST_F(GrownUpsQuestionTest, TheVideoStandInFinishesOnlyAtItsEndAndHoldsTheSoundMeanwhile) {
    enterMenu();
    int watched = 0;
    // Empties the log so that the counts below cover the video alone.
    h.clearSoundLog();
    ASSERT_NE(VideoStandIn::play([&] { ++watched; }), nullptr);
    EXPECT_EQ(VideoStandIn::play([&] { ++watched; }), nullptr) << "one video at a time";
    // Still one after two calls to play: the refused one does not pause the sound again.
    EXPECT_EQ(soundCount("pauseAll"), 1);
    const Vec2 done = VideoStandIn::kDoneCentre;
    // Neither the done button nor Enter or Back may end the video early; watched is still 0 after
    // all three.
    h.tap(done);
    h.pressKey(KeyCode::Enter);
    h.pressKey(KeyCode::Back);
    h.stepSeconds(VideoStandIn::kSeconds - 0.5);
    h.tap(done);
    EXPECT_EQ(watched, 0) << "not before the bar is full";
    tapAt(paths::play);
    EXPECT_FALSE(leftMenu()) << "the game below takes no touch";
    // 0.5 s was left, so this goes 0.1 s past the end and the same tap on done now counts.
    h.stepSeconds(0.6);
    h.tap(done);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(VideoStandIn::showing(), nullptr);
    EXPECT_EQ(soundCount("resumeAll"), 1);
    h.stepSeconds(1);
    EXPECT_FALSE(panel->isExitPopupOpen()) << "the back key during the video was the video's";
}
