// The dress-up level played through the harness on the generated assets: the first-visit popup
// (its skip: levels_test), the short start, the dress grid's pages, picking, carrying and dropping a dress,
// the dress-change sequence, the done button, the accessory grid and its items, the camera.
#include "common/SettingsKeys.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/storage/SettingsStore.h"
#include "levels/dressup/GamePlayScenceDressUp.h"
#include "levels/spa/GamePlaySceneSpa.h"
#include "scenes/GamePlaySceneSelection.h"
#include "tests/game/LevelTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace tg;

namespace {

// Plays the level with simulated touches and stepped frames, then reads the result from node
// visibility, positions, picture paths, timelines and the sound log. The fixture's helpers build
// on each other: enter loads the level, enterDressPhase waits for the done button,
// enterAccessoryPhase presses it, and openCategory and applySlot work from there. Timed tests keep
// a running frame count that expectAt moves forward, so their checks have to be listed in time
// order. Pictures are compared by the end of their path, where file numbers are one higher than
// the index of the dress or item.
const std::string kRoot = "GamePlayScenceDressUp/DressUp/";
// This path and those built on it start with the layer's name, so pathOf takes them as whole
// paths. Short names such as "Donebtn" get the root put in front instead.
const std::string kGirl1 = kRoot + "DressChangeBg/Girl1/MainBone/";
const std::string kUpper = kGirl1 + "BodyUpperBone/";
const std::string kRightHand = kUpper + "RightArmBone1/RightArmBone2/RightArmBone3/";
const std::string kLeftHand = kUpper + "leftArmBone1/leftArmBone2/leftArmBone3/";
const std::string kRightLeg = kGirl1 + "BodyDownBone/RightlegBone1/RightlegBone2/";
const std::string kLeftLeg = kGirl1 + "BodyDownBone/leftlegBone1/leftlegBone2/";
const std::string kItemGrid = kRoot + "ButtonBg/grid";

// Seconds from the drop to each step of the dress-change sequence.
constexpr double kGiveBag = 2.0, kSwapBag = 2.5, kIntoBooth = 5.0, kSkinsChange = 9.0, kCurtainOpens = 10.0,
                 kDressShown = 12.5;
// The entry transition finishes inside the frame that enters the level, and that frame already
// counts for the level's first script.
constexpr int kEntryFrame = 1;
// Seconds from the tap on the done button to the categories answering.
constexpr double kCategoriesReady = 4.5;

// Gives LevelTest the layer name as well as the root, so tests may mix short and whole paths. The
// level pointer stays null until enter has run.
struct DressUpTest : LevelTest {
    DressUpTest() : LevelTest(kRoot, "GamePlayScenceDressUp") {}
    GamePlayScenceDressUp* level = nullptr;

    // Enters the level; a later visit unless firstVisit.
    void enter(bool firstVisit = false) {
        // The stored flag means "already visited", hence the negation. It is written before the
        // scene is created so that the new level finds it.
        store.setBool(keys::Check2, !firstVisit);
        h.run(GamePlayScenceDressUp::createScene());
        level = dynamic_cast<GamePlayScenceDressUp*>(h.find("GamePlayScenceDressUp"));
        ASSERT_NE(level, nullptr);
    }
    // A later visit, up to the moment the dress phase opens.
    void enterDressPhase() {
        enter();
        // On a later visit the done button appears 2.0 s after entry, the time
        // LaterVisitStartsShortAndThePopupAreaDoesNothing checks to the frame.
        h.stepSeconds(2.0);
        ASSERT_TRUE(node("Donebtn")->isVisible());
    }


