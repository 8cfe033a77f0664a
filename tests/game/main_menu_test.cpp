// The main menu: its intro timings, the touches it refuses, the title's guard, more-fun and play.

#include "tests/game/GrownUps.h"
#include "tests/game/MainMenuFixture.h"

#include "engine/system/UrlOpener.h"

using tg::Harness;

namespace {
// These are the starts of sound log lines. The log goes on with loop, pitch, pan and gain, so the
// trailing space ends the file name and leaves the settings open. The two welcome lines differ
// only in their folder.
constexpr const char* kWelcomeIntro = "playEffect sounds/welcome.mp3 ";
constexpr const char* kWelcomeTitle = "playEffect welcome.mp3 ";
constexpr const char* kSelection = "playEffect sounds/selection.mp3 ";
} // namespace

class MainMenuTest : public MainMenuFixture {};

TEST_F(MainMenuTest, EntryStartsTheMusicAndShowsTheMenuUnsqueezedWithoutBanner) {
    store().setBool(keys::scaleY, true); // a banner height is known already
    store().setInt(keys::adData, 100);
    enterMenu();
    EXPECT_EQ(soundCount("playBackgroundMusic bg.mp3 loop=1"), 1);
    // A height of 100 is stored, so a scale of 1 shows that the menu does not apply it.
    EXPECT_FLOAT_EQ(menu->getScaleY(), 1);
    EXPECT_TRUE(store().getBool(keys::bannerAllowed));
    EXPECT_TRUE(store().getBool(keys::isOnMain));
    // The default of true makes a missing key fail: the entry must have written false itself.
    EXPECT_FALSE(store().getBool(keys::isAdShowing, true));
    EXPECT_EQ(sentMessages(), std::vector<std::string>{"hideAd"});
    EXPECT_TRUE(gateOpen()) << "the panel takes input at once";
}

TEST_F(MainMenuTest, IntroSpeaksAfterOneSecondAndLetsTheTitleSoundAfterTheButtonsSettle) {
    enterMenu();
    struct Mark {
        const char* what;
        double at; // seconds after the entry transition
        std::function<bool()> reached;
    };
    // Kept in time order, since each search starts where the last one ended. The title is due at
    // 1.0 + 0.4 + 1.66 = 3.06 seconds.
    const Mark marks[] = {
        {"welcome line", 1.0, [&] { return soundCount(kWelcomeIntro) == 1; }},
        {"title ready", 1.0 + 0.4 + 1.66, [&] { return menu->isTitleReady(); }},
    };
    int elapsed = 0;
    for (const Mark& mark : marks) {
        const int took = framesUntil(mark.reached, Harness::framesFor(5));
        ASSERT_GE(took, 0) << mark.what << " never happened";
        // The frames add up, so the second mark is also measured from the entry; a negative count
        // means the mark was not reached within five seconds.
        elapsed += took;
        EXPECT_NEAR(elapsed, Harness::framesFor(mark.at), 1) << mark.what;
    }
}

// The two flags as stored just before the touches. Each case sets only one of them to its refusing
// value, so each reason must be enough alone.
struct Refusal {
    const char* name;
    bool adShowing;
    bool gate;
};

class MainMenuRefusalTest : public MainMenuFixture, public ::testing::WithParamInterface<Refusal> {};

TEST_P(MainMenuRefusalTest, RefusesEveryTouch) {
    enterMenu();
    // Written after the entry, because entering the menu clears the panel flag and opens the gate
    // itself.
    store().setBool(keys::isAdShowing, GetParam().adShowing);
    store().setBool(keys::touchState, GetParam().gate);
    h.clearSoundLog();
    tapAt(paths::moreFun);
    tapAt(paths::play);
    h.stepSeconds(1);
    EXPECT_FALSE(leftMenu());
    EXPECT_FALSE(tg::Director::instance().isInTransition());
    EXPECT_TRUE(h.openedUrls().empty());
    EXPECT_EQ(soundCount(kSelection), 0);
    // Busy follows the panel flag alone: a shut gate refuses touches without making the menu busy.
    EXPECT_EQ(menu->isBusy(), GetParam().adShowing);
}

INSTANTIATE_TEST_SUITE_P(WhileBusy, MainMenuRefusalTest,
                         ::testing::Values(Refusal{"PanelCoversTheMenu", true, true},
                                           Refusal{"GateShut", false, false}),
                         CaseName{});

