// The make-up level played through the harness on the generated assets: the first-visit popup
// (its skip: levels_test), the short start, the roaming sparkles, the categories and the item grid's pages, every
// category's item on the girl, the eyelash pause, the camera, home and next.
#include "common/SettingsKeys.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/SettingsStore.h"
#include "levels/makeup/GamePlayScenceMakeUp.h"
#include "levels/photoshoot/GamePlayScenePhotoShot.h"
#include "tests/game/LevelTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace tg;

namespace {

// Defined first because the paths below are built from it, in order, at start-up. It ends in a
// slash so that child names can be appended directly.
const std::string kRoot = "GamePlayScenceMakeUp/MakeUp/";
const std::string kFace = kRoot + "Girl/MainBone/BodyUpperBone/faceBone/";
const std::string kGrid = kRoot + "ButtonBg/grid";
const std::string kPopUp = kRoot + "PopUp";

// The entry transition finishes inside the frame that enters the level; that frame already
// counts for the level's first script.
constexpr int kEntryFrame = 1;
// From the entry (a later visit) or the skip to the categories answering.
constexpr double kCategoriesOpen = 3.5;
// Seconds from the tap on a grid picture to its landing on the girl.
constexpr double kFlight = 0.7;

// The size test must come first: with a tail longer than s the unsigned subtraction would wrap
// round and compare would throw.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Adds the make-up level's own steps to the level fixture. A test first calls enter or
// enterCategories, which set level; then openCategory brings the grid in, and only after that can
// tapSlot and shownItems find their three pictures.
struct MakeUpTest : LevelTest {
    MakeUpTest() : LevelTest(kRoot, "GamePlayScenceMakeUp") {}
    // Null until enter has run. The scene owns the layer, so the pointer must not be used once the
    // level has been left.
    GamePlayScenceMakeUp* level = nullptr;

    // Enters the level; a later visit unless firstVisit.
    void enter(bool firstVisit = false) {
        // Stored before the scene is built, because the level chooses between the popup and the
        // short start by this key.
        store.setBool(keys::Check1, !firstVisit);
        h.run(GamePlayScenceMakeUp::createScene());
        level = dynamic_cast<GamePlayScenceMakeUp*>(h.find("GamePlayScenceMakeUp"));
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_NE(level, nullptr);
    }
    // A later visit, up to the moment the categories answer.
    void enterCategories() {
        enter();
        // The entry frame is already spent. At 30 frames a second, 3.5 seconds are 105 frames, so
        // 104 are left to step.
        h.stepFrames(Harness::framesFor(kCategoriesOpen) - kEntryFrame);
        ASSERT_TRUE(level->isCategoryEnabled(0));
    }

    // Category numbers count from 0. The wait of 0.6 seconds lets the grid finish sliding in, so
    // that its pictures stand where a tap will look for them.
    void openCategory(int c) {
        tap(numbered("ButtonBg/btn", c, ""));
        h.stepSeconds(0.6);
    }
    // Taps the visible grid picture in slot k (0 top .. 2 bottom).
    void tapSlot(int k) {
        // Pictures of other pages stay in the grid as hidden children, so visibility picks the
        // page; rfind at position 0 is a test for names that begin with Item.
        std::vector<Node*> shown;
        for (Node* child : node(kGrid)->getChildren())
            if (child->isVisible() && child->getName().rfind("Item", 0) == 0) shown.push_back(child);
        // Guards the index below: with fewer than three pictures the helper returns without
        // tapping.
        ASSERT_EQ(shown.size(), 3u);
        // The y axis points up, so the largest y is the top slot, k = 0.
        std::sort(shown.begin(), shown.end(),
                  [](Node* a, Node* b) { return a->getPositionY() > b->getPositionY(); });
        // A node's position is given in its parent's space, hence the conversion through the
        // parent.
        h.tap(shown[k]->getParent()->convertToWorldSpace(shown[k]->getPosition()));
    }
    // The file numbers the grid's three slots show, top first.
    std::vector<std::string> shownItems() const {
        // Storing the negated height lets the plain ascending sort put the top slot first.
        std::vector<std::pair<float, std::string>> shown;
        for (Node* child : node(kGrid)->getChildren())
            if (auto* s = dynamic_cast<Sprite*>(child);
                s && s->isVisible() && child->getName().rfind("Item", 0) == 0)
                shown.emplace_back(-child->getPositionY(), s->getTexture()->getPath());
        std::sort(shown.begin(), shown.end());
        // Cuts each path after the seven characters of "makeUp/", which leaves for example
        // "Appleditem1/Small/1.png".
        std::vector<std::string> out;
        for (const auto& [y, path] : shown)
            out.push_back(path.substr(path.find("makeUp/") + 7));
        return out;
    }

