// What the levels share, checked over all of them: the level table's numbering, the set (the vase,
// the curtain and the girl) moving from the start, and the two girls' intro popup of the map and
// of four levels (its skip, and the popup going quiet once the girls leave), one table of intros
// over the same checks.
#include "common/SettingsKeys.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/SceneLoader.h"
#include "levels/dressup/GamePlayScenceDressUp.h"
#include "levels/eating/GamePlaySceneEating.h"
#include "levels/makeup/GamePlayScenceMakeUp.h"
#include "levels/photoshoot/GamePlayScenePhotoShot.h"
#include "levels/spa/GamePlaySceneSpa.h"
#include "levels/stage/GamePlaySceneStage.h"
#include "scenes/GamePlaySceneSelection.h"
#include "scenes/Screens.h"
#include "tests/game/LevelTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

using namespace tg;

namespace {

TEST(LevelTable, NumbersTheLevelsInTheGamesOrderAndNothingElse) {
    GameHarness h;
    const std::function<bool(Node*)> isLevel[screens::kLevelCount] = {
        [](Node* n) { return dynamic_cast<GamePlayScenceDressUp*>(n) != nullptr; },
        [](Node* n) { return dynamic_cast<GamePlaySceneSpa*>(n) != nullptr; },
        [](Node* n) { return dynamic_cast<GamePlayScenceMakeUp*>(n) != nullptr; },
        [](Node* n) { return dynamic_cast<GamePlayScenePhotoShot*>(n) != nullptr; },
        [](Node* n) { return dynamic_cast<GamePlaySceneEating*>(n) != nullptr; },
        [](Node* n) { return dynamic_cast<GamePlaySceneStage*>(n) != nullptr; },
    };
    for (int n = 1; n <= screens::kLevelCount; ++n) {
        RefPtr<Scene> scene(screens::level(n));
        ASSERT_NE(scene.get(), nullptr) << "level " << n;
        ASSERT_EQ(scene->getChildren().size(), 1u) << "level " << n;
        EXPECT_TRUE(isLevel[n - 1](scene->getChildren().front())) << "level " << n;
    }
    for (int n : {0, -1, screens::kLevelCount + 1, 10})
        EXPECT_EQ(screens::level(n), nullptr) << "number " << n;
}

// --- the set: the vase sways, the curtain waves and the girl breathes from the building step on,
// and still do after a whole round of their animation

struct SetPiece {
    const char* name;
    const Timeline& (GameLevel::*timeline)() const;
    const char* animation;
};
const SetPiece kVase{"vase", &GameLevel::vaseTimeline, "Ves2Ani"};
const SetPiece kCurtain{"curtain", &GameLevel::curtainTimeline, "CurtinAni"};
const SetPiece kGirl{"girl", &GameLevel::girlBodyTimeline, "Breathing"};

struct LevelSet {
    const char* name;
    Scene* (*scene)();
    std::vector<SetPiece> pieces;
};

void PrintTo(const LevelSet& set, std::ostream* os) {
    *os << set.name;
}

struct SetTest : LevelTest, ::testing::WithParamInterface<LevelSet> {
    SetTest() : LevelTest("") {}
};

TEST_P(SetTest, MovesFromTheStartForEver) {
    h.run(GetParam().scene());
    const GameLevel* level = runningLayer<GameLevel>();
    ASSERT_NE(level, nullptr);
    double round = 0; // seconds of the longest animation
    for (const SetPiece& piece : GetParam().pieces) {
        const Timeline& t = (level->*piece.timeline)();
        EXPECT_TRUE(playing(t, piece.animation) && t.isPlaying()) << "the " << piece.name << " at the start";
        round = std::max(round, (t.getEndFrame() - t.getStartFrame() + 1.0) / Timeline::FRAMES_PER_SECOND);
    }
    h.stepSeconds(round + 0.5);
    for (const SetPiece& piece : GetParam().pieces) {
        const Timeline& t = (level->*piece.timeline)();
        EXPECT_TRUE(playing(t, piece.animation) && t.isPlaying()) << "the " << piece.name << " after a round";
    }
}

const LevelSet kSets[] = {
    {"DressUp", &GamePlayScenceDressUp::createScene, {kVase}},
    {"Spa", &GamePlaySceneSpa::createScene, {kVase, kCurtain, kGirl}},
    {"MakeUp", &GamePlayScenceMakeUp::createScene, {kVase, kGirl}},
    {"PhotoShoot", &GamePlayScenePhotoShot::createScene, {kGirl}},
    {"Eating", &GamePlaySceneEating::createScene, {kVase, kCurtain, kGirl}},
};

std::string setName(const ::testing::TestParamInfo<LevelSet>& row) {
    return row.param.name;
}

INSTANTIATE_TEST_SUITE_P(Levels, SetTest, ::testing::ValuesIn(kSets), setName);

// --- the intro popup

struct IntroTest;

// A moment the start reaches: seconds after its beginning, and how the test sees it.
struct Milestone {
    double at;
    bool (*happened)(IntroTest&);
    const char* what;
};

// One intro: where it runs and what its short start does.
struct Intro {
    const char* name;
    const char* key;                      // the first-visit key
    Scene* (*scene)();                    // a new scene of the screen
    const Timeline& (*popup)(IntroTest&); // the popup's timeline
    Vec2 (*popupPoint)(IntroTest&);       // a point on the popup
    std::vector<const char*> lines;       // the girls' voices, in order
    double girlsLeave;                    // seconds from the entry to "GirlOut"
    const char* startSound;               // the start plays it once (none: nullptr)
    std::vector<Milestone> shortStart;    // after a skip, seconds from the tap
    Milestone end;                        // the whole intro's last step, seconds from the entry
    std::vector<SkipCase> skips;          // moments of a skip
};

struct IntroTest : LevelTest {
    IntroTest() : LevelTest("") {}
    // For the table's look-ups.
    using LevelTest::h;
    using LevelTest::playing;
    using LevelTest::sounds;
    Node* layer = nullptr;
    int frame = 0; // frames stepped since the frame that entered the screen

