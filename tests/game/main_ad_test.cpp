// The main menu's promotion panel: the privacy modal, the back key, the exit dialog and its
// "hideAd" rules, and the yes button.

#include "scenes/GrownUpsQuestion.h"
#include "tests/game/GrownUps.h"
#include "tests/game/MainMenuFixture.h"

using tg::Harness;
using tg::KeyCode;

namespace {

// One input of a scripted run. MainAdTest::press() turns it into a tap or a key event, and
// nameOf() labels it in the failure trace. Back and Backspace are separate keys that the sequences
// expect to act alike.
enum class Press { Privacy, Cross, Ok, Back, Backspace, Enter, No };

const char* nameOf(Press p) {
    switch (p) {
    case Press::Privacy:
        return "privacy";
    case Press::Cross:
        return "cross";
    case Press::Ok:
        return "ok";
    case Press::Back:
        return "back";
    case Press::Backspace:
        return "backspace";
    case Press::Enter:
        return "enter";
    case Press::No:
        return "no";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers can
    // warn when a new Press has no case.
    return "?";
}

// What the player sees once the press has settled (a second later).
struct Seen {
    bool modal;
    bool exitDialog;
    // The stored "isAdShowing" flag; a key that was never written counts as false.
    bool adShowing;
    // What gateOpen() returns. Of the three expected states below, only the dialog holds it shut.
    bool gate;
};

// The steps build on each other within one menu: each press starts from the state the previous one
// left, so reordering or dropping a step changes what the later ones should see.
struct Sequence {
    const char* name;
    std::vector<std::pair<Press, Seen>> steps;
};

constexpr Seen kIdle{false, false, false, true};
// The gate is open here even though the modal is up: the tap on the privacy button shuts it, but
// it opens again before the second of settling is over.
constexpr Seen kModal{true, false, true, true};
constexpr Seen kDialog{false, true, false, false};

} // namespace

class MainAdTest : public MainMenuFixture {
protected:
    // Sends the input and steps no time itself, so a caller that wants the settled state must step
    // the harness afterwards.
    void press(Press p) {
        switch (p) {
        case Press::Privacy:
            tapAt(paths::privacy);
            break;
        case Press::Cross:
            tapAt(paths::modalCross);
            break;
        case Press::Ok:
            tapAt(paths::modalOk);
            break;
        case Press::Back:
            h.pressKey(KeyCode::Back);
            break;
        case Press::Backspace:
            h.pressKey(KeyCode::Backspace);
            break;
        case Press::Enter:
            h.pressKey(KeyCode::Enter);
            break;
        case Press::No:
            tapAt(paths::no);
            break;
        }
    }
    // Uses EXPECT rather than ASSERT, so one wrong step reports all four values instead of
    // stopping at the first mismatch.
    void expectSeen(const Seen& want) {
        EXPECT_EQ(panel->isPrivacyModalOpen(), want.modal);
        EXPECT_EQ(panel->isExitPopupOpen(), want.exitDialog);
        EXPECT_EQ(store().getBool(keys::isAdShowing, false), want.adShowing);
        EXPECT_EQ(gateOpen(), want.gate);
    }
};

class MainAdSequenceTest : public MainAdTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(MainAdSequenceTest, EachPressSettlesAsThePlayerExpects) {
    enterMenu();
    h.stepSeconds(5); // past the panel's construction timer
    expectSeen(kIdle);
    int index = 0;
    for (const auto& [what, seen] : GetParam().steps) {
        // Numbers the steps from 1, so a failure in the second step of the first sequence reads
        // "2: back".
        SCOPED_TRACE(std::to_string(++index) + ": " + nameOf(what));
        press(what);
        h.stepSeconds(1);
        expectSeen(seen);
    }
}

// The modal's close path is spent once per panel, which decides what a back press does. In the
// first sequence back closes the modal and spends it, so the next back opens the dialog at once.
// After Cross or Ok it is still unspent, so the following back or backspace changes nothing. In
// the dialog-first sequence the second press spends it, and from then on back opens and closes the
// dialog directly.
INSTANTIATE_TEST_SUITE_P(
    Panel, MainAdSequenceTest,
    ::testing::Values(
        Sequence{
            "BackClosesTheOpenModalThenTogglesTheDialog",
            {{Press::Privacy, kModal}, {Press::Back, kIdle}, {Press::Back, kDialog}, {Press::Back, kIdle}}},
        // The modal closed by its own buttons: the first back still takes the modal's close
        // path (once per panel) and opens nothing.
        Sequence{
            "CrossThenBackOpensNothingTheFirstTime",
            {{Press::Privacy, kModal}, {Press::Cross, kIdle}, {Press::Back, kIdle}, {Press::Back, kDialog}}},
        Sequence{"OkClosesTheModal",
                 {{Press::Privacy, kModal}, {Press::Ok, kIdle}, {Press::Backspace, kIdle}}},
        // The dialog hides the privacy button, so the next back takes the close path once and
        // leaves the dialog up (and the menu behind it shut); the one after closes it.
        Sequence{"DialogFirstThenTheClosePathOnce",
                 {{Press::Back, kDialog},
                  {Press::Back, kDialog},
                  {Press::Backspace, kIdle},
                  {Press::Back, kDialog},
                  {Press::No, kIdle},
                  {Press::Back, kDialog}}},
        Sequence{"OtherKeysDoNothing",
                 {{Press::Enter, kIdle}, {Press::Privacy, kModal}, {Press::Enter, kModal}}}),
    CaseName{});

TEST_F(MainAdTest, PrivacyTapReachesTheMenuBehindAsBusy) {
    enterMenu();
    tapAt(paths::privacy);
    EXPECT_FALSE(gateOpen());
    EXPECT_TRUE(store().getBool(keys::isAdShowing, false));
    EXPECT_TRUE(menu->isBusy()) << "the menu saw the same touch and refused it";
    h.stepSeconds(0.5);
    // The gate is open again by now, so it cannot be what makes the tap on play fail below.
    EXPECT_TRUE(gateOpen());
    tapAt(paths::play);
    h.stepSeconds(1);
    EXPECT_FALSE(leftMenu()) << "the menu stays deaf while the modal covers it";
}

// The modal's underlined address leaves the game only once a grown-up has answered.
TEST_F(MainAdTest, TheFullPolicyAddressOpensThePolicyBehindTheQuestion) {
    enterMenu();
    tapAt(paths::privacy);
    h.stepSeconds(1);
    tapAt(paths::panelRoot + "modal/link");
    ASSERT_NE(GrownUpsQuestion::showing(), nullptr);
    // Checked between the tap and the answer, to show that the tap alone opens nothing.
    EXPECT_TRUE(h.openedUrls().empty());
    answerQuestion(h);
    // Compares the whole list, so an address opened twice would fail as well.
    EXPECT_EQ(h.openedUrls(), std::vector<std::string>{mainAd::kPolicyLink});
    EXPECT_TRUE(panel->isPrivacyModalOpen()) << "the card stays for when the grown-up comes back";
}

TEST_F(MainAdTest, DialogOpenedEarlyKeepsTheMenuShutPastTheConstructionTimer) {
    enterMenu();
    // Pressed before any time is stepped, so the construction timer runs out while the dialog is
    // already up. If the timer opened the gate regardless, the check after the five seconds would
    // fail.
    h.pressKey(KeyCode::Back);
    h.stepSeconds(5);
    EXPECT_TRUE(panel->isExitPopupOpen());
    EXPECT_FALSE(gateOpen());
    tapAt(paths::play);
    h.stepSeconds(1);
    EXPECT_FALSE(leftMenu());
    tapAt(paths::no); // the dialog's own buttons still answer
    h.stepSeconds(1);
    EXPECT_FALSE(panel->isExitPopupOpen());
    EXPECT_TRUE(gateOpen());
}

struct HideAdRule {
    const char* name;
    bool onMainBefore; // "isOnMain" when the menu was built
    bool onLoading;    // "isOnLoading" when the dialog closes
    Press close;
    // Counts only the messages sent by the closing press, because the log is cleared just before
    // it; the "hideAd" sent on opening is not included.
    int hideAds; // sent by the close
};

class MainAdHideAdTest : public MainAdTest, public ::testing::WithParamInterface<HideAdRule> {};

TEST_P(MainAdHideAdTest, ClosingTheDialog) {
    // Has to be stored before enterMenu(), since the rule depends on the value at the time the
    // menu is built.
    store().setBool(keys::isOnMain, GetParam().onMainBefore);
    enterMenu();
    h.stepSeconds(5);
    // Drops whatever was sent while the menu was being built, so the exact comparison after the
    // back press sees only the opening's messages.
    clearSent();
    h.pressKey(KeyCode::Back);
    EXPECT_EQ(sentMessages(), std::vector<std::string>{"hideAd"}) << "opening";
    h.pressKey(KeyCode::Back); // the privacy button is hidden now: this one takes the modal's close path
    EXPECT_TRUE(panel->isExitPopupOpen());
    h.stepSeconds(1);
    // Set only once the dialog is up, so the flag can affect the close but not the menu's building
    // or the dialog's opening.
    store().setBool(keys::isOnLoading, GetParam().onLoading);
    clearSent();
    press(GetParam().close);
    EXPECT_EQ(sentCount("hideAd"), GetParam().hideAds);
    EXPECT_FALSE(panel->isExitPopupOpen());
}

// No sends "hideAd" even with both flags off, while Back sends it only when one of them is set: 0
// with both off, 1 with either on.
INSTANTIATE_TEST_SUITE_P(Rules, MainAdHideAdTest,
                         ::testing::Values(HideAdRule{"NoAlwaysSends", false, false, Press::No, 1},
                                           HideAdRule{"BackFromAFreshMenuDoesNot", false, false, Press::Back,
                                                      0},
                                           HideAdRule{"BackWhenBuiltOnTheMenu", true, false, Press::Back, 1},
                                           HideAdRule{"BackWhileLoading", false, true, Press::Back, 1}),
                         CaseName{});

TEST_F(MainAdTest, YesEndsTheGame) {
    enterMenu();
    h.pressKey(KeyCode::Back);
    h.stepSeconds(1);
    // Shows that opening the dialog does not end the game by itself, so the check after the tap
    // can be put down to the yes button.
    EXPECT_FALSE(tg::Director::instance().hasEnded());
    tapAt(paths::yes);
    EXPECT_TRUE(tg::Director::instance().hasEnded());
}

// The dialog is never opened here, so this checks where its buttons rest from the start: a button
// overlapping the screen could be tapped while the dialog is closed.
TEST_F(MainAdTest, ClosedDialogButtonsLieOutOfReach) {
    enterMenu();
    const tg::Rect screen(0, 0, 960, 640);
    for (const std::string& button : {paths::yes, paths::no}) {
        const tg::Node* node = h.find(button);
        ASSERT_NE(node, nullptr) << button;
        const tg::Vec2 a = node->convertToWorldSpace({0, 0});
        const tg::Size s = node->getContentSize();
        const tg::Vec2 b = node->convertToWorldSpace({s.width, s.height});
        // The minimum and absolute value keep the box valid when a mirrored parent swaps the
        // corners: a = (1100, 50) and b = (1000, 10) give origin (1000, 10) and size 100 by 40,
        // which lies right of the 960-wide screen.
        const tg::Rect box(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
        EXPECT_FALSE(box.intersectsRect(screen)) << button << " at " << box.minX() << ", " << box.minY();
    }
}
