// The level-end popup: the celebration's timings, the rewards dealt, the buttons' routing and
// "cLevel", the stage's missing next button, and the buttons on a banner-squeezed level.
#include "common/SettingsKeys.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/storage/SettingsStore.h"
#include "levels/dressup/GamePlayScenceDressUp.h"
#include "levels/eating/GamePlaySceneEating.h"
#include "levels/makeup/GamePlayScenceMakeUp.h"
#include "levels/photoshoot/GamePlayScenePhotoShot.h"
#include "levels/spa/GamePlaySceneSpa.h"
#include "levels/stage/GamePlaySceneStage.h"
#include "scenes/BreakReminder.h"
#include "scenes/GamePlaySceneSelection.h"
#include "scenes/GrownUpsQuestion.h"
#include "scenes/LevelUp.h"
#include "tests/game/GameHarness.h"
#include "tests/game/GrownUps.h"
#include "tests/game/Lookups.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace tg;

namespace {

// Tests that need working buttons step this long after showLevelEnd. One frame less still finds
// them closed, which TouchesDuringTheCelebrationAreIgnoredSilently relies on.
constexpr double kCelebration = 15.66; // seconds until the buttons answer

// popupFor has to come first in a test: part, tapButton and celebrate all go through the popup
// pointer it sets. The usual order is popupFor, celebrate, tapButton, then sceneAfterTap.
struct LevelUpTest : ::testing::Test {
    // A stand-in level layer in a running scene, with the popup of level n over it (not yet
    // celebrating).
    LevelUp* popupFor(int n, float ownerScaleY = 1) {
        Scene* scene = Scene::create();
        owner = Layer::create();
        scene->addChild(owner);
        h.run(scene);
        // With the anchor in the lower left corner the squeeze keeps the bottom edge in place and
        // pulls the rest down: at 0.8 a height of 500 in the layer is drawn at 400.
        if (ownerScaleY != 1) {
            owner->setAnchorPoint({0, 0});
            owner->setScaleY(ownerScaleY);
        }
        popup = LevelUp::createLevelUp(nullptr, owner, n);
        owner->addChild(popup, 20);
        return popup;
    }
    // A node of the popup's scene file, by path.
    Node* part(const std::string& path) { return SceneLoader::find(popup->getChildren().front(), path); }
    void tapButton(const std::string& name) { h.tap(worldCentre(part(name))); }
    void celebrate() {
        popup->showLevelEnd();
        h.stepSeconds(kCelebration);
    }
    // The scene the director shows after the fade has started (the new one is entered at once).
    Node* sceneAfterTap() {
        // The tap asks for the new scene, but the director shows it a frame later; without this
        // step the old scene would be returned.
        h.stepFrames(1);
        Scene* scene = Director::instance().getRunningScene();
        // An empty or absent scene gives null, so the caller's dynamic_cast yields null too and
        // its expectation fails instead of crashing.
        return scene && !scene->getChildren().empty() ? scene->getChildren().front() : nullptr;
    }

    // The log keeps growing through the test, so a count of 1 means once since the start, not once
    // since the last check.
    int sounds(const std::string& text) const { return countContaining(h.soundLog(), text); }

    GameHarness h;
    // Both are plain pointers into the scene tree and keep nothing alive. After Director::reset
    // they must not be used until popupFor has set them again.
    Layer* owner = nullptr;
    LevelUp* popup = nullptr;
};

// The item number k of a reward picture ".../Item_k.png" or ".../bItem_k.png"; -1 if none.
int itemOf(Node* node, const std::string& prefix) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite || !sprite->getTexture()) return -1;
    std::smatch m;
    // The match results point into this string, so it has to be a named local that is still alive
    // when m[1] is read.
    const std::string path = sprite->getTexture()->getPath();
    // The folder's slash right before the prefix keeps the two kinds apart:
    // "scenes/reward/bItem_3.png" gives 3 for "bItem" but -1 for "Item". The single digit also
    // means stoi cannot fail.
    if (!std::regex_search(path, m, std::regex("scenes/reward/" + prefix + "_([0-7])\\.png$"))) return -1;
    return std::stoi(m[1]);
}

