// The eating level: the column of food, dragging and dropping, the meal scripts with their
// timings, the day changes, the last food, and the locked next button, through the touch path on
// the generated assets.
#include "common/SettingsKeys.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/storage/SettingsStore.h"
#include "levels/eating/GamePlaySceneEating.h"
#include "levels/stage/GamePlaySceneStage.h"
#include "scenes/GamePlaySceneSelection.h"
#include "scenes/MainMenu.h"
#include "tests/game/LevelTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

using namespace tg;

namespace {

const Vec2 kHomes[] = {{56.87f, 380.71f}, {55.49f, 246.54f}, {58.18f, 115.70f},
                       {55.24f, 385.29f}, {55.98f, 251.04f}, {55.44f, 116.02f},
                       {54.72f, 382.18f}, {57.56f, 246.40f}, {56.44f, 114.17f}};
const int kRestFrames[] = {120, 180, 240, 390, 450, 510, 670, 730, 790};
const Vec2 kForward{210, 550};
constexpr const char* kHand = "Girl/MainBone/BodyUpperBone/leftArmBone1/leftArmBone2/leftArmBone3/meat_193";
constexpr const char* kDish = "Girl/TableBone/item0";

// A sound heard at a frame.
struct Heard {
    int frame;
    std::string line;
};

struct EatingTest : LevelTest {
    EatingTest() : LevelTest("") {}
    GamePlaySceneEating* level = nullptr;
    Node* root = nullptr;