TEST_F(MainMenuTest, TitleTappedTwiceWithinASecondSoundsOnce) {
    enterMenu();
    ASSERT_GE(framesUntil([&] { return menu->isTitleReady(); }, Harness::framesFor(5)), 0);
    tapAt(paths::title);
    // The second tap falls inside the one-second guard. The third comes about 1.1 seconds after
    // the first but only 0.6 after the second, so a refused tap must not start the guard again.
    h.stepSeconds(0.5);
    tapAt(paths::title);
    EXPECT_EQ(soundCount(kWelcomeTitle), 1);
    h.stepSeconds(0.6); // past the guard
    tapAt(paths::title);
    EXPECT_EQ(soundCount(kWelcomeTitle), 2);
}

TEST_F(MainMenuTest, TitleIsSilentDuringTheIntro) {
    enterMenu();
    // Two seconds lies between the welcome line (1.0) and the moment the title becomes ready
    // (3.06).
    h.stepSeconds(2);
    tapAt(paths::title);
    EXPECT_EQ(soundCount(kWelcomeTitle), 0);
}

TEST_F(MainMenuTest, PlayDuringTheIntroLeavesForTheSelectionAtOnce) {
    enterMenu();
    // The entry has already sent hideAd and started the music; both logs are emptied so that the
    // indexes below count from the press on play.
    clearSent();
    h.clearSoundLog();
    // Taken before the tap, so that the listener count below is asked of the menu's scene whatever
    // the director runs during the fade.
    tg::Scene* leaving = tg::Director::instance().getRunningScene();
    tapAt(paths::play);
    EXPECT_TRUE(tg::Director::instance().isInTransition());
    EXPECT_EQ(tg::Director::instance().getEventDispatcher().listenerCountUnder(leaving), 0u)
        << "nothing may reach the menu during the fade";
    EXPECT_FALSE(store().getBool(keys::isOnMain, true));
    EXPECT_FALSE(store().getBool(keys::firstLoad, true));
    // The banner request (its height is not known yet), then the banner and the interstitial;
    // whatever building the selection sends comes after.
    const auto sent = sentMessages();
    // Must stop the test here when it fails, as the next check reads three elements from the
    // start.
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 3),
              (std::vector<std::string>{"loadAdMobBanner", "showAd", "requestAdMobInterstitial"}));
    const auto& sounds = h.soundLog();
    ASSERT_GE(sounds.size(), 4u);
    EXPECT_EQ(sounds[0], "stopAllEffects");
    EXPECT_TRUE(sounds[1].starts_with(kSelection)) << sounds[1];
    EXPECT_EQ(sounds[2], "stopAllEffects");
    EXPECT_TRUE(sounds[3].starts_with(kSelection)) << sounds[3];
    EXPECT_EQ(soundCount(kWelcomeIntro), 0) << "the intro stops with the menu";
    h.stepSeconds(tg::Director::kTransitionDuration + 0.1);
    EXPECT_TRUE(leftMenu());
    // Together with the fade this runs well past the one-second mark, where a welcome line still
    // scheduled would sound.
    h.stepSeconds(2);
    EXPECT_EQ(soundCount(kWelcomeIntro), 0);
}

struct MoreFunCase {
    const char* name;
    bool overPlay; // the more-fun button moved onto the play button
};

class MainMenuMoreFunTest : public MainMenuFixture, public ::testing::WithParamInterface<MoreFunCase> {};

// The store link waits behind the grown-ups' question; a press that also hits play leaves the
// menu, and the question with it.
TEST_P(MainMenuMoreFunTest, AsksForTheStoreLinkAndLeavesOnlyWhenPlayIsHitToo) {
    enterMenu();
    // Puts both buttons under one point, so that the single tap below hits the two of them.
    if (GetParam().overPlay) h.find(paths::moreFun)->setPosition(h.find(paths::play)->getPosition());
    h.clearSoundLog();
    tapAt(paths::moreFun);
    EXPECT_EQ(h.soundLog().at(0), "stopAllEffects");
    EXPECT_TRUE(h.soundLog().at(1).starts_with(kSelection));
    EXPECT_EQ(tg::Director::instance().isInTransition(), GetParam().overPlay);
    EXPECT_TRUE(h.openedUrls().empty());
    // Time for the question to come up or, with play hit as well, for the menu to go; no question
    // may be left showing then.
    h.stepSeconds(1);
    EXPECT_EQ(GrownUpsQuestion::showing() != nullptr, !GetParam().overPlay);
    if (!GetParam().overPlay) {
        // Only the answer opens the link, and exactly once: the list was still empty after the
        // press.
        answerQuestion(h);
        EXPECT_EQ(h.openedUrls(), std::vector<std::string>{MainMenu::kStoreLink});
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, MainMenuMoreFunTest,
                         ::testing::Values(MoreFunCase{"AloneInItsBox", false},
                                           MoreFunCase{"InsidePlayToo", true}),
                         CaseName{});