TEST_F(LevelUpTest, TheCelebrationRunsOnItsTableAndTheButtonsAnswerAfter15_66s) {
    popupFor(2)->showLevelEnd();
    EXPECT_EQ(sounds("sounds/completion.mp3"), 1);
    auto* stars = dynamic_cast<ParticleSystem*>(part("fallenStar"));
    ASSERT_NE(stars, nullptr);
    EXPECT_FALSE(stars->isActive());

    // Each condition is called twice, a frame early and on its frame, so it may look but not
    // change anything.
    struct Beat {
        double at; // seconds after showLevelEnd
        std::function<bool()> happened;
        const char* what;
    } beats[] = {
        {9.16, [&] { return sounds("sounds/coins.mp3") == 1; }, "coins"},
        {13.66, [&] { return sounds("sounds/congratulation.mp3") == 1 && stars->isActive(); },
         "congratulation and falling stars"},
        {kCelebration, [&] { return popup->isTouchEnabled(); }, "buttons answer"},
    };
    // Frames stepped since showLevelEnd. With the last beat at frame 40 and the next due at 100,
    // the loop steps 59, expects nothing yet, then steps one more. The beats must therefore stay
    // in ascending order, at least a frame apart.
    int frame = 0;
    for (const Beat& beat : beats) {
        const int due = Harness::framesFor(beat.at);
        h.stepFrames(due - 1 - frame);
        EXPECT_FALSE(beat.happened()) << beat.what << " one frame early";
        h.stepFrames(1);
        frame = due;
        EXPECT_TRUE(beat.happened()) << beat.what << " at frame " << due;
    }
}

TEST_F(LevelUpTest, TouchesDuringTheCelebrationAreIgnoredSilently) {
    popupFor(2)->showLevelEnd();
    h.stepFrames(Harness::framesFor(kCelebration) - 1);
    tapButton("replay");
    tapButton("home");
    EXPECT_EQ(sounds("sounds/selection.mp3"), 0);
    // This frame completes the celebration and also gives a wrongly accepted tap the time to start
    // its transition.
    h.stepFrames(1);
    EXPECT_FALSE(Director::instance().isInTransition());
    // Replay would have recorded 2 here. Home records nothing, so for that button the transition
    // check above is the one that counts.
    EXPECT_FALSE(h.settings().hasKey(keys::cLevel));
    // Once it is over every touch clicks, button or not.
    h.tap({480, 630});
    EXPECT_EQ(sounds("sounds/selection.mp3"), 1);
    EXPECT_FALSE(Director::instance().isInTransition());
}