    void SetUp() override { enter(); }
    void enter() {
        h.run(GamePlaySceneEating::createScene());
        level = runningLayer<GamePlaySceneEating>();
        ASSERT_NE(level, nullptr);
        root = level->getChildByName("Eating");
        ASSERT_NE(root, nullptr);
    }
    Node* part(const std::string& path) const {
        Node* n = SceneLoader::resolvePath(root, path);
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
    Node* food(int i) const { return part("ButtonBg/btn" + std::to_string(i)); }
    // Where a node is on the screen, in design units: what a finger touches.
    Vec2 onScreen(const Node* node) const { return worldCentre(node); }
    Vec2 mouth() const { return onScreen(part("dummyitem")); }
    ParticleSystem* effect(const std::string& file) const { return effectOf(level, file); }
    bool shows(const std::string& path, const std::string& picture) const {
        auto* sprite = dynamic_cast<Sprite*>(part(path));
        return sprite && sprite->getTexture() == TextureCache::instance().getTextureForKey(picture);
    }

    // Steps frames, noting each new sound with the frame it came in (counted from 1).
    std::vector<Heard> listen(int frames) {
        std::vector<Heard> heard;
        std::size_t seen = h.soundLog().size();
        for (int f = 1; f <= frames; ++f) {
            h.stepFrames(1);
            for (; seen < h.soundLog().size(); ++seen)
                heard.push_back({f, h.soundLog()[seen]});
        }
        return heard;
    }
    // The frame the first sound starting with prefix came in, or -1.
    static int when(const std::vector<Heard>& heard, const std::string& prefix) {
        for (const Heard& e : heard)
            if (e.line.rfind(prefix, 0) == 0) return e.frame;
        return -1;
    }

    // Waits for food i to be offered and drags it onto her mouth; the finger stays down.
    void drop(int i) {
        ASSERT_GE(stepUntil([&] { return level->isItemEnabled(i); }), 0)
            << "food " << i << " is never offered";
        h.touchDown(onScreen(food(i)));
        h.touchMove(mouth());
    }
    void feed(int i) {
        drop(i);
        h.touchUp(mouth());
    }
};

TEST_F(EatingTest, TheOpeningOffersTheFirstFoodAfterTheMenuAndTheColumn) {
    // The entry ends as the scene starts, so the harness's first frame is already the opening's.
    EXPECT_EQ(h.soundLog().back().rfind("playEffect sounds/eatingstart.mp3", 0), 0u);
    const std::vector<Heard> heard = listen(Harness::framesFor(3));
    EXPECT_EQ(1 + when(heard, "playEffect sounds/1st-day-diet.mp3"), Harness::framesFor(3));
    const int offered = stepUntil([&] { return level->isItemEnabled(0); });
    EXPECT_EQ(1 + Harness::framesFor(3) + offered, Harness::framesFor(3 + 2 + 3 + 1.3333));
    // The column lies at the scene's origin, so the homes are places on the screen too.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(food(i)->getPosition(), kHomes[i]) << "food " << i;
        EXPECT_NEAR(onScreen(food(i)).x, kHomes[i].x, 0.01f);
        EXPECT_NEAR(onScreen(food(i)).y, kHomes[i].y, 0.01f);
    }
    for (int i = 1; i < GamePlaySceneEating::kItems; ++i)
        EXPECT_FALSE(level->isItemEnabled(i));
    EXPECT_TRUE(level->getButtonTimeline()->isPlaying()) << "the hint on food 0";
}

TEST_F(EatingTest, OnlyTheOfferedFoodCanBePickedUpAndEveryTouchBursts) {
    stepUntil([&] { return level->isItemEnabled(0); });
    ParticleSystem* sparkle = effect("particles/tinyExp.plist");
    ASSERT_NE(sparkle, nullptr);
    h.touchDown(onScreen(food(1)));
    EXPECT_FALSE(level->isItemDragging(1));
    EXPECT_TRUE(sparkle->isActive());
    EXPECT_EQ(sparkle->getPosition(), onScreen(food(1))) << "the burst is under the finger";
    EXPECT_FALSE(part("circle")->isVisible());
    h.touchMove(mouth());
    h.touchUp(mouth());
    EXPECT_TRUE(food(1)->isVisible()) << "a food not on offer is never eaten";

    h.touchDown(onScreen(food(0)));
    EXPECT_TRUE(level->isItemDragging(0));
    EXPECT_TRUE(part("circle")->isVisible()) << "the ring shows where she eats";
    EXPECT_FALSE(level->getButtonTimeline()->isPlaying());
    EXPECT_EQ(level->getButtonTimeline()->getCurrentFrame(), kRestFrames[0]);
}

// Lifting the finger outside her, or the touch being cancelled, sends the food home; its hint
// comes back 0.5 s later and it can be picked up again.
TEST_F(EatingTest, AFoodDroppedElsewhereGoesHomeAndItsHintReturnsHalfASecondLater) {
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "released");
        stepUntil([&] { return level->isItemEnabled(0); });
        h.touchDown(onScreen(food(0)));
        h.touchMove({300, 300});
        EXPECT_EQ(food(0)->getPosition(), Vec2(300, 300));
        cancel ? h.touchCancel({300, 300}) : h.touchUp({300, 300});
        EXPECT_EQ(food(0)->getPosition(), kHomes[0]);
        EXPECT_FALSE(part("circle")->isVisible());
        EXPECT_TRUE(level->isItemEnabled(0));
        const int back = stepUntil([&] { return level->getButtonTimeline()->isPlaying(); }, 2);
        EXPECT_EQ(back, Harness::framesFor(0.5));
        const AnimationInfo* hint = level->getButtonTimeline()->getAnimationInfo("btnAni0");
        ASSERT_NE(hint, nullptr);
        EXPECT_GE(level->getButtonTimeline()->getCurrentFrame(), hint->startIndex);
        EXPECT_LE(level->getButtonTimeline()->getCurrentFrame(), hint->endIndex);
    }
}

TEST_F(EatingTest, AFoodIsEatenTheMomentItsBoxMeetsHerMouth) {
    stepUntil([&] { return level->isItemEnabled(0); });
    const Rect target = part("dummyitem")->getBoundingBox();
    const float reach = target.size.width / 2 + food(0)->getBoundingBox().size.width / 2;
    h.touchDown(onScreen(food(0)));
    h.touchMove({mouth().x - reach - 2, mouth().y});
    EXPECT_TRUE(food(0)->isVisible()) << "just short of her";
    h.clearSoundLog();
    h.touchMove({mouth().x - reach + 2, mouth().y});
    EXPECT_FALSE(food(0)->isVisible());
    EXPECT_FALSE(level->isItemEnabled(0));
    EXPECT_FALSE(level->isItemDragging(0));
    EXPECT_FALSE(part("circle")->isVisible());
    ASSERT_FALSE(h.soundLog().empty());
    EXPECT_EQ(h.soundLog().back().rfind("playEffect sounds/item-dragged.mp3", 0), 0u);
    h.touchUp(mouth());
    EXPECT_FALSE(food(0)->isVisible()) << "an eaten food never comes back";
    EXPECT_FALSE(level->isItemEnabled(0));
}

