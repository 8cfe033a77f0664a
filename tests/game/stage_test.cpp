// The stage level played through the harness on the generated assets: its controls made on entry,
// the first-visit tutorial (its skip: levels_test), the decoration categories and their pictures, the done
// button, the routine slots, rehearsal, replay, the contest and the level end, home and the camera.
#include "common/SettingsKeys.h"
#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/MenuItem.h"
#include "levels/stage/GamePlaySceneStage.h"
#include "scenes/GamePlaySceneSelection.h"
#include "scenes/LevelUp.h"
#include "tests/game/LevelTest.h"
#include "tests/game/Lookups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace tg;

namespace {

// The entry transition finishes inside the frame that enters the level, and that frame already
// counts for the level's first script.
constexpr int kEntryFrame = 1;
// Taken from the level itself, so the expected times follow when the length of a step changes.
constexpr double kMove = GamePlaySceneStage::kMoveSeconds;

std::string n(const std::string& prefix, int i) {
    return prefix + std::to_string(i);
}

// Each enter function builds on the one before it: enter() loads the level, enterDecoration()
// waits for the stage panel and enterRoutine() goes on to the dance panel. A test starts with the
// one that reaches its own phase and uses decorate(), addMove() and removeSlot() from there.
struct StageTest : LevelTest {
    StageTest() : LevelTest("/dance/") {}
    GamePlaySceneStage* level = nullptr;

    void SetUp() override { store.setBool(keys::soundState, true); } // so the music plays and is logged

    // Enters the level; a later visit unless firstVisit.
    void enter(bool firstVisit = false) {
        // The stored flag means that the tutorial has been seen, so it is the opposite of
        // firstVisit. It has to be written before the scene runs, because the level chooses its
        // opening on entry.
        store.setBool(keys::Check4, !firstVisit);
        h.run(GamePlaySceneStage::createScene());
        level = runningLayer<GamePlaySceneStage>();
        ASSERT_NE(level, nullptr);
    }
    // A later visit with the stage panel in.
    void enterDecoration() {
        enter();
        // On a later visit the panel starts to move at 3 s, which leaves it a second to arrive
        // before its buttons are tapped.
        h.stepSeconds(4.0);
    }
    // Opens category c and picks its picture i; the grid has gone out when this returns.
    void decorate(int c, int i) {
        tap(n("stageBtn/btn_", c));
        // Touches are refused for half a second after the grid opens and again after it closes, so
        // both waits are 0.6 s. A shorter one would make the following tap do nothing.
        h.stepSeconds(0.6);
        tap(n("stageBtn/grid/item", i));
        h.stepSeconds(0.6);
    }
    // The three categories decorated and done pressed: the dance panel is in.
    void enterRoutine() {
        // Three different categories are needed before the done button appears. Category c gets
        // picture c, so the three pictures differ as well.
        enterDecoration();
        for (int c = 0; c < 3; ++c)
            decorate(c, c);
        tap("stageBtn/doneButton");
        h.stepSeconds(1.0);
    }
    // Taps dance button k and lets its slot grow in.
    void addMove(int k) {
        tap(n("danceBtn/btn_", k));
        // The slot and the tick reach their full scale within this time. The tests compare scales
        // with exactly 0 or 1 and would fail in the middle of the growth.
        h.stepSeconds(0.35);
    }
    void removeSlot(int k) {
        tap(n("danceBtn/opt_", k));
        h.stepSeconds(0.35);
    }

    // The picture a sprite shows, as the game names it (the texture keeps the full path).
    std::string picture(const std::string& below) const { return pictureOf(node(below)); }
    // Cuts the path at the game's own folder, so a path ending in Decoration/item_0/3.png comes
    // back as just that. A node that is null, isn't a sprite or has no texture gives an empty
    // string, and a path without the folder comes back whole.
    static std::string pictureOf(const Node* n) {
        auto* s = dynamic_cast<const Sprite*>(n);
        const std::string path = s && s->getTexture() ? s->getTexture()->getPath() : "";
        const auto at = path.find("Decoration/");
        return at == std::string::npos ? path : path.substr(at);
    }
    // An empty slot reads as -1, so {0, -1, 1, -1} means move 0 in the first slot and move 1 in
    // the third.
    std::vector<int> routine() const {
        std::vector<int> moves;
        for (int k = 0; k < GamePlaySceneStage::kRoutineSlots; ++k)
            moves.push_back(level->slotMove(k));
        return moves;
    }