    void enter(const Intro& intro) {
        store.setBool(intro.key, false); // a first visit
        // Built in one frame, entered in the next, as when a button leads here.
        RefPtr<Scene> scene(intro.scene());
        AutoreleasePool::instance().drain();
        h.run(scene.get());
        layer = runningLayer<Node>();
        ASSERT_NE(layer, nullptr);
        frame = 1; // the entry transition finishes in the frame that enters; it counts
    }
    template <class T> T* as() const { return dynamic_cast<T*>(layer); }
    std::map<std::string, int> lineCounts(const Intro& intro) const {
        std::map<std::string, int> counts;
        for (const char* line : intro.lines)
            counts[line] = sounds(line);
        return counts;
    }
};

bool dressPhaseOpen(IntroTest& t) {
    return t.h.find("GamePlayScenceDressUp/DressUp/Donebtn")->isVisible();
}

bool photoDesignsAnswer(IntroTest& t) {
    t.h.tap(t.h.centreOf("GamePlayScenePhotoShot/PhotoShot/DesignBg/pagedesign0"));
    return t.sounds("sounds/decorationapply.mp3") == 1;
}

const std::vector<Intro>& intros() {
    static const std::vector<Intro> table = {
        {"Selection",
         keys::selectionCheck,
         [] { return GamePlaySceneSelection::createScene(); },
         [](IntroTest& t) -> const Timeline& {
             return *t.as<GamePlaySceneSelection>()->getCharacterTimeline();
         },
         [](IntroTest& t) {
             return worldCentre(SceneLoader::find(t.as<GamePlaySceneSelection>()->getMap(), "ChaBg"));
         },
         {"sounds/sele1.mp3", "sounds/sele2.mp3", "sounds/sele3.mp3", "sounds/sele4.mp3"},
         25.1664,
         nullptr,
         {{2.0,
           [](IntroTest& t) {
               return IntroTest::playing(*t.as<GamePlaySceneSelection>()->getMapTimeline(), "itemCome");
           },
           "the houses come"},
          {3.66, [](IntroTest& t) { return t.as<GamePlaySceneSelection>()->areHousesEnabled(); },
           "the houses answer"}},
         {27.8264, [](IntroTest& t) { return t.as<GamePlaySceneSelection>()->areHousesEnabled(); },
          "the houses answer"},
         {{"BeforeTheGirlsCome", 0.5}, {"WhileGirl1Speaks", 5.0}, {"WhileGirl1SpeaksAgain", 20.0}}},

        {"DressUp",
         keys::Check2,
         [] { return GamePlayScenceDressUp::createScene(); },
         [](IntroTest& t) -> const Timeline& { return t.as<GamePlayScenceDressUp>()->popupTimeline(); },
         [](IntroTest&) { return Vec2(480, 320); },
         {"sounds/Dress1.mp3", "sounds/Dress2.mp3"},
         12.8332,
         "sounds/DressUpstart.mp3",
         {{1.0, [](IntroTest& t) { return t.sounds("sounds/DressUpstart.mp3") == 1; }, "the grid comes"},
          {2.0, dressPhaseOpen, "the dress phase opens"}},
         {14.8332, dressPhaseOpen, "the dress phase opens"},
         {{"BeforeTheGirlsCome", 0.5}, {"WhileGirl1Speaks", 5.0}, {"WhileGirl2Speaks", 10.0}}},

        {"MakeUp",
         keys::Check1,
         [] { return GamePlayScenceMakeUp::createScene(); },
         [](IntroTest& t) -> const Timeline& { return t.as<GamePlayScenceMakeUp>()->popupTimeline(); },
         [](IntroTest&) { return Vec2(480, 320); },
         {"sounds/make1.mp3", "sounds/make2.mp3"},
         14.8332,
         "sounds/MakeUpstart.mp3",
         {{1.0,
           [](IntroTest& t) {
               return IntroTest::playing(t.as<GamePlayScenceMakeUp>()->rootTimeline(), "GirlCome");
           },
           "the girl comes"},
          {2.0,
           [](IntroTest& t) {
               return IntroTest::playing(t.as<GamePlayScenceMakeUp>()->buttonTimeline(), "GridCome");
           },
           "the buttons come"},
          {3.5, [](IntroTest& t) { return t.as<GamePlayScenceMakeUp>()->isCategoryEnabled(0); },
           "the categories open"}},
         {18.3332, [](IntroTest& t) { return t.as<GamePlayScenceMakeUp>()->isCategoryEnabled(4); },
          "the categories open"},
         {{"BeforeTheGirlsCome", 0.5}, {"WhileGirl1Speaks", 6.0}, {"WhileGirl2Speaks", 12.0}}},

        {"PhotoShoot",
         keys::Check3,
         [] { return GamePlayScenePhotoShot::createScene(); },
         [](IntroTest& t) -> const Timeline& { return t.as<GamePlayScenePhotoShot>()->popupTimeline(); },
         [](IntroTest&) { return Vec2(480, 320); },
         {"sounds/phot1.mp3", "sounds/phot2.mp3"},
         14.8332,
         "sounds/photoShotstart.mp3",
         {{1.0, [](IntroTest& t) { return t.sounds("sounds/photoShotstart.mp3") == 1; }, "the girl comes"},
          {3.5, photoDesignsAnswer, "the designs answer"}},
         {18.3332, photoDesignsAnswer, "the designs answer"},
         {{"BeforeTheGirlsCome", 0.5}, {"WhileGirl1Speaks", 6.0}, {"WhileGirl2Speaks", 12.0}}},

        {"Stage",
         keys::Check4,
         [] { return GamePlaySceneStage::createScene(); },
         [](IntroTest& t) -> const Timeline& { return t.as<GamePlaySceneStage>()->popupTimeline(); },
         [](IntroTest&) { return Vec2(480, 320); },
         {"sounds/dancepop1.mp3", "sounds/dancepop2.mp3"},
         11.8332,
         "sounds/dancestart.mp3",
         {{1.0,
           [](IntroTest& t) {
               return IntroTest::playing(t.as<GamePlaySceneStage>()->stagePanelTimeline(), "inComing");
           },
           "the panel comes"}},
         {12.8332,
          [](IntroTest& t) {
              return IntroTest::playing(t.as<GamePlaySceneStage>()->stagePanelTimeline(), "inComing");
          },
          "the panel comes"},
         {{"BeforeTheGirlsCome", 0.5}, {"WhileGirl1Speaks", 5.0}, {"WhileGirl2Speaks", 9.0}}},
    };
    return table;
}

// A case of the table: an intro and a moment.
struct IntroCase {
    const Intro* intro;
    SkipCase moment;
};

void PrintTo(const IntroCase& c, std::ostream* os) {
    *os << c.intro->name << "_" << c.moment.name;
}

std::vector<IntroCase> skipCases() {
    std::vector<IntroCase> cases;
    for (const Intro& intro : intros())
        for (const SkipCase& moment : intro.skips)
            cases.push_back({&intro, moment});
    return cases;
}

// Just after the girls leave (the popup is empty but still on its way out), and after the whole
// intro has run.
std::vector<IntroCase> quietCases() {
    std::vector<IntroCase> cases;
    for (const Intro& intro : intros()) {
        cases.push_back({&intro, {"JustAfterTheGirlsLeave", intro.girlsLeave + 0.1}});
        cases.push_back({&intro, {"AfterTheWholeIntro", intro.end.at + 0.5}});
    }
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<IntroCase>& info) {
    return std::string(info.param.intro->name) + "_" + info.param.moment.name;
}

struct IntroSkipTest : IntroTest, ::testing::WithParamInterface<IntroCase> {};

TEST_P(IntroSkipTest, TouchingThePopupStopsTheIntroAndStartsShortOnce) {
    const Intro& intro = *GetParam().intro;
    enter(intro);
    EXPECT_TRUE(store.getBool(intro.key, false)) << "the first visit is remembered at once";
    h.stepSeconds(GetParam().moment.at);
    const std::map<std::string, int> linesHeard = lineCounts(intro);
    const int stopped = stops(); // the map stops the sounds on entry
    h.tap(intro.popupPoint(*this));
    EXPECT_EQ(stops(), stopped + 1) << "the lines stop at once";
    EXPECT_TRUE(playing(intro.popup(*this), "GirlOut"));
    frame = 0;
    for (const Milestone& m : intro.shortStart) {
        expectAt(
            frame, m.at, [&] { return m.happened(*this); }, m.what);
    }
    h.stepSeconds(30);
    EXPECT_EQ(lineCounts(intro), linesHeard) << "the intro's rest never runs";
    if (intro.startSound) {
        EXPECT_EQ(sounds(intro.startSound), 1);
    }
    h.tap(intro.popupPoint(*this));
    EXPECT_EQ(stops(), stopped + 1) << "the skip works once";
    EXPECT_TRUE(intro.shortStart.back().happened(*this)) << "the start is not undone";
    EXPECT_TRUE(playing(intro.popup(*this), "GirlOut"));
}

INSTANTIATE_TEST_SUITE_P(Intros, IntroSkipTest, ::testing::ValuesIn(skipCases()), caseName);

struct IntroQuietTest : IntroTest, ::testing::WithParamInterface<IntroCase> {};

// Once "GirlOut" has played the popup has nothing left to skip: a tap on it neither restarts the
// start (the girl's entrance, the panel, the houses) nor delays the intro's own last step.
TEST_P(IntroQuietTest, OnceTheGirlsLeaveThePopupNoLongerAnswers) {
    const Intro& intro = *GetParam().intro;
    enter(intro);
    h.stepFrames(Harness::framesFor(GetParam().moment.at) - frame);
    frame = Harness::framesFor(GetParam().moment.at);
    const int stopped = stops(); // the map stops the sounds on entry
    h.tap(intro.popupPoint(*this));
    EXPECT_EQ(stops(), stopped);
    if (frame < Harness::framesFor(intro.end.at)) {
        expectAt(
            frame, intro.end.at, [&] { return intro.end.happened(*this); }, intro.end.what);
    } else {
        EXPECT_TRUE(intro.end.happened(*this)) << intro.end.what;
    }
    h.stepSeconds(5);
    EXPECT_EQ(stops(), stopped);
    if (intro.startSound) {
        EXPECT_EQ(sounds(intro.startSound), 1) << "the start runs once";
    }
    for (const char* line : intro.lines)
        EXPECT_EQ(sounds(line), 1) << line;
}

INSTANTIATE_TEST_SUITE_P(Intros, IntroQuietTest, ::testing::ValuesIn(quietCases()), caseName);

} // namespace