// The whole level, fed in order: from each drop to the next offer, its script's length; the
// sounds of each script at their times; the dish and hand pictures of days two and three; the
// calendar turning only at the day changes.
TEST_F(EatingTest, NineFoodsInThreeDaysWithTheirScriptsOnTime) {
    seedRandom(5);
    struct Meal {
        double toNext;                                      // seconds from the drop to the next offer
        std::vector<std::pair<double, std::string>> sounds; // seconds from the drop
        const char* calendarAfter;
    };
    const std::vector<std::pair<double, std::string>> ordinary = {
        {0, "playEffect sounds/item-dragged.mp3"},
        {2.333, "playEffect sounds/girleatingsound.mp3"},
        {6.333, "playEffect sounds/EatingExp/"}};
    const Meal meals[] = {
        {8.333, ordinary, "Eatingitem/calendar1.png"},
        {8.333, ordinary, "Eatingitem/calendar1.png"},
        {25.1663,
         {{0, "playEffect sounds/item-dragged.mp3"},
          {2.333, "playEffect sounds/girldrink.mp3 loop=1"},
          {4.833, "stopAllEffects"},
          {6.833, "playEffect sounds/EatingExp/"},
          {16.833, "playEffect sounds/completion.mp3"},
          {18.833, "playEffect sounds/2nd day diet-plan.mp3"}},
         "Eatingitem/calendar2.png"},
        {8.333, ordinary, "Eatingitem/calendar2.png"},
        {8.333, ordinary, "Eatingitem/calendar2.png"},
        {24.6663,
         {{0, "playEffect sounds/item-dragged.mp3"},
          {2.333, "playEffect sounds/girleatingsound.mp3"},
          {6.333, "playEffect sounds/EatingExp/"},
          {16.333, "playEffect sounds/completion.mp3"},
          {18.333, "playEffect sounds/3rd-day-diet-plan.mp3"}},
         "Eatingitem/calendar3.png"},
        {8.333, ordinary, "Eatingitem/calendar3.png"},
        {8.333, ordinary, "Eatingitem/calendar3.png"},
        {0, ordinary, "Eatingitem/calendar3.png"},
    };
    const std::string calendar1 = dynamic_cast<Sprite*>(part("calendar1"))->getTexture()->getPath();
    for (int i = 0; i < GamePlaySceneEating::kItems; ++i) {
        SCOPED_TRACE("food " + std::to_string(i));
        drop(i);
        if (i >= 3) {
            const std::string dish = "Eatingitem/" + std::to_string(i - 2) + ".png";
            EXPECT_TRUE(shows(kHand, dish));
            EXPECT_TRUE(shows(kDish, dish));
        }
        h.touchUp(mouth());
        const Meal& meal = meals[i];
        const std::vector<Heard> heard = listen(Harness::framesFor(i == 8 ? 10 : meal.toNext - 0.1));
        // The offer: not a frame before its time.
        if (i < 8) {
            EXPECT_FALSE(level->isItemEnabled(i + 1));
            const int rest = stepUntil([&] { return level->isItemEnabled(i + 1); }, 1);
            EXPECT_EQ(Harness::framesFor(meal.toNext - 0.1) + rest, Harness::framesFor(meal.toNext));
        }
        for (const auto& [at, sound] : meal.sounds) {
            if (at > 0) {
                EXPECT_EQ(when(heard, sound), Harness::framesFor(at)) << sound;
            }
        }
        const bool calendarTurned = std::string(meal.calendarAfter) != "Eatingitem/calendar1.png";
        if (calendarTurned)
            EXPECT_TRUE(shows("calendar1", meal.calendarAfter));
        else
            EXPECT_EQ(dynamic_cast<Sprite*>(part("calendar1"))->getTexture()->getPath(), calendar1);
    }
    for (int i = 0; i < GamePlaySceneEating::kItems; ++i) {
        EXPECT_FALSE(food(i)->isVisible());
        EXPECT_FALSE(level->isItemEnabled(i));
    }
    EXPECT_EQ(level->getNumberOfRunningActions(), 0u) << "nothing is left to run after the last food";
}

TEST_F(EatingTest, EachCheerDrawsItsSoundAfresh) {
    std::vector<std::string> cheers;
    for (int i = 0; i < 2; ++i) {
        feed(i);
        for (const Heard& e : listen(Harness::framesFor(8.333)))
            if (e.line.find("EatingExp/") != std::string::npos) cheers.push_back(e.line);
    }
    ASSERT_EQ(cheers.size(), 2u);
    for (const std::string& c : cheers)
        EXPECT_TRUE(std::regex_search(c, std::regex("^playEffect sounds/EatingExp/[0-3]\\.mp3 "))) << c;
}