    // Plays of any of the numbered files prefix + 0..count-1 + ".mp3".
    int soundsOf(const std::string& prefix, int count) const {
        // The tests do not depend on which of the numbered files is played, only on how many plays
        // there were in total.
        int total = 0;
        for (int r = 0; r < count; ++r)
            total += sounds(numbered(prefix, r, ".mp3"));
        return total;
    }

    float gridX() const { return node(kGrid)->getPositionX(); }

    // The layer's effect made from file.
    ParticleSystem* effect(const std::string& file) const {
        // Reports a missing effect but still returns null, since a fatal assertion cannot be used
        // in a function that returns a value.
        ParticleSystem* p = effectOf(level, file);
        EXPECT_NE(p, nullptr) << "no effect " << file;
        return p;
    }
};

} // namespace

// --- the intro

TEST_F(MakeUpTest, FirstVisitRunsThePopupIntroToTheCategories) {
    enter(true);
    EXPECT_TRUE(store.getBool(keys::Check1, false)) << "the first visit is remembered at once";
    // One counter serves all the steps, so each time below is measured from the entry and the
    // times must rise. The gaps are the script's own: the first girl speaks 0.6666 seconds after
    // her bubble starts, and the bubble goes 5 seconds after that.
    int frame = kEntryFrame;
    const Timeline& popup = level->popupTimeline();
    expectAt(
        frame, 1.0, [&] { return playing(popup, "GirlCome") && popup.isPlaying(); }, "the girls come");
    expectAt(
        frame, 3.5, [&] { return playing(popup, "PopUpCome0"); }, "the first bubble");
    expectAt(
        frame, 4.1666, [&] { return sounds("sounds/make1.mp3") == 1; }, "girl 1 speaks");
    expectAt(
        frame, 9.1666, [&] { return playing(popup, "PopUpOut0"); }, "the first bubble goes");
    expectAt(
        frame, 11.3332, [&] { return sounds("sounds/make2.mp3") == 1; }, "girl 2 speaks");
    expectAt(
        frame, 14.8332, [&] { return playing(popup, "GirlOut"); }, "the girls leave");
    expectAt(
        frame, 15.8332, [&] { return sounds("sounds/MakeUpstart.mp3") == 1; }, "the start sound");
    // From here the first visit runs like a later one. The buttons come 1.0 second after the girl
    // (16.8332 − 15.8332) and the categories open 2.5 seconds after her (18.3332 − 15.8332), as
    // 2.0 and 3.5 follow 1.0 in the short start.
    EXPECT_TRUE(playing(level->rootTimeline(), "GirlCome"));
    expectAt(
        frame, 16.8332, [&] { return playing(level->buttonTimeline(), "GridCome"); }, "the buttons come");
    EXPECT_TRUE(playing(level->rootTimeline(), "CurtinAni"));
    expectAt(
        frame, 18.3332, [&] { return level->isCategoryEnabled(4); }, "the categories open");
    EXPECT_TRUE(playing(level->buttonTimeline(), "ButtonAni"));
    EXPECT_EQ(stops(), 0);
}

TEST_F(MakeUpTest, LaterVisitStartsShortAndThePopupDoesNothing) {
    enter(false);
    EXPECT_EQ(sounds("sounds/MakeUpstart.mp3"), 1) << "the start sound plays at once";
    // The middle of the screen, where the popup would take a press. Nothing may be stopped, and
    // the start sound must still have played only once at the end.
    h.tap({480, 320});
    EXPECT_EQ(stops(), 0);
    int frame = kEntryFrame;
    expectAt(
        frame, 1.0, [&] { return playing(level->rootTimeline(), "GirlCome"); }, "the girl comes");
    expectAt(
        frame, 2.0, [&] { return playing(level->rootTimeline(), "CurtinAni"); }, "the curtains sway");
    EXPECT_TRUE(playing(level->buttonTimeline(), "GridCome"));
    expectAt(
        frame, kCategoriesOpen, [&] { return level->isCategoryEnabled(2); }, "the categories open");
    EXPECT_EQ(sounds("sounds/make1.mp3"), 0);
    EXPECT_EQ(sounds("sounds/MakeUpstart.mp3"), 1);
}