    // Picks dress `i` of the grid and carries it onto girl 1 (the finger stays down).
    void pickAndDrop(int i) {
        h.touchDown(centre("DressGrid/Dress" + std::to_string(i)));
        // Reaching dummyDress is itself the drop: the carried dress disappears and the change
        // begins on this move, before the finger is lifted.
        h.touchMove(centre("dummyDress"));
    }
    void dropAndRelease(int i) {
        pickAndDrop(i);
        h.touchUp(centre("dummyDress"));
    }
    // Past the done button's sequence: the category buttons answer.
    void enterAccessoryPhase() {
        enterDressPhase();
        tap("Donebtn");
        // The extra 0.1 s steps past the moment the categories start to answer, so a tap that
        // follows is not a borderline case.
        h.stepSeconds(kCategoriesReady + 0.1);
    }
    // Opens category c and waits for the grid to slide in.
    void openCategory(int c) {
        // Categories count from 0 in button names but from 1 in picture folders: "btn2" goes with
        // "Appleditem3/".
        tap("ButtonBg/btn" + std::to_string(c));
        h.stepSeconds(0.6);
    }
    // Slots are counted in child order over visible sprites whose picture is in the category's
    // folder; the arrows, named "gridbtn...", are passed over. The slash after the number keeps
    // folder 1 from matching a longer number such as 10. Too few matches give an empty string.
    std::string slotPicture(int category, int slot) const {
        // The visible picture in the given slot of the item grid.
        const Node* grid = node(kItemGrid);
        int seen = 0;
        for (Node* child : grid->getChildren()) {
            auto* s = dynamic_cast<Sprite*>(child);
            if (!s || !s->isVisible() || child->getName().rfind("gridbtn", 0) == 0) continue;
            if (s->getTexture()->getPath().find("Appleditem" + std::to_string(category + 1) + "/") ==
                std::string::npos)
                continue;
            if (seen++ == slot) return s->getTexture()->getPath();
        }
        return "";
    }
    // Applies the item in slot k of the open grid and lets it land.
    void applySlot(int k) {
        // Counts visible children other than the arrows, whatever their category, so the wanted
        // category has to be open already. With k = 2 two children are passed over and the third
        // is tapped. The position is relative to the parent, hence the conversion to world space.
        // Callers step the time of the flight themselves.
        const Node* grid = node(kItemGrid);
        for (Node* child : grid->getChildren()) {
            if (!child->isVisible() || child->getName().rfind("gridbtn", 0) == 0) continue;
            if (k-- == 0) {
                h.tap(child->getParent()->convertToWorldSpace(child->getPosition()));
                break;
            }
        }
    }
};

// The length check comes first because the subtraction would wrap around for a string shorter than
// the tail. Callers include the folder in the tail: "5.png" alone would also match "15.png", while
// "top/5.png" does not.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

// --- the intro

TEST_F(DressUpTest, FirstVisitRunsThePopupIntroToTheDressPhase) {
    enter(true);
    // The fallback is false, so this passes on a stored true and not on a missing setting.
    EXPECT_TRUE(store.getBool(keys::Check2, false)) << "the first visit is remembered at once";
    int frame = kEntryFrame;
    // expectAt also requires the condition to be false one frame earlier, so each line pins a step
    // to its exact frame and fails if the step comes early.
    expectAt(
        frame, 1.0, [&] { return level->popupTimeline().isPlaying(); }, "the girls come");
    expectAt(
        frame, 4.1666, [&] { return sounds("sounds/Dress1.mp3") == 1; }, "girl 1 speaks");
    expectAt(
        frame, 9.3332, [&] { return sounds("sounds/Dress2.mp3") == 1; }, "girl 2 speaks");
    expectAt(
        frame, 12.8332, [&] { return playing(level->popupTimeline(), "GirlOut"); }, "the girls leave");
    // The remaining steps follow one second apart, at 12.8332, 13.8332 and 14.8332 s. The grid and
    // the done button keep the one-second gap they have on a later visit, at 1.0 and 2.0 s.
    expectAt(
        frame, 13.8332, [&] { return sounds("sounds/DressUpstart.mp3") == 1; }, "the grid comes");
    expectAt(
        frame, 14.8332, [&] { return node("Donebtn")->isVisible(); }, "the dress phase opens");
    // No stopAllEffects in the log means that neither girl's line was cut off, as befits an intro
    // nobody touched.
    EXPECT_EQ(stops(), 0);
}

TEST_F(DressUpTest, LaterVisitStartsShortAndThePopupAreaDoesNothing) {
    enter(false);
    // The touch comes right after entry, while a first visit would still be in its intro. Here it
    // must neither stop sounds nor start the popup's timeline.
    h.tap({480, 320});
    EXPECT_EQ(stops(), 0);
    EXPECT_FALSE(level->popupTimeline().isPlaying());
    int frame = kEntryFrame;
    expectAt(
        frame, 1.0, [&] { return sounds("sounds/DressUpstart.mp3") == 1; }, "the grid comes");
    expectAt(
        frame, 2.0, [&] { return node("Donebtn")->isVisible(); }, "the dress phase opens");
    EXPECT_EQ(sounds("sounds/Dress1.mp3"), 0);
}

TEST_F(DressUpTest, TheGridRefusesPicksBeforeTheDressPhaseOpens) {
    enter(false);
    h.stepSeconds(1.8); // the grid is in, the phase not yet open
    h.touchDown(centre("DressGrid/Dress0"));
    // A successful pick shows the "Dress" node under the finger, so a node that stays hidden is
    // the sign of a refused pick, here and in the tests below.
    EXPECT_FALSE(node("Dress")->isVisible());
    h.touchUp(centre("DressGrid/Dress0"));
}

// --- the dress phase

TEST_F(DressUpTest, TheArrowsTurnTheDressGridsTwoPages) {
    enterDressPhase();
    struct Row {
        const char* press; // "" presses nothing
        int page;          // the page shown after it
        const char* picked;
    };
    // Each row continues from the page the previous one left. The second press of "gridbtn1" stays
    // on page 1, so this grid stops at its ends, unlike the item grid, which wraps.
    const Row rows[] = {
        {"", 0, "griddresses/1.png"},
        {"gridbtn2", 0, "griddresses/1.png"}, // back on the first page changes nothing
        {"gridbtn1", 1, "griddresses/7.png"},
        {"gridbtn1", 1, "griddresses/7.png"},
        {"gridbtn2", 0, "griddresses/1.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("after ") + (*row.press ? row.press : "nothing"));
        if (*row.press) tap(std::string("DressGrid/") + row.press);
        // Six dresses make a page: indices 0 to 5 divide to page 0, and 6 onwards to page 1. Dress
        // 6 is therefore the first one on the second page, with picture 7.png.
        for (int i = 0; i < GamePlayScenceDressUp::kDresses; ++i)
            EXPECT_EQ(node("DressGrid/Dress" + std::to_string(i))->isVisible(), i / 6 == row.page) << i;
        // The first slot picks the shown page's dress.
        h.touchDown(centre("DressGrid/Dress" + std::to_string(row.page * 6)));
        EXPECT_TRUE(node("Dress")->isVisible());
        EXPECT_TRUE(node("Circleind")->isVisible());
        EXPECT_TRUE(endsWith(picture("Dress"), row.picked)) << picture("Dress");
        // Letting go over the grid, away from the girl, puts the dress back. The next row then
        // starts with nothing carried and no change sequence in the way of its pick.
        h.touchUp(centre("DressGrid/Dress0"));
    }
}

// The two ways a touch can end, by lifting the finger or by being cancelled; the test expects the
// same outcome from both.
struct LetGo {
    const char* name;
    bool cancel;
};

void PrintTo(const LetGo& c, std::ostream* os) {
    *os << c.name;
}

class DressUpLetGoTest : public DressUpTest, public ::testing::WithParamInterface<LetGo> {};

TEST_P(DressUpLetGoTest, ADressLetGoAwayFromTheGirlGoesBack) {
    enterDressPhase();
    const Vec2 from = centre("DressGrid/Dress3");
    h.touchDown(from);
    h.touchMove({620, 560});
    EXPECT_EQ(node("Dress")->getPosition(), Vec2(620, 560)) << "the dress follows the finger";
    GetParam().cancel ? h.touchCancel({620, 560}) : h.touchUp({620, 560});
    EXPECT_FALSE(node("Dress")->isVisible());
    EXPECT_FALSE(node("Circleind")->isVisible());
    // Four seconds is well past the 2.0 s at which a dropped dress plays the hand-over sound, so
    // silence shows that no sequence was started.
    h.stepSeconds(4);
    EXPECT_EQ(sounds("sounds/whengirlgivebox.mp3"), 0);
    h.touchMove(centre("dummyDress")); // a move after the touch has ended carries nothing
    h.stepSeconds(4);
    EXPECT_EQ(sounds("sounds/whengirlgivebox.mp3"), 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, DressUpLetGoTest,
                         ::testing::Values(LetGo{"Released", false}, LetGo{"Cancelled", true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DressUpTest, DroppingADressRunsTheChangeSequence) {
    enterDressPhase();
    const std::string upper = kUpper + "DressUpperBone/upperDress1";
    const std::string lower = kGirl1 + "BodyDownBone/DownDress1";
    const std::string bag1 = kRightHand + "BagBone";
    const std::string bag2 =
        kRoot + "DressChangeBg/Girl2/MainBone/BodyUpperBone/leftArmBone1/leftArmBone2/leftArmBone3/BagBone";
    // The finger stays down on purpose: the checks before touchUp show that the move alone hides
    // the dress and puts the bag in girl 2's hand.
    pickAndDrop(4);
    EXPECT_FALSE(node("Dress")->isVisible());
    EXPECT_FALSE(node("Circleind")->isVisible());
    EXPECT_TRUE(node(bag2)->isVisible()) << "girl 2 holds the bag";
    EXPECT_FALSE(node(bag1)->isVisible());
    h.touchUp(centre("dummyDress"));

    // Frames are counted from the drop here, not from entering the level, so the count starts at 0
    // and not at kEntryFrame.
    int frame = 0;
    // The timeline index counts from 0 while the girls are numbered from 1, so index 0 is girl 1.
    const Timeline& girl1 = level->girlActionTimeline(0);
    const Timeline& girl2 = level->girlActionTimeline(1);
    expectAt(
        frame, 1.0, [&] { return playing(girl2, "Walking") && girl2.isPlaying(); }, "girl 2 walks over");
    expectAt(
        frame, kGiveBag, [&] { return sounds("sounds/whengirlgivebox.mp3") == 1; }, "the bag is handed over");
    // expectAt stops on the very frame the sound is first logged, so these two checks require both
    // girls' animations to begin by that same frame.
    EXPECT_TRUE(playing(girl2, "BagGiven"));
    EXPECT_TRUE(playing(girl1, "BagTaken"));
    // Both bags are tested in one condition. It turns true once girl 1's bag shows and girl 2's is
    // hidden, so a frame with two bags or none does not pass.
    expectAt(
        frame, kSwapBag, [&] { return node(bag1)->isVisible() && !node(bag2)->isVisible(); },
        "girl 1 has the bag");
    expectAt(
        frame, kIntoBooth, [&] { return playing(girl1, "Walking"); }, "girl 1 walks to change");
    // Dress index 4 wears file 5.png, for the top and the bottom alike. The bag has to be gone by
    // this frame too.
    expectAt(
        frame, kSkinsChange, [&] { return endsWith(picture(upper), "dress/top/5.png"); }, "the new top");
    EXPECT_TRUE(endsWith(picture(lower), "dress/bottom/5.png"));
    EXPECT_FALSE(node(bag1)->isVisible());
    expectAt(
        frame, kCurtainOpens, [&] { return dynamic_cast<ParticleSystem*>(node("MagicCloth"))->isActive(); },
        "the sparkles");
    expectAt(
        frame, kDressShown, [&] { return playing(girl1, "DressAni"); }, "girl 1 shows the dress");
    // Any one of three recordings may be played, so the plays of all three are added up. A sum of
    // 1 rules out both silence and a double play.
    int wearing = 0;
    for (int r = 0; r < 3; ++r)
        wearing += sounds("sounds/wearingDress/" + std::to_string(r) + ".mp3");
    EXPECT_EQ(wearing, 1);
}

TEST_F(DressUpTest, PicksPagesAndDoneAreRefusedWhileTheDressChanges) {
    enterDressPhase();
    dropAndRelease(0);
    // Three seconds in, the bag has changed hands and girl 1 has not yet set off, which leaves the
    // sequence running for the whole loop.
    h.stepSeconds(3);
    for (const char* press : {"", "gridbtn1"}) {
        SCOPED_TRACE(press);
        if (*press) tap(std::string("DressGrid/") + press);
        h.touchDown(centre("DressGrid/Dress" + std::string(*press ? "6" : "1")));
        EXPECT_FALSE(node("Dress")->isVisible()) << "no pick while the dress changes";
        // Ends the touch far from the girl, so even a wrongly accepted pick could not turn into a
        // second drop.
        h.touchUp({10, 300});
    }
    tap("Donebtn");
    // An accepted press hides the done button at once, so a button still showing means the press
    // was refused.
    EXPECT_TRUE(node("Donebtn")->isVisible()) << "the done button waits for the change to end";
    // Of the 12.5 s the sequence takes, 3 have passed; 9.6 more lead to 12.6 s after the drop,
    // just beyond its end.
    h.stepSeconds(kDressShown - 3 + 0.1);
    // Dress 6 belongs to the second page, which the arrow press in the loop asked for; no arrow is
    // pressed after the change ends.
    h.touchDown(centre("DressGrid/Dress6"));
    EXPECT_TRUE(node("Dress")->isVisible()) << "picks are back once the dress is shown";
    EXPECT_TRUE(endsWith(picture("Dress"), "griddresses/7.png"));
    h.touchUp({10, 300});
}

TEST_F(DressUpTest, TwoDropsInARowReplayTheSequenceAndWearTheLastDress) {
    enterDressPhase();
    dropAndRelease(2);
    // The second drop has to wait for the whole first sequence, because picks are refused while a
    // dress changes.
    h.stepSeconds(kDressShown);
    tap("DressGrid/gridbtn1");
    // Dress 9 is on the second page, hence the arrow press before it. Its file is 10.png, so the
    // final pictures cannot come from dress 2, which wears 3.png.
    dropAndRelease(9);
    h.stepSeconds(kDressShown);
    EXPECT_EQ(sounds("sounds/whengirlgivebox.mp3"), 2);
    EXPECT_TRUE(endsWith(picture(kUpper + "DressUpperBone/upperDress1"), "dress/top/10.png"));
    EXPECT_TRUE(endsWith(picture(kGirl1 + "BodyDownBone/DownDress1"), "dress/bottom/10.png"));
}

// --- the done button and the accessories

TEST_F(DressUpTest, TheDoneButtonTakesTheDressGridAwayAndBringsTheCategories) {
    enterDressPhase();
    const Vec2 firstCategory{905, 474}; // where "btn0" comes to rest
    // An early tap, while the dress phase is still on. Its being ignored is confirmed further
    // down, where the selection sound count is still 0.
    h.tap(firstCategory);
    tap("Donebtn");
    EXPECT_FALSE(node("Donebtn")->isVisible());
    int frame = 0;
    expectAt(
        frame, 3.0, [&] { return playing(level->buttonTimeline(), "GridCome"); }, "the categories come");
    // Steps 1.3 s, from 3.0 to 4.3 s after the done button, so the next tap falls 0.2 s before the
    // categories answer.
    h.stepSeconds(kCategoriesReady - 3.0 - 0.2);
    h.tap(firstCategory);
    // Long enough for the grid to have slid in if the tap had counted. It also carries the time to
    // 4.9 s, past the 4.5 s limit, so the same tap works next.
    h.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(node(kItemGrid)->getPositionX(), ItemGridLevel::kGridOutX)
        << "not before the buttons answer";
    EXPECT_EQ(sounds("sounds/selection.mp3"), 0);
    h.tap(firstCategory);
    h.stepSeconds(0.6);
    EXPECT_FLOAT_EQ(node(kItemGrid)->getPositionX(), ItemGridLevel::kGridInX);
    EXPECT_EQ(sounds("sounds/selection.mp3"), 1);
    EXPECT_TRUE(node("DressGrid")->getPositionX() > 960) << "the dress grid has gone";
    h.touchDown(centre("DressGrid/Dress0"));
    EXPECT_FALSE(node("Dress")->isVisible()) << "no dress is picked after the done button";
}

TEST_F(DressUpTest, TheItemGridTurnsItsFourPagesAndKeepsThePageAcrossCategories) {
    enterAccessoryPhase();
    openCategory(0);
    struct Row {
        const char* press; // an arrow, or "btnN" for a category
        int category;
        int first; // the file number in the top slot
    };
    // A page holds three items, so the first file number is page * 3 + 1: page 2 starts at 7 and
    // page 3 at 10. Rows continue from one another, and "btn2" must therefore show category 2 from
    // item 7.
    const Row rows[] = {
        {"", 0, 1},          {"gridbtn2", 0, 10}, // previous from page 0 wraps to page 3: items 10..12
        {"gridbtn1", 0, 1},                       // next from page 3 wraps to page 0
        {"gridbtn1", 0, 4},  {"gridbtn1", 0, 7},  {"btn2", 2, 7}, // another category opens on the same page
        {"gridbtn1", 2, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("after ") + row.press);
        // Category buttons start with 'b' and arrows with 'g', so the first letter tells which
        // parent the node is under. The empty press falls through both branches and checks the
        // grid as it opened.
        if (row.press[0] == 'b')
            tap(std::string("ButtonBg/") + row.press);
        else if (*row.press)
            tap(kItemGrid + "/" + row.press);
        h.stepSeconds(0.6);
        for (int k = 0; k < 3; ++k) {
            // For the row "btn2" the first slot wants "Appleditem3/Small/7.png". The "Small"
            // folder holds the grid's pictures; the skins on the girl use the files one level up.
            const std::string want = "Appleditem" + std::to_string(row.category + 1) + "/Small/" +
                                     std::to_string(row.first + k) + ".png";
            EXPECT_TRUE(endsWith(slotPicture(row.category, k), want))
                << slotPicture(row.category, k) << " " << want;
        }
    }
}

// One row per category. slot counts from 0 within the page reached, and changed needs at least one
// entry because the test reads its first one while the item is still flying.
struct ApplyCase {
    const char* name;
    int category;
    int pagesForward; // next-page presses before applying
    int slot;
    std::vector<std::string> changed;   // skins (below girl 1's MainBone) that show the item
    std::vector<std::string> untouched; // skins that keep what they had
    const char* animation;
};

void PrintTo(const ApplyCase& c, std::ostream* os) {
    *os << c.name;
}

class DressUpApplyTest : public DressUpTest, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(DressUpApplyTest, AnItemFliesToGirl1AndDressesBothSides) {
    const ApplyCase& c = GetParam();
    enterAccessoryPhase();
    openCategory(c.category);
    for (int i = 0; i < c.pagesForward; ++i)
        tap(kItemGrid + "/gridbtn1");
    // Taken just before the item is applied, so the later comparison covers whatever those skins
    // showed at that point, including no picture at all.
    std::vector<std::string> before;
    for (const std::string& skin : c.untouched)
        before.push_back(picture(kGirl1 + skin));
    applySlot(c.slot);
    // The item's index over all pages, three to a page. Socks go 3 pages forward to slot 2: 3 * 3
    // + 2 = 11, so the skins must show "Appleditem3/12.png".
    const int n = 3 * c.pagesForward + c.slot;
    const std::string file =
        "Appleditem" + std::to_string(c.category + 1) + "/" + std::to_string(n + 1) + ".png";
    h.stepSeconds(0.3);
    // The skin keeps its old picture at 0.3 s and has the new one by 0.9 s, so the change belongs
    // to the landing and not to the tap.
    EXPECT_FALSE(endsWith(picture(kGirl1 + c.changed.front()), file)) << "still flying";
    h.stepSeconds(0.6);
    for (const std::string& skin : c.changed) {
        EXPECT_TRUE(endsWith(picture(kGirl1 + skin), file)) << skin << ": " << picture(kGirl1 + skin);
        EXPECT_TRUE(node(kGirl1 + skin)->isVisible()) << skin;
    }
    for (std::size_t i = 0; i < c.untouched.size(); ++i)
        EXPECT_EQ(picture(kGirl1 + c.untouched[i]), before[i]) << c.untouched[i];
    EXPECT_TRUE(playing(level->girlActionTimeline(0), c.animation));
    EXPECT_FLOAT_EQ(node(kItemGrid)->getPositionX(), ItemGridLevel::kGridOutX) << "the grid went out";
    // As with the dress sounds, either group may play any of its recordings, five and three of
    // them, so each group is summed and must give exactly one play.
    int apply = 0, cheer = 0;
    for (int r = 0; r < 5; ++r)
        apply += sounds("sounds/DressUpApply/" + std::to_string(r) + ".mp3");
    for (int r = 0; r < 3; ++r)
        cheer += sounds("sounds/DressUpExp/" + std::to_string(r) + ".mp3");
    EXPECT_EQ(apply, 1);
    EXPECT_EQ(cheer, 1);
}

// These paths start below girl 1's MainBone, and the tests put kGirl1 in front when they use them.
// That keeps the table of cases readable.
const std::string kNeck = "BodyUpperBone/DressUpperBone/Neckle";
const std::string kHandR = "BodyUpperBone/RightArmBone1/RightArmBone2/RightArmBone3/RightHanditem";
const std::string kHandL = "BodyUpperBone/leftArmBone1/leftArmBone2/leftArmBone3/leftHanditem";
const std::string kSockR = "BodyDownBone/RightlegBone1/RightlegBone2/RightSock";
const std::string kSockL = "BodyDownBone/leftlegBone1/leftlegBone2/leftsock";
const std::string kShoeR = "BodyDownBone/RightlegBone1/RightlegBone2/RightlegBone3/RightShoes";
const std::string kShoeL = "BodyDownBone/leftlegBone1/leftlegBone2/leftlegBone3/leftShoes";

// The rows reach every page of the grid, with 0, 1, 3 and 2 presses forward. All but the necklace
// change a right and a left skin, and the untouched lists name other categories' skins to catch an
// item landing in the wrong place.
INSTANTIATE_TEST_SUITE_P(
    Categories, DressUpApplyTest,
    ::testing::Values(
        ApplyCase{"Necklace", 0, 0, 1, {kNeck}, {kHandR, kHandL, kSockR, kShoeR}, "DressUpAni0"},
        ApplyCase{"HandItems", 1, 1, 0, {kHandR, kHandL}, {kNeck, kSockL}, "DressUpAni1"},
        ApplyCase{"Socks", 2, 3, 2, {kSockR, kSockL}, {kShoeR, kHandL}, "DressUpAni2"},
        ApplyCase{"Shoes", 3, 2, 1, {kShoeR, kShoeL}, {kSockR, kNeck}, "DressUpAni3"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(DressUpTest, TheCameraAnswersOnlyFromTheFirstAccessoryOn) {
    enterAccessoryPhase();
    h.tap({180, 560});
    // The gate closes when a picture is taken, so an open gate and no camera sound show that this
    // tap was ignored.
    EXPECT_TRUE(gateOpen()) << "the camera is not armed by the done button";
    EXPECT_EQ(sounds("sounds/camera.mp3"), 0);
    openCategory(3);
    applySlot(0);
    // One second covers the item's flight, which is over by 0.9 s in the apply test; the same tap
    // is then expected to work.
    h.stepSeconds(1);
    h.tap({180, 560});
    EXPECT_EQ(sounds("sounds/camera.mp3"), 1);
    EXPECT_FALSE(gateOpen()) << "the capture closes the gate";
}

TEST_F(DressUpTest, AnItemLandsWithItsOwnCategorysFollowUp) {
    // A category opened while an item flies does not change what the landing does.
    enterAccessoryPhase();
    openCategory(0);
    const std::string shoeBefore = picture(kGirl1 + kShoeL);
    applySlot(2);
    // Pressed with no time stepped since the item was tapped, so category 3 is chosen while the
    // necklace is still on its way.
    tap("ButtonBg/btn3");
    h.stepSeconds(1);
    EXPECT_TRUE(endsWith(picture(kGirl1 + kNeck), "Appleditem1/3.png"));
    // Had the landing used the open category in place of the item's own, the shoe would have
    // changed here.
    EXPECT_EQ(picture(kGirl1 + kShoeL), shoeBefore);
    EXPECT_TRUE(playing(level->girlActionTimeline(0), "DressUpAni0"));
}

// --- leaving

// The scene a button leads to keeps the listeners it registers while it is being built.
TEST_F(DressUpTest, HomeLeadsToAMapThatOpensTheHouseAgain) {
    store.setBool(keys::selectionCheck, true); // the map's intro has been seen
    enterDressPhase();
    h.tap({40, 560});
    // Read before any time is stepped, so the setting has to be written by the tap itself and not
    // when the map appears.
    EXPECT_EQ(store.getInt(keys::HandPointerPosition, 0), 5);
    h.stepSeconds(5); // the fade and the houses' entry
    // Checks the type of the running scene's first child, so it fails if the level is still
    // running or another scene has opened.
    ASSERT_NE(runningLayer<GamePlaySceneSelection>(), nullptr);
    ASSERT_TRUE(h.tapNode("/selection/House0"));
    h.stepSeconds(1.5);
    EXPECT_NE(runningLayer<GamePlayScenceDressUp>(), nullptr) << "the map answered the house";
}

TEST_F(DressUpTest, NextLeadsToASpaThatAnswersItsHomeButton) {
    enterDressPhase();
    h.tap({250, 560});
    // The spa's home button is tapped next, so the scene change has to be complete by now; the
    // layer check confirms it before the tap.
    h.stepSeconds(2);
    ASSERT_NE(runningLayer<GamePlaySceneSpa>(), nullptr);
    h.tap({40, 550}); // the spa's home button
    h.stepSeconds(1.5);
    EXPECT_NE(runningLayer<GamePlaySceneSelection>(), nullptr) << "the spa answered its home button";
}