TEST_F(EatingTest, SheSleepsFromFrame190AndWakesBreathing) {
    feed(0);
    feed(1);
    feed(2);
    const Timeline& body = level->girlBodyTimeline();
    h.stepSeconds(1 + 1.333 + 2.5 + 2 + 2 + 1 + 1); // to the sleep
    const AnimationInfo* sleep = body.getAnimationInfo("Eyeclose");
    ASSERT_NE(sleep, nullptr);
    EXPECT_EQ(sleep->startIndex, 190);
    EXPECT_TRUE(body.isPlaying());
    EXPECT_GE(body.getCurrentFrame(), 190);
    EXPECT_LE(body.getCurrentFrame(), 192);
    h.stepSeconds(0.5);
    EXPECT_FALSE(part("Girl/MainBone/BodyUpperBone/faceBone/EyelashesBone/eyeWhite")->isVisible())
        << "asleep";
    h.stepSeconds(4.5); // the morning, then her breathing again
    const AnimationInfo* breathing = body.getAnimationInfo("Breathing");
    EXPECT_LE(body.getCurrentFrame(), breathing->endIndex);
    EXPECT_TRUE(part("Girl/MainBone/BodyUpperBone/faceBone/EyelashesBone/eyeWhite")->isVisible()) << "awake";
}

// The next button: while video 10 is not watched every press asks for it again; once the Java
// side reports it the poll stops and the next press leaves for the stage at once.
TEST_F(EatingTest, TheNextButtonWaitsForRewardedVideo10) {
    h.stepSeconds(1);
    h.tap(kForward);
    h.tap(kForward);
    auto asked = [&] {
        const auto names = h.bridgeMessageNames();
        return std::count(names.begin(), names.end(), "callUnityAd10");
    };
    EXPECT_EQ(asked(), 2);
    EXPECT_EQ(h.soundLog().back().rfind("playEffect sounds/selection.mp3", 0), 0u);
    h.stepFrames(1);
    EXPECT_FALSE(Director::instance().isInTransition());
    EXPECT_TRUE(level->isScheduled("collectDataKey"));

    h.settings().setBool(keys::video10Viewed, true);
    h.stepSeconds(0.2);
    EXPECT_FALSE(level->isScheduled("collectDataKey")) << "the poll stops";
    h.clearSoundLog();
    h.tap(kForward);
    EXPECT_EQ(asked(), 2);
    const std::vector<std::string>& leaving = h.soundLog();
    ASSERT_GE(leaving.size(), 2u);
    EXPECT_EQ(leaving[0], "stopAllEffects");
    EXPECT_EQ(leaving[1].rfind("playEffect sounds/selection.mp3", 0), 0u);
    EXPECT_EQ(level->getNumberOfRunningActions(), 0u) << "the scripts stop";
    h.stepSeconds(0.6);
    EXPECT_NE(runningLayer<GamePlaySceneStage>(), nullptr);
}

// Home, at any moment: the scripts stop, and the map comes with its own touches working.
TEST_F(EatingTest, HomeLeavesForTheMapWhichTakesTouches) {
    feed(0);
    h.stepSeconds(1);
    h.clearSoundLog();
    h.tap({60, 550});
    EXPECT_EQ(level->getNumberOfRunningActions(), 0u) << "the meal script stops";
    h.stepSeconds(0.6);
    auto* map = runningLayer<GamePlaySceneSelection>();
    ASSERT_NE(map, nullptr);
    const auto& log = h.soundLog();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("EatingExp") != l.npos; }),
              0);
    h.tap(map->getHomeButton()->getPosition());
    h.stepSeconds(0.6);
    EXPECT_NE(runningLayer<MainMenu>(), nullptr);
}

struct EatingUnlockedTest : EatingTest {
    void SetUp() override {
        h.settings().setBool(keys::video10Viewed, true);
        enter();
    }
};

TEST_F(EatingUnlockedTest, AWatchedVideoOpensTheNextButtonFromTheStart) {
    h.stepSeconds(0.2);
    EXPECT_FALSE(level->isScheduled("collectDataKey")) << "the first scheduled poll stops it";
    h.tap(kForward);
    const auto names = h.bridgeMessageNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "callUnityAd10"), 0);
    h.stepSeconds(0.6);
    EXPECT_NE(runningLayer<GamePlaySceneStage>(), nullptr);
}

} // namespace