TEST_F(MakeUpTest, CategoryButtonsDoNotAnswerBeforeTheyOpen) {
    enter(false);
    // Together with the entry frame this stops one frame before the opening.
    h.stepFrames(Harness::framesFor(kCategoriesOpen) - kEntryFrame - 1); // the buttons are in place
    tap("ButtonBg/btn1");
    // The categories open during this wait. The grid staying out shows that the early press is
    // dropped, not kept until the buttons answer.
    h.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(gridX(), ItemGridLevel::kGridOutX);
    EXPECT_EQ(sounds("sounds/selection.mp3"), 0);
    // The same button again, now open: only this press sounds and brings the grid in.
    tap("ButtonBg/btn1");
    h.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(gridX(), ItemGridLevel::kGridInX);
    EXPECT_FLOAT_EQ(node(kGrid)->getPositionY(), 324.51f);
    EXPECT_EQ(sounds("sounds/selection.mp3"), 1);
}

// --- the roaming sparkles

TEST_F(MakeUpTest, TwoSparklesRoamTheirPathsAgainAndAgain) {
    enter(false);
    ParticleSystem* trail = effect("particles/moveParticle.plist");
    ParticleSystem* second = effect("particles/moveParticle1.plist");
    ASSERT_TRUE(trail && second);
    // One row of the table: where both effects are at a given time, and whether they are emitting.
    struct Moment {
        double at; // seconds after the entry
        Vec2 trail, second;
        bool trailActive, secondActive;
    };
    // Each path repeats with its own period, so later rows can be read from earlier ones. 17 − 14
    // = 3 puts the trail where it was at 3.0, while the other effect, 17 − 16 = 1 second into its
    // cycle, still waits at its start. At 19 the second one is at its 3-second point and the trail
    // 5 seconds into its cycle.
    const Moment moments[] = {
        {0.5, {-49.01f, 261.58f}, {1004, 231}, false, false},
        {3.0, {415.79f, 547}, {649, 539}, true, true},        // the first leg's end
        {6.0, {-49.01f, 261.58f}, {1004, 231}, false, false}, // both back at their starts
        {17.0,
         {415.79f, 547},
         {1004, 231},
         true,
         false}, // the trail's second cycle (14 s), not yet the other's
        {19.0, {912.24f, 519.82f}, {649, 539}, true, true}, // and the second effect's (16 s)
    };
    int frame = kEntryFrame;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        // The rows give times from the entry, so only the frames since the previous row are
        // stepped; the rows must stay in rising order.
        h.stepFrames(Harness::framesFor(m.at) - frame);
        frame = Harness::framesFor(m.at);
        EXPECT_NEAR(trail->getPositionX(), m.trail.x, 0.5);
        EXPECT_NEAR(trail->getPositionY(), m.trail.y, 0.5);
        EXPECT_NEAR(second->getPositionX(), m.second.x, 0.5);
        EXPECT_NEAR(second->getPositionY(), m.second.y, 0.5);
        EXPECT_EQ(trail->isActive(), m.trailActive);
        EXPECT_EQ(second->isActive(), m.secondActive);
    }
}

// --- the categories and the grid