    std::vector<std::string> playedFiles() const {
        std::vector<std::string> files;
        // "playEffect " is 11 characters long, and the file name runs from there to the next
        // space, where the playing parameters begin. The order of the log is kept and so are
        // repeats, so tests can check what followed what.
        for (const std::string& line : h.soundLog())
            if (line.rfind("playEffect ", 0) == 0) files.push_back(line.substr(11, line.find(' ', 11) - 11));
        return files;
    }
    int music(const std::string& file) const {
        // The file's folder has to be part of the argument: "sounds/bg.mp3" directly after the
        // command can't match the line for sounds/stage-dancing-bg.mp3.
        return countContaining(h.soundLog(), "playBackgroundMusic " + file);
    }
    // True when both dancers perform the move, so one of them falling out of step fails the check.
    bool dancing(const std::string& move) const {
        return playing(level->danceTimeline(0), move) && playing(level->danceTimeline(1), move);
    }
};

// --- building and entry

TEST_F(StageTest, APlainSceneWhoseControlsAreMadeOnEntry) {
    enter();
    EXPECT_EQ(Director::instance().getRunningScene()->getPhysicsWorld(), nullptr);
    Node* home = h.find("/home");
    Node* camera = h.find("/camera");
    ASSERT_TRUE(home && camera);
    EXPECT_EQ(home->getPosition(), Vec2(40, 550));
    EXPECT_EQ(home->getLocalZOrder(), 1);
    EXPECT_EQ(camera->getPosition(), Vec2(913, 439));
    EXPECT_EQ(camera->getScaleX(), 0) << "the camera waits until the routine first runs";
    EXPECT_EQ(h.find("/next"), nullptr) << "the stage has no next button";
    EXPECT_EQ(level->getSoundButton()->getPosition(), Vec2(906, 40));
    int effects = 0;
    // Looks at direct children of the level. The three partFall_ effects are looked up by name
    // further down and belong to the scene instead.
    for (Node* child : level->getChildren())
        if (auto* effect = dynamic_cast<ParticleSystem*>(child)) {
            ++effects;
            EXPECT_FALSE(effect->isActive()) << effect->getFile();
            EXPECT_EQ(effect->getPosition(), Vec2(480, 320));
            EXPECT_EQ(effect->getLocalZOrder(), 6);
        }
    EXPECT_EQ(effects, 5);
    EXPECT_EQ(countEqual(h.bridgeMessageNames(), "loadAdMobInterstitial"), 0) << "no interstitial hook here";
    for (int j = 1; j <= 2; ++j)
        EXPECT_FALSE(node(n("Girl", j))->isVisible());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(dynamic_cast<ParticleSystem*>(node(n("partFall_", i)))->isActive());
    // The replay button bobs even while it is folded away: 7 up and back within each 3.6 s.
    const float y = node("danceBtn/replay")->getPositionY();
    float top = y;
    // Follows the highest point over one full period of 3.6 s. The peak can fall between two
    // frames, so it is allowed half a unit, while the return to the start is held to 0.01.
    for (int f = 0; f < Harness::framesFor(3.6); ++f) {
        h.stepFrames(1);
        top = std::max(top, node("danceBtn/replay")->getPositionY());
    }
    EXPECT_NEAR(top, y + 7, 0.5f);
    EXPECT_NEAR(node("danceBtn/replay")->getPositionY(), y, 0.01f);
}

// --- the tutorial

TEST_F(StageTest, FirstVisitRunsTheTutorialThenThePanelComesIn) {
    enter(true);
    // Stored on entry and not at the end of the tutorial, so leaving halfway still makes the next
    // visit a later one.
    EXPECT_TRUE(store.getBool(keys::Check4, false)) << "the first visit is remembered at once";
    // Carried from one expectAt to the next as the frames already spent, so the times below all
    // count from entry and not from the previous check. It starts at 1 because the entry frame has
    // passed.
    int frame = kEntryFrame;
    // The times chain: a bubble opens, its girl speaks 0.6666 s later, and the next stage follows
    // 3.5 s after that. So 3.5 leads to 4.1666 and 7.6666, then to 8.3332 and 11.8332, and the
    // panel comes one second after the girls leave.
    expectAt(
        frame, 1.0, [&] { return playing(level->popupTimeline(), "GirlCome"); }, "the girls come");
    expectAt(
        frame, 3.5, [&] { return playing(level->popupTimeline(), "PopUpCome0"); }, "girl 1's bubble");
    expectAt(
        frame, 4.1666, [&] { return sounds("sounds/dancepop1.mp3") == 1; }, "girl 1 speaks");
    expectAt(
        frame, 7.6666, [&] { return playing(level->popupTimeline(), "PopUpCome1"); }, "girl 2's bubble");
    expectAt(
        frame, 8.3332, [&] { return sounds("sounds/dancepop2.mp3") == 1; }, "girl 2 speaks");
    expectAt(
        frame, 11.8332, [&] { return playing(level->popupTimeline(), "GirlOut"); }, "the girls leave");
    expectAt(
        frame, 12.8332, [&] { return playing(level->stagePanelTimeline(), "inComing"); }, "the panel comes");
    EXPECT_EQ(sounds("sounds/dancestart.mp3"), 1);
    EXPECT_EQ(stops(), 0);
    // Over: the popup's empty area skips nothing any more.
    h.stepSeconds(1);
    // The same tap during the tutorial would skip it. Here it has to neither stop a sound nor play
    // the panel's greeting a second time.
    h.tap({480, 320});
    h.stepSeconds(2);
    EXPECT_EQ(stops(), 0);
    EXPECT_EQ(sounds("sounds/dancestart.mp3"), 1);
}

TEST_F(StageTest, LaterVisitBringsThePanelAfterThreeSeconds) {
    enter(false);
    // Uses the spot that skips the tutorial on a first visit, to show that nothing is listening
    // there on a later one.
    h.tap({480, 320});
    EXPECT_EQ(stops(), 0) << "no tutorial to skip";
    int frame = kEntryFrame;
    expectAt(
        frame, 3.0, [&] { return playing(level->stagePanelTimeline(), "inComing"); }, "the panel comes");
    EXPECT_EQ(sounds("sounds/dancestart.mp3"), 1);
    EXPECT_EQ(sounds("sounds/dancepop1.mp3"), 0);
}

// --- decoration

TEST_F(StageTest, OpeningACategoryShowsItsPicturesAndRefusesTouchesForHalfASecond) {
    enterDecoration();
    tap("stageBtn/btn_1");
    EXPECT_TRUE(playing(level->stagePanelTimeline(), "gridIn"));
    EXPECT_EQ(sounds("sounds/selection.mp3"), 1);
    std::vector<std::string> shown;
    // The grid holds the pictures of the other categories too, under repeated names, so the
    // visible children are collected instead of being looked up one by one.
    for (Node* child : node("stageBtn/grid")->getChildren())
        if (child->isVisible()) shown.push_back(pictureOf(child));
    const std::vector<std::string> expected = {
        "Decoration/item_1/Small/0.png", "Decoration/item_1/Small/1.png", "Decoration/item_1/Small/2.png",
        "Decoration/item_1/Small/3.png", "Decoration/item_1/Small/4.png"};
    EXPECT_EQ(shown, expected) << "only category 1's five pictures";
    EXPECT_EQ(node("stageBtn/btn_0/inner")->getOpacity(), 0);
    h.stepSeconds(0.3);
    EXPECT_EQ(node("stageBtn/btn_1/inner")->getOpacity(), 255) << "its highlight fades in";
    tap("stageBtn/btn_0");
    EXPECT_EQ(sounds("sounds/selection.mp3"), 1) << "refused while busy";
    // Together with the 0.3 s before it this makes the half second during which touches are
    // refused, so the same tap that was ignored above is now taken.
    h.stepSeconds(0.2);
    tap("stageBtn/btn_0");
    EXPECT_EQ(sounds("sounds/selection.mp3"), 2);
    EXPECT_EQ(node("stageBtn/btn_1/inner")->getOpacity(), 0);
}

TEST_F(StageTest, APictureLandsOnTheStageAtOnceAndTheGridGoesOut) {
    enterDecoration();
    tap("stageBtn/btn_0");
    h.stepSeconds(0.6);
    // The picks involve random sounds. A fixed seed makes the run repeatable, and the checks still
    // compare just the beginning of those names, so they don't depend on which one is drawn.
    seedRandom(7);
    // The picture that flies to the stage is a temporary child of the level, so an equal count
    // after landing shows that it has been removed.
    const std::size_t children = level->getChildrenCount();
    // Makes index 0 of the lists below the first sound of the pick, and lets the check at the end
    // expect zero selection sounds.
    h.clearSoundLog();
    tap("stageBtn/grid/item3");
    const std::vector<std::string> pick = playedFiles();
    ASSERT_EQ(pick.size(), 3u);
    EXPECT_EQ(pick[0], "selectitem.mp3");
    EXPECT_EQ(pick[1].rfind("sounds/DecoApply/", 0), 0u);
    EXPECT_EQ(pick[2], "applyItem.mp3");
    EXPECT_TRUE(playing(level->stagePanelTimeline(), "gridOut"));
    // One frame is enough for the picture to land. The two landing sounds then follow the three of
    // the pick, which is why the list grows from three to five.
    h.stepFrames(1);
    EXPECT_TRUE(node("item_0")->isVisible());
    EXPECT_EQ(picture("item_0"), "Decoration/item_0/3.png");
    EXPECT_EQ(level->getChildrenCount(), children) << "the flying copy is gone";
    const std::vector<std::string> landing = playedFiles();
    ASSERT_EQ(landing.size(), 5u);
    EXPECT_EQ(landing[3].rfind("nEx_", 0), 0u);
    EXPECT_EQ(landing[4].rfind("sounds/DecorationApply", 0), 0u);
    h.stepSeconds(0.2);
    EXPECT_FLOAT_EQ(node("stageBtn/btn_0/tick")->getScaleX(), 1) << "the category's tick grows in";
    EXPECT_TRUE(node("stageBtn/grid/item3")->isVisible()) << "the pictures hide only 0.33 s on";
    h.stepSeconds(0.2);
    EXPECT_FALSE(node("stageBtn/grid/item3")->isVisible()); // category 0's, the first of that name
    // About 0.4 s have passed since the pick: the pictures are hidden after 0.33 s, but the
    // refusal still has a tenth of a second to run.
    tap("stageBtn/btn_1");
    EXPECT_EQ(sounds("sounds/selection.mp3"), 0) << "refused for 0.5 s after the grid closes";
}

TEST_F(StageTest, DoneGrowsInOnlyOnceThreeDifferentCategoriesAreDecorated) {
    enterDecoration();
    decorate(0, 1);
    // The same category again, which must not count towards the three. With category 1 added there
    // have been three picks but two categories, so the done button has to stay folded.
    decorate(0, 4);
    EXPECT_EQ(picture("item_0"), "Decoration/item_0/4.png") << "a second picture replaces the first";
    decorate(1, 2);
    EXPECT_EQ(node("stageBtn/doneButton")->getScaleX(), 0);
    tap("stageBtn/doneButton");
    EXPECT_FALSE(node("Girl1")->isVisible()) << "the folded done button takes no touch";
    decorate(2, 0);
    EXPECT_FLOAT_EQ(node("stageBtn/doneButton")->getScaleX(), 1);
}

TEST_F(StageTest, DoneBringsOutTheDancersAndThenTheDancePanel) {
    enterDecoration();
    for (int c = 0; c < 3; ++c)
        decorate(c, 0);
    tap("stageBtn/doneButton");
    EXPECT_EQ(node("stageBtn/doneButton")->getScaleX(), 0);
    EXPECT_TRUE(playing(level->stagePanelTimeline(), "outGoing"));
    EXPECT_TRUE(node("Girl1")->isVisible() && node("Girl2")->isVisible());
    EXPECT_EQ(sounds("sounds/start-show.mp3"), 1);
    EXPECT_TRUE(level->isBusy());
    // Counts from the tap on the done button, so unlike the tests that time from entry it starts
    // at 0.
    int frame = 0;
    expectAt(
        frame, 0.3, [&] { return playing(level->dancePanelTimeline(), "inComing"); }, "the dance panel");
    // The level is busy from the tap until the dance panel starts, and is free again in that same
    // frame.
    EXPECT_FALSE(level->isBusy());
}

// --- the routine

TEST_F(StageTest, MovesFillTheFirstEmptySlotAndSitInOneSlotAtMost) {
    enterRoutine();
    struct Step {
        bool add; // a tap on dance button k, else on routine slot k
        int k;
        std::vector<int> routine;
        bool playShown;
    };
    // Each row gives a tap and the slots it must leave behind, so the order of the rows matters.
    // In the fifth row slot 1 is emptied, and the sixth puts move 3 there and not in the free slot
    // 3.
    const std::vector<Step> steps = {
        {true, 0, {0, -1, -1, -1}, true},    {true, 2, {0, 2, -1, -1}, true},
        {true, 0, {0, 2, -1, -1}, true}, // already in the routine: nothing
        {true, 1, {0, 2, 1, -1}, true},      {false, 1, {0, -1, 1, -1}, true},
        {true, 3, {0, 3, 1, -1}, true}, // the gap is filled first
        {true, 2, {0, 3, 1, 2}, true},       {false, 0, {-1, 3, 1, 2}, true},
        {false, 3, {-1, 3, 1, -1}, true},    {false, 1, {-1, -1, 1, -1}, true},
        {false, 2, {-1, -1, -1, -1}, false}, // the last one out hides play
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        s.add ? addMove(s.k) : removeSlot(s.k);
        EXPECT_EQ(routine(), s.routine) << "step " << i;
        EXPECT_EQ(node("danceBtn/tickBtn")->getScaleX() == 1, s.playShown) << "step " << i;
        for (int k = 0; k < 4; ++k) {
            // The tick on a dance button shows whether the move is anywhere in the routine,
            // whichever slot it sits in, and goes when that slot is emptied.
            const bool in = std::find(s.routine.begin(), s.routine.end(), k) != s.routine.end();
            EXPECT_EQ(node(n("danceBtn/btn_", k) + "/tick")->getScaleX(), in ? 1 : 0)
                << "step " << i << " move " << k;
        }
    }
    // Slot 1 is empty by now, but move 3 was the last one in it and its picture stays on the
    // folded slot.
    EXPECT_EQ(picture("danceBtn/opt_1/sprite"), "Decoration/d_3.png");
}

TEST_F(StageTest, RehearsalLoopsTheRoutineInSlotOrderOneMoveEveryStep) {
    enterRoutine();
    // The moves are added out of numerical order and two are taken out again, so the run shows
    // that slots set the order, that gaps are passed over without a pause and that the end leads
    // back to the first filled slot.
    for (int k : {1, 3, 2, 0})
        addMove(k);
    removeSlot(0);
    removeSlot(2); // routine: -, 3, -, 0
    tap("danceBtn/tickBtn");
    EXPECT_EQ(node("danceBtn/tickBtn")->getScaleX(), 0);
    EXPECT_TRUE(playing(level->dancePanelTimeline(), "outGoing"));
    int frame = 0;
    expectAt(
        frame, 0.3, [&] { return dancing("dance_3"); }, "the first filled slot");
    EXPECT_EQ(music("sounds/stage-dancing-bg.mp3"), 1);
    expectAt(
        frame, 0.3 + kMove, [&] { return dancing("dance_0"); }, "the next filled slot");
    expectAt(
        frame, 0.3 + 2 * kMove, [&] { return dancing("dance_3"); }, "and round again");
    EXPECT_FLOAT_EQ(node("danceBtn/replay")->getScaleX(), 1) << "replay grew in";
    EXPECT_FLOAT_EQ(h.find("/camera")->getScaleX(), 1) << "and the camera";
    EXPECT_EQ(level->playCount(), 1);
}

TEST_F(StageTest, ReplayLetsTheMoveFinishAndAQuickReplayDoesNotDoubleTheRoutine) {
    enterRoutine();
    for (int k = 0; k < 4; ++k)
        addMove(k);
    tap("danceBtn/tickBtn");
    h.stepSeconds(1.0);
    ASSERT_TRUE(dancing("dance_0"));
    tap("danceBtn/replay");
    EXPECT_TRUE(level->isStopped());
    EXPECT_EQ(node("danceBtn/replay")->getScaleX(), 0);
    EXPECT_EQ(h.find("/camera")->getScaleX(), 0);
    EXPECT_EQ(music("sounds/bg.mp3"), 1);
    EXPECT_TRUE(playing(level->bodyTimeline(0), "breathing"));
    EXPECT_TRUE(playing(level->dancePanelTimeline(), "inComing"));
    h.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(node("danceBtn/tickBtn")->getScaleX(), 1) << "play is back";
    // Played again at once: the first run's pending step must not come back to life.
    tap("danceBtn/tickBtn");
    h.stepSeconds(0.35);
    EXPECT_TRUE(dancing("dance_0"));
    // This is kMove + 0.15 s after the second press. The new run started dancing at 0.3 s, so its
    // next step is due at kMove + 0.3 s, while a step left from the first run would have come
    // about a second earlier. Seeing dance_0 here rules that out, and 0.2 s later the new step has
    // come.
    h.stepSeconds(kMove - 0.2);
    EXPECT_TRUE(dancing("dance_0")) << "one move every step, not two";
    h.stepSeconds(0.2);
    EXPECT_TRUE(dancing("dance_1"));
}

TEST_F(StageTest, TheSecondPlayRunsTheContestAndTheLevelEnds) {
    enterRoutine();
    // A routine of one move repeats itself, so the later checks can look for dance_2 at any time
    // of the contest.
    addMove(2);
    tap("danceBtn/tickBtn");
    h.stepSeconds(3.0);
    tap("danceBtn/replay");
    h.stepSeconds(0.5);
    tap("danceBtn/tickBtn"); // the second press: the contest
    EXPECT_EQ(level->playCount(), 2);
    EXPECT_FALSE(h.find("/camera")->isVisible());
    EXPECT_EQ(node("danceBtn/tickBtn")->getScaleX(), 0);
    int frame = 0;
    // The first time was when replay stopped the rehearsal, so the contest brings the count to 2.
    expectAt(
        frame, 0.3, [&] { return music("sounds/bg.mp3") == 2; }, "the game's tune");
    // dance_2 is also what the rehearsal played, so the name alone wouldn't show a restart. Being
    // at most two frames past the start of the animation does.
    EXPECT_TRUE(dancing("dance_2") &&
                level->danceTimeline(0).getCurrentFrame() <= level->danceTimeline(0).getStartFrame() + 2)
        << "the routine starts afresh";
    expectAt(
        frame, 1.3, [&] { return playing(level->barTimeline(), "BarCome"); }, "the bars come");
    expectAt(
        frame, 2.3, [&] { return playing(level->barTimeline(), "BarRun1"); }, "the race");
    expectAt(
        frame, 4.6333, [&] { return playing(level->barTimeline(), "BarRun2"); }, "the finish");
    expectAt(
        frame, 7.6333, [&] { return playing(level->barTimeline(), "RemoveBar"); }, "the bars go");
    EXPECT_EQ(node("danceBtn/replay")->getScaleX(), 0) << "the contest grows nothing in";
    expectAt(
        frame, 8.6333, [&] { return h.find("/LevelUp") != nullptr; }, "the level end");
    auto* popup = dynamic_cast<LevelUp*>(h.find("/LevelUp"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 20);
    EXPECT_FALSE(h.find("/LevelUp/levelUp/next_btn")->isVisible()) << "the last level has no next";
    EXPECT_EQ(h.find("/home")->getScaleX(), 0);
    EXPECT_FALSE(level->getSoundButton()->getParent()->isVisible());
    EXPECT_EQ(sounds("sounds/completion.mp3"), 1);
    // A full step after the popup opened, the single move has come round again, which shows that
    // the routine's repeat wasn't stopped along with the level.
    h.stepSeconds(kMove);
    EXPECT_TRUE(dancing("dance_2")) << "the routine goes on behind the popup";
}

// --- home and the camera

TEST_F(StageTest, HomeRestartsTheMusicAndGoesBackToTheMap) {
    enterRoutine();
    h.clearSoundLog();
    h.tap(h.centreOf("/home"));
    // Checked straight after the tap, while the level is still on screen: its listeners are gone
    // before the change of scene, so a second tap can't start anything.
    EXPECT_EQ(Director::instance().getEventDispatcher().listenerCountUnder(level), 0u)
        << "no touch reaches it";
    EXPECT_EQ(store.getInt(keys::HandPointerPosition, 0), 9);
    const std::vector<std::string>& log = h.soundLog();
    // The whole log line is compared, parameters included. Both lines must exist and the tap's
    // sound must come before the music starts.
    const auto select =
        std::find(log.begin(), log.end(), "playEffect sounds/selection.mp3 loop=0 pitch=1 pan=0 gain=1");
    const auto musicLine = std::find(log.begin(), log.end(), "playBackgroundMusic sounds/bg.mp3 loop=1");
    EXPECT_TRUE(select != log.end() && musicLine != log.end() && select < musicLine);
    h.stepSeconds(1.0);
    EXPECT_NE(runningLayer<GamePlaySceneSelection>(), nullptr);
}

struct FrameButtonCase {
    const char* name;
    const char* button;
    // The messages the button must send, in order; an empty list means that it must send none.
    std::vector<std::string> sent;
};

// GoogleTest finds this by the type's namespace and prints the case's name in failure messages
// instead of its raw bytes.
void PrintTo(const FrameButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class StageCaptureTest : public StageTest, public ::testing::WithParamInterface<FrameButtonCase> {};

TEST_P(StageCaptureTest, TheCaptureHidesReplayAndThePanelAndTheFrameBringsReplayBack) {
    enterRoutine();
    addMove(0);
    tap("danceBtn/tickBtn");
    h.stepSeconds(1.0);
    // The capture needs a renderer to draw with. The Director is given a plain pointer while this
    // local owns the object, so the pointer is set back to null before the test ends and the
    // renderer is destroyed.
    auto renderer = SdlRenderer::createHeadless(960, 640);
    Director::instance().setRenderer(renderer.get());
    h.tap(h.centreOf("/camera"));
    EXPECT_FALSE(node("danceBtn/replay")->isVisible());
    EXPECT_FALSE(node("stageBtn")->isVisible());
    EXPECT_FALSE(h.find("/home")->isVisible());
    // Gives the capture time to finish and the frame with its buttons to come in. Touches must be
    // on again, as the stored state confirms, before one of them can be tapped.
    h.stepSeconds(3.6);
    Director::instance().setRenderer(nullptr);
    ASSERT_TRUE(store.getBool(keys::touchState, false));
    // Both logs are emptied after the capture, so what is found below comes from the frame's
    // button alone.
    h.clearSoundLog();
    h.clearBridgeMessages();
    h.tap(h.centreOf(std::string("/snapShot/frame/") + GetParam().button));
    EXPECT_EQ(h.bridgeMessageNames(), GetParam().sent);
    EXPECT_EQ(sounds("sounds/save.mp3"), 0);
    EXPECT_TRUE(node("danceBtn/replay")->isVisible());
    EXPECT_TRUE(h.find("/home")->isVisible() && h.find("/camera")->isVisible());
    EXPECT_TRUE(level->getSoundButton()->getParent()->isVisible());
}

// The last argument names the two runs after the case's name field, which must therefore be unique
// and use letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, StageCaptureTest,
                         ::testing::Values(FrameButtonCase{"Save", "save", {"savePhoto"}},
                                           FrameButtonCase{"Cross", "cross", {}}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