TEST_F(LevelUpTest, EightDifferentRewardsAndTheBigOneRepeatsSlotZero) {
    std::set<std::vector<int>> deals;
    for (long seed : {1L, 7L, 42L, 2024L}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Seeding comes before popupFor because the rewards are dealt while the popup is built;
        // showLevelEnd is not called in this test.
        seedRandom(seed);
        LevelUp* p = popupFor(4);
        std::vector<int> deal;
        for (int i = 0; i < LevelUp::kRewards; ++i)
            deal.push_back(itemOf(part("bg/circle/item_" + std::to_string(i)), "Item"));
        deals.insert(deal);
        // Eight slots that make up the full set of eight numbers leave no room for a duplicate,
        // nor for the -1 of a missing picture.
        EXPECT_EQ(std::set<int>(deal.begin(), deal.end()), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(itemOf(part("rItem"), "bItem"), itemOf(part("bg/circle/item_0"), "Item"));
        EXPECT_EQ(p->generateN(), -1) << "all eight are dealt";
        EXPECT_FALSE(p->getCaptureBtn()->isVisible());
        Director::instance().reset();
    }
    // The scene file shows the items in order 0..7 before the deal: the deal must change that.
    deals.insert({0, 1, 2, 3, 4, 5, 6, 7});
    // Four deals and the file's order make at most five entries, so one coincidence is tolerated.
    // A popup that never dealt would leave one entry, and a deal that ignored the seed two.
    EXPECT_GE(deals.size(), 4u) << "the order follows the random source";
}

// Not a LevelUpTest, because the fixture's harness would last for all the cases and carry cLevel
// from one to the next.
TEST(LevelUpRouting, ButtonsRouteByLevelNumberAndRecordIt) {
    struct Case {
        int level;
        const char* button;
        int cLevel; // -1: not written
        std::function<bool(Node*)> opened;
        const char* what;
    } cases[] = {
        {2, "replay", 2, [](Node* n) { return dynamic_cast<GamePlaySceneSpa*>(n) != nullptr; }, "spa again"},
        {2, "next_btn", 3, [](Node* n) { return dynamic_cast<GamePlayScenceMakeUp*>(n) != nullptr; },
         "make-up"},
        {4, "next_btn", 5, [](Node* n) { return dynamic_cast<GamePlaySceneEating*>(n) != nullptr; },
         "eating"},
        {4, "home", -1, [](Node* n) { return dynamic_cast<GamePlaySceneSelection*>(n) != nullptr; },
         "the map"},
        {6, "replay", 6, [](Node* n) { return dynamic_cast<GamePlaySceneStage*>(n) != nullptr; },
         "stage again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " of level " + std::to_string(c.level));
        GameHarness h; // each case starts from a fresh store
        Scene* scene = Scene::create();
        Layer* level = Layer::create();
        scene->addChild(level);
        h.run(scene);
        LevelUp* p = LevelUp::createLevelUp(nullptr, level, c.level);
        level->addChild(p, 20);
        p->showLevelEnd();
        h.stepSeconds(kCelebration);
        h.tap(worldCentre(SceneLoader::find(p->getChildren().front(), c.button)));
        // The number is already stored when the tap returns, while the scene needs the frame
        // below. The default of -1 stands for a key that was not written, as with home.
        EXPECT_EQ(h.settings().getInt(keys::cLevel, -1), c.cLevel);
        h.stepFrames(1);
        EXPECT_TRUE(c.opened(runningLayer<Node>())) << "expected " << c.what;
    }
}

TEST_F(LevelUpTest, TheStageHasNoNextButtonButHomeAndReplayWork) {
    LevelUp* p = popupFor(6);
    p->removenextbutton();
    Node* next = part("next_btn");
    EXPECT_FALSE(next->isVisible());
    EXPECT_EQ(next->getScaleX(), 0.0f);
    auto* badge = dynamic_cast<Sprite*>(part("round/Text"));
    ASSERT_NE(badge, nullptr);
    EXPECT_NE(badge->getTexture()->getPath().find("reward/texyt2.png"), std::string::npos);

    // The celebration runs after the removal, so the taps below also show that it does not bring
    // the button back.
    celebrate();
    // Where the next button would be drawn nothing answers (but the touch still clicks).
    Node* parent = next->getParent();
    // The button's own scale is zero, so its place is taken from its position in the parent's
    // space, which that scale does not affect.
    const Vec2 nextSpot = parent->convertToWorldSpace(next->getPosition());
    h.tap(nextSpot);
    EXPECT_EQ(sounds("sounds/selection.mp3"), 1);
    h.stepFrames(1);
    EXPECT_FALSE(Director::instance().isInTransition());
    EXPECT_FALSE(h.settings().hasKey(keys::cLevel));

    tapButton("home");
    EXPECT_NE(dynamic_cast<GamePlaySceneSelection*>(sceneAfterTap()), nullptr);
}

// The router is called directly, without a celebration. Of the numbers that open nothing, 10 is
// recorded as 0 and the others as they are.
TEST_F(LevelUpTest, TheRouterRecordsEveryNumberAndOpensOnlyLevelsOneToSix) {
    LevelUp* p = popupFor(2);
    struct Case {
        int n;
        int recorded;
    } cases[] = {{10, 0}, {7, 7}, {0, 0}, {-3, -3}, {11, 11}};
    for (const Case& c : cases) {
        // 99 is none of the expected values, so a call that wrote nothing, or a value left by the
        // previous case, would show.
        h.settings().setInt(keys::cLevel, 99);
        p->runSceneNumber(c.n);
        EXPECT_EQ(h.settings().getInt(keys::cLevel, 99), c.recorded) << "n = " << c.n;
        h.stepFrames(1);
        EXPECT_FALSE(Director::instance().isInTransition()) << "n = " << c.n << " opens nothing";
        EXPECT_EQ(runningLayer<Layer>(), owner);
    }
    // The same popup still opens a level after five refused numbers.
    p->runSceneNumber(1);
    EXPECT_EQ(h.settings().getInt(keys::cLevel, 0), 1);
    EXPECT_NE(dynamic_cast<GamePlayScenceDressUp*>(sceneAfterTap()), nullptr);
}

TEST_F(LevelUpTest, ButtonsAnswerWhereTheyAreDrawnOnASqueezedLevel) {
    popupFor(2, 0.8f); // a banner takes the top fifth
    celebrate();
    // Near the bottom edge of the drawn button, below where its unsqueezed box would be.
    Node* replay = part("replay");
    // One unit above the button's lower edge in its own coordinates, converted through the owner's
    // squeeze. An edge at height 100 in the owner is drawn at 80, so a hit test that ignored the
    // squeeze would miss this point.
    const Vec2 drawn = replay->convertToWorldSpace({replay->getContentSize().width / 2, 1});
    ASSERT_FALSE(replay->getBoundingBox().containsPoint(drawn))
        << "the squeeze must move the button off its unsqueezed box for this test to mean anything";
    h.tap(drawn);
    EXPECT_EQ(h.settings().getInt(keys::cLevel, -1), 2);
    EXPECT_NE(dynamic_cast<GamePlaySceneSpa*>(sceneAfterTap()), nullptr);
}

// The break reminder on a fake clock: a level end before its minutes shows no card, the first
// one after shows it; the card takes every touch until a grown-up answers behind its gear, and
// the minutes count again from then.
TEST_F(LevelUpTest, TheBreakCardComesAtTheFirstLevelEndPastTheRemindersMinutes) {
    double now = 0;
    BreakReminder::setClock([&] { return now; });
    h.settings().setInt(keys::breakMinutes, 15);
    popupFor(2);
    now = 15 * 60 - 1;
    popup->showLevelEnd();
    EXPECT_EQ(BreakReminder::showing(), nullptr) << "a second early";
    now += 1;
    popup->showLevelEnd();
    ASSERT_NE(BreakReminder::showing(), nullptr);
    h.stepSeconds(kCelebration);
    tapButton("home");
    EXPECT_EQ(dynamic_cast<GamePlaySceneSelection*>(sceneAfterTap()), nullptr)
        << "home, under the card, is not pressed";
    EXPECT_NE(BreakReminder::showing(), nullptr);
    h.tap(BreakReminder::kGearCentre);
    answerQuestion(h);
    EXPECT_EQ(BreakReminder::showing(), nullptr);
    now += 60;
    popup->showLevelEnd();
    EXPECT_EQ(BreakReminder::showing(), nullptr) << "the minutes count again";

    h.settings().setInt(keys::breakMinutes, 0);
    now += 61 * 60;
    popup->showLevelEnd();
    EXPECT_EQ(BreakReminder::showing(), nullptr) << "off: never";
    BreakReminder::setClock({});
}

} // namespace