TEST_F(MakeUpTest, TheGridTurnsItsFourPagesAndKeepsThePageAcrossCategories) {
    enterCategories();
    openCategory(0);
    struct Row {
        const char* press; // a page arrow, or "btnN" for a category
        std::vector<std::string> shown;
    };
    // Twelve pictures make four pages of three. gridbtn2 goes back and wraps from the first page
    // to 10..12; gridbtn1 goes forward and wraps from there to 1..3. After the move to page 4..6,
    // btn3 changes the folder but keeps the page. Folders count from 1 and buttons from 0, so btn3
    // shows Appleditem4.
    const Row rows[] = {
        {"", {"Appleditem1/Small/1.png", "Appleditem1/Small/2.png", "Appleditem1/Small/3.png"}},
        {"gridbtn2", {"Appleditem1/Small/10.png", "Appleditem1/Small/11.png", "Appleditem1/Small/12.png"}},
        {"gridbtn1", {"Appleditem1/Small/1.png", "Appleditem1/Small/2.png", "Appleditem1/Small/3.png"}},
        {"gridbtn1", {"Appleditem1/Small/4.png", "Appleditem1/Small/5.png", "Appleditem1/Small/6.png"}},
        {"btn3", {"Appleditem4/Small/4.png", "Appleditem4/Small/5.png", "Appleditem4/Small/6.png"}},
        {"gridbtn1", {"Appleditem4/Small/7.png", "Appleditem4/Small/8.png", "Appleditem4/Small/9.png"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("after ") + row.press);
        // The first letter tells a category button from a page arrow, whose names begin with g;
        // the two lie under different parents.
        if (row.press[0] == 'b')
            tap(std::string("ButtonBg/") + row.press);
        else if (*row.press)
            tap(kGrid + "/" + row.press);
        h.stepSeconds(0.6);
        EXPECT_EQ(shownItems(), row.shown);
        EXPECT_FLOAT_EQ(gridX(), ItemGridLevel::kGridInX);
    }
}

// One item of one category and what it must change. The picture's number follows from the presses:
// pagesForward × 3 + slot + 1. The first entry of skins is also the one tested during the flight
// and for visibility, so the main target belongs there.
struct ApplyCase {
    const char* name;
    int category;
    int pagesForward; // next-page presses before applying
    int slot;
    std::vector<std::pair<std::string, std::string>> skins; // skin below faceBone, the picture it shows
    const char* animation;                                  // on the action timeline
    double settles;                                         // seconds from the landing to it
};

// GoogleTest finds this by its argument type and prints the case name in its messages in place of
// the raw contents.
void PrintTo(const ApplyCase& c, std::ostream* os) {
    *os << c.name;
}

class MakeUpApplyTest : public MakeUpTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(MakeUpApplyTest, AnItemFliesToTheFaceAndIsPutOn) {
    const ApplyCase& c = GetParam();
    enterCategories();
    openCategory(c.category);
    for (int i = 0; i < c.pagesForward; ++i)
        tap(kGrid + "/gridbtn1");
    tapSlot(c.slot);
    // One apply sound starts with the tap, before anything has landed.
    EXPECT_EQ(soundsOf("sounds/MakeUpApply/", 5), 1);
    // Stops one frame short of the landing, so that the single frame stepped below pins the change
    // to its exact frame.
    h.stepFrames(Harness::framesFor(kFlight) - 1);
    EXPECT_FALSE(endsWith(picture(kFace + c.skins.front().first), c.skins.front().second)) << "still flying";
    EXPECT_EQ(sounds("sounds/DressUpselection.mp3"), 0);
    h.stepFrames(1);
    // All the pictures of an item change in the frame of the landing, not just the one it flew to.
    for (const auto& [skin, file] : c.skins)
        EXPECT_TRUE(endsWith(picture(kFace + skin), file)) << skin << ": " << picture(kFace + skin);
    if (c.category != GamePlayScenceMakeUp::Eyelashes) { // her closed eyes hide the new lashes a moment
        EXPECT_TRUE(node(kFace + c.skins.front().first)->isVisible()) << "the target is shown";
    }
    EXPECT_EQ(sounds("sounds/DressUpselection.mp3"), 1);
    EXPECT_EQ(soundsOf("sounds/MakeUpExp/", 5), 1);
    EXPECT_TRUE(effect("particles/DressUpEnd.plist")->isActive());
    EXPECT_FLOAT_EQ(gridX(), ItemGridLevel::kGridOutX) << "the grid went out";
    // Zero for all but the eyelashes, whose animation waits until her eyes open a second after the
    // landing; 1.05 goes just past that.
    h.stepSeconds(c.settles);
    EXPECT_TRUE(playing(level->girlActionTimeline(), c.animation));
}

// Lips shows the numbering: one page forward and slot 2 give 1 × 3 + 2 + 1 = 6, so the file is
// 6.png and the lip parts come from folder lips/6. Face gives 3 × 3 + 1 + 1 = 11. Earrings put the
// same picture on both ears.
INSTANTIATE_TEST_SUITE_P(
    Categories, MakeUpApplyTest,
    ::testing::Values(ApplyCase{"Lips",
                                GamePlayScenceMakeUp::Lips,
                                1,
                                2,
                                {{"lipBone/MakeUplip", "makeUp/Appleditem1/6.png"},
                                 {"lipBone/lip1", "makeUp/lips/6/3.png"},
                                 {"lipBone/lip3", "makeUp/lips/6/4.png"},
                                 {"lipBone/lip4", "makeUp/lips/6/2.png"}},
                                "MakeupAni0",
                                0},
                      ApplyCase{"Lens",
                                GamePlayScenceMakeUp::Lens,
                                0,
                                0,
                                {{"EyelashesBone/lenBone/len", "makeUp/Appleditem2/1.png"}},
                                "MakeupAni1",
                                0},
                      ApplyCase{"Face",
                                GamePlayScenceMakeUp::Face,
                                3,
                                1,
                                {{"faceCheck", "makeUp/Appleditem3/11.png"}},
                                "MakeupAni2",
                                0},
                      ApplyCase{"Eyelashes",
                                GamePlayScenceMakeUp::Eyelashes,
                                2,
                                0,
                                {{"EyelashesBone/eyelashesBack", "makeUp/Appleditem4/7.png"},
                                 {"EyelashesBone/eyeclose", "makeUp/Eyeclose/7.png"}},
                                "MakeupAni3",
                                1.05},
                      ApplyCase{"Earrings",
                                GamePlayScenceMakeUp::Earrings,
                                0,
                                2,
                                {{"EarBone/EarRing0", "makeUp/Appleditem5/3.png"},
                                 {"EarBone/EarRing1", "makeUp/Appleditem5/3.png"}},
                                "MakeupAni4",
                                0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(MakeUpTest, EyelashesCloseHerEyesAndEveryTouchWaitsUntilASecondAfterTheLanding) {
    enterCategories();
    openCategory(GamePlayScenceMakeUp::Eyelashes);
    tapSlot(1);
    // Busy from the tap itself, not from the landing, and her body timeline leaves its breathing
    // at the same moment.
    EXPECT_TRUE(level->isBusy());
    EXPECT_TRUE(playing(level->girlBodyTimeline(), "Empty"));
    // Half-way through the flight and in the second after the landing, every kind of touch is refused.
    const char* probes[] = {"home", "next", "camera", "category", "popup"};
    // Paired with probes by index. The camera is a real probe here, as the tapped item has already
    // armed it.
    const Vec2 points[] = {
        {40, 560}, {250, 560}, {180, 560}, h.centreOf(kRoot + "ButtonBg/btn0"), {480, 320}};
    // The waits add up: 0.35 is half the flight, and 0.35 + 0.9 = 1.25 lies 0.55 seconds after the
    // landing at 0.7, before touches return at 1.7.
    for (double wait : {0.35, 0.9}) {
        h.stepSeconds(wait);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(probes[i]);
            h.tap(points[i]);
            // The gate stays open throughout, so the refusals come from the busy state and not
            // from a closed gate.
            EXPECT_TRUE(gateOpen());
            EXPECT_EQ(sounds("sounds/camera.mp3"), 0);
            EXPECT_EQ(sounds("sounds/selection.mp3"), 1) << "only the category that was opened before";
            EXPECT_FALSE(Director::instance().isInTransition());
        }
    }
    EXPECT_TRUE(playing(level->girlBodyTimeline(), "Empty")) << "her eyes stay closed";
    // Counted from the tap on the item, not from the entry. Each wait is turned into frames
    // separately, as it was stepped.
    int frame = Harness::framesFor(0.35) + Harness::framesFor(0.9);
    expectAt(
        frame, kFlight + 1.0, [&] { return !level->isBusy(); }, "touches are taken again");
    EXPECT_TRUE(playing(level->girlBodyTimeline(), "Breathing"));
    EXPECT_TRUE(playing(level->girlActionTimeline(), "MakeupAni3"));
    // A second selection sound proves that the buttons really answer again.
    tap("ButtonBg/btn0");
    EXPECT_EQ(sounds("sounds/selection.mp3"), 2);
}

TEST_F(MakeUpTest, EachLandingFollowsUpItsOwnItem) {
    // A category opened while an item flies, and a second item sent before the first lands.
    enterCategories();
    openCategory(GamePlayScenceMakeUp::Lips);
    tapSlot(0);
    // Changes the current category while the lips item is in the air; a landing that looked at the
    // open category would treat it as an earring.
    tap("ButtonBg/btn4"); // the earrings' grid comes in under the flight
    h.stepSeconds(0.55);
    tap("ButtonBg/btn0");
    h.stepSeconds(0.05);
    // Sent 0.55 + 0.05 = 0.60 seconds after the first item, which lands only at 0.70, so two
    // flights overlap.
    tapSlot(1);
    // Steps the 0.1 seconds left of the first flight. Each part is converted to frames on its own,
    // so that rounding cannot shift the landing.
    h.stepFrames(Harness::framesFor(kFlight) - Harness::framesFor(0.55) - Harness::framesFor(0.05));
    // Folder 1 belongs to the first item. Folder 2 here would mean that the landing had used the
    // item tapped last.
    EXPECT_TRUE(endsWith(picture(kFace + "lipBone/lip1"), "makeUp/lips/1/3.png"))
        << picture(kFace + "lipBone/lip1");
    EXPECT_EQ(picture(kFace + "EarBone/EarRing1"), "") << "no earring follow-up for lips";
    EXPECT_TRUE(playing(level->girlActionTimeline(), "MakeupAni0"));
    // The second item lands at 0.60 + 0.70 = 1.30 seconds; this wait ends at 1.40.
    h.stepSeconds(kFlight);
    EXPECT_TRUE(endsWith(picture(kFace + "lipBone/MakeUplip"), "makeUp/Appleditem1/2.png"));
    EXPECT_TRUE(endsWith(picture(kFace + "lipBone/lip1"), "makeUp/lips/2/3.png"));
}

// --- camera and leaving

TEST_F(MakeUpTest, TheCameraAnswersFromTheFirstItemOn) {
    enterCategories();
    // No item has been touched yet, so the camera must neither sound nor close the gate, although
    // the categories are already open.
    h.tap({180, 560});
    EXPECT_TRUE(gateOpen());
    EXPECT_EQ(sounds("sounds/camera.mp3"), 0);
    openCategory(GamePlayScenceMakeUp::Face);
    tapSlot(0);
    h.tap({180, 560}); // still flying: the camera is armed by the touch on the item
    EXPECT_EQ(sounds("sounds/camera.mp3"), 1);
    EXPECT_FALSE(gateOpen()) << "the capture closes the gate";
}

// A button that leaves the level, given by its screen point, and what must be stored and running
// afterwards.
struct LeaveCase {
    const char* name;
    Vec2 button;
    int handPointer; // "HandPointerPosition" afterwards
    bool photoShoot; // the photo shoot runs afterwards
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class MakeUpLeaveTest : public MakeUpTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(MakeUpLeaveTest, ClosesTheGateAndLeaves) {
    const LeaveCase& c = GetParam();
    // Goes no further than the entry: home and next answer before the categories open.
    enter();
    h.tap(c.button);
    // Read straight after the tap, before the change of scene has run.
    EXPECT_EQ(store.getInt(keys::HandPointerPosition, 0), c.handPointer);
    // Long enough for the transition to end, so that the running scene is the new one and the old
    // level is gone.
    h.stepSeconds(1.5);
    Scene* running = Director::instance().getRunningScene();
    ASSERT_NE(running, nullptr);
    // The photo shoot is recognised by the type of the scene's first child; the test for an empty
    // list keeps front from being called without one.
    const bool photo = !running->getChildren().empty() &&
                       dynamic_cast<GamePlayScenePhotoShot*>(running->getChildren().front()) != nullptr;
    EXPECT_EQ(photo, c.photoShoot);
    EXPECT_EQ(h.find("GamePlayScenceMakeUp"), nullptr);
}

// Home stores 5 for the hand pointer; next is expected to read 0, which is also what a key never
// written gives.
INSTANTIATE_TEST_SUITE_P(Buttons, MakeUpLeaveTest,
                         ::testing::Values(LeaveCase{"HomeToTheMap", {40, 560}, 5, false},
                                           LeaveCase{"NextToThePhotoShoot", {250, 560}, 0, true}),
                         [](const auto& param) { return std::string(param.param.name); });
