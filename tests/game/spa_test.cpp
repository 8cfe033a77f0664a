// The spa level: its layout, the entry script, the rubbing rule, the face steps and their
// scripts, the hair steps, the style grid, the colour panel and the level end, all played through
// the touch path on the generated assets.
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/MenuItem.h"
#include "levels/makeup/GamePlayScenceMakeUp.h"
#include "levels/spa/GamePlaySceneSpa.h"
#include "scenes/GamePlaySceneSelection.h"
#include "scenes/LevelUp.h"
#include "tests/game/LevelTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace tg;

namespace {

// These prefixes end in a slash because tests append a node name to them; the result is resolved
// from the scene's root node. They nest, so kTail is the longest path and a change to kFace moves
// the other two with it.
const std::string kFace = "Girl/MainBone/BodyUpperBone/faceBone/";
const std::string kHair = kFace + "HairBone/";
const std::string kTail = kHair + "HairlutBone/";
const Vec2 kStripHome{120.19f, 95.06f};
// Indexed like btn0 to btn4. Before the tool bar has come in, just the x values hold, since the
// tools then wait at y -140.
const Vec2 kToolHome[] = {
    {126.01f, 71.98f}, {303.87f, 79.41f}, {491.66f, 125.15f}, {657.57f, 99.29f}, {815.95f, 92.5f}};

// Plays the level as a chain of steps. A step first waits, through reaches(), for the script of
// the step before it to enable its control, so the steps have to be called in the level's order.
// An ASSERT that fails inside a step leaves that step alone and not the test that called it, so
// the first failure reported is the one to look at.
struct SpaTest : LevelTest {
    SpaTest() : LevelTest("") {}
    GamePlaySceneSpa* spa = nullptr;
    Node* root = nullptr;

    void SetUp() override {
        h.run(GamePlaySceneSpa::createScene());
        spa = runningLayer<GamePlaySceneSpa>();
        ASSERT_NE(spa, nullptr);
        root = spa->getChildByName("Spa");
        ASSERT_NE(root, nullptr);
    }
    // Callers dereference the result, so the path has to exist. A function that returns a value
    // can't use ASSERT, which is why the check is an EXPECT that prints the path.
    Node* part(const std::string& path) const {
        Node* n = SceneLoader::resolvePath(root, path);
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
    int opacity(const std::string& path) const { return part(path)->getOpacity(); }
    // Where a node is drawn, in design units.
    Vec2 at(const std::string& path) const { return worldCentre(part(path)); }
    // Picks the item at path and gives `events` move events around point; the finger stays down.
    void rub(const std::string& path, Vec2 point, int events) {
        // The button lies away from the target, so touching down adds no contact and the count
        // comes from the moves alone.
        h.touchDown(at(path));
        // Alternates 3 units left and right of the point, starting on the left, so that successive
        // events differ in position as those of a rubbing finger do while staying on the target.
        for (int i = 0; i < events; ++i)
            h.touchMove({point.x + (i % 2 ? 3.0f : -3.0f), point.y});
    }

    Vec2 lips() const { return at("dummyitem0"); }
    Vec2 face() const { return at("dummyitem1"); }

    // --- the chain, step by step through real touches
    void lipMask() {
        ASSERT_TRUE(reaches([&] { return spa->isToolEnabled(0); }));
        // The first 240 contacts raise the overlay by one each, to 240, and the 241st finishes it
        // at 255. With 240 the tool would stay enabled and the strip would not come.
        rub("ButtonBg/btn0", lips(), 241);
        h.touchUp(lips());
    }
    void strip() {
        ASSERT_TRUE(reaches([&] { return spa->isStripEnabled(); }));
        h.touchDown(at("ButtonBg/strip"));
        // One move onto the lips is enough, because the strip sticks where the finger arrives and
        // counts no contacts.
        h.touchMove(lips());
        h.touchUp(lips());
    }
    void faceMask() {
        ASSERT_TRUE(reaches([&] { return spa->isToolEnabled(1); }));
        rub("ButtonBg/btn1", face(), 241);
        h.touchUp(face());
    }
    void shower() {
        ASSERT_TRUE(reaches([&] { return spa->isToolEnabled(2); }));
        h.tap(at("ButtonBg/btn2"));
    }
    void towel() {
        ASSERT_TRUE(reaches([&] { return spa->isToolEnabled(3); }));
        // The towel works downwards from 255: after 235 contacts the drops stand at 20, and the
        // 236th clears them and ends the step.
        rub("ButtonBg/btn3", face(), 236);
        h.touchUp(face());
    }
    void tweezers() {
        ASSERT_TRUE(reaches([&] { return spa->isToolEnabled(4); }));
        h.tap(at("ButtonBg/btn4"));
    }
    // The whole tool bar in order. It returns right after the tweezers are tapped, while their
    // script is still to run, so the next step does its own waiting for the hair button.
    void faceTreatment() {
        lipMask();
        strip();
        faceMask();
        shower();
        towel();
        tweezers();
    }
    void hairTowel() {
        ASSERT_TRUE(reaches([&] { return spa->isHairButtonEnabled(0); }));
        // This btn0 hangs directly under the root and is a different node from ButtonBg/btn0. Like
        // the face towel it wears an overlay down from 255, hence the same 236 events.
        rub("btn0", face(), 236);
        h.touchUp(face());
    }
    // Needs two waits: one for the button that opens the grid, and one for the grid's items, which
    // stay disabled for a while after the button is tapped. k runs from 0 to 4.
    void style(int k) {
        ASSERT_TRUE(reaches([&] { return spa->isHairButtonEnabled(1); }));
        h.tap(at("btn1"));
        ASSERT_TRUE(reaches([&] { return spa->isStyleEnabled(k); }));
        h.tap(at("styleGrid/" + std::to_string(k)));
    }
    void tapColour(int m) {
        ASSERT_TRUE(reaches([&] { return spa->isColourItemEnabled(m); }));
        h.tap(at("HairColourBg/item" + std::to_string(m)));
    }
    void brush(int events) {
        // Item 2 is enabled twice, first to be tapped for mixing and later as the brush. The paste
        // counter becomes 1 at the mixing tap, so the second condition keeps this wait from ending
        // in the mixing phase.
        ASSERT_TRUE(reaches([&] { return spa->isColourItemEnabled(2) && spa->pasteCounter() != 0; }));
        rub("HairColourBg/item2", face(), events);
        h.touchUp(face());
    }
};

// With its anchor in the middle, a 960 x 640 root at (480, 320) has its lower left corner at 480 -
// 0.5 * 960 = 0 and 320 - 0.5 * 640 = 0. Positions in the scene can therefore be used as touch
// points without conversion, which many tests here rely on.
TEST_F(SpaTest, TheSceneIsLaidOutSoThatItsCoordinatesAreTheScenes) {
    EXPECT_EQ(root->getPosition(), Vec2(480, 320));
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(root->getContentSize(), Size(960, 640));
    for (const char* panel : {"ButtonBg", "HairColourBg"}) {
        EXPECT_EQ(part(panel)->getPosition(), Vec2(0, 0)) << panel;
        EXPECT_EQ(part(panel)->getScaleX(), 1.0f) << panel;
        EXPECT_EQ(part(panel)->getScaleY(), 1.0f) << panel;
        // Converting a point takes in the whole chain of parents, so this also catches an offset
        // or scale that sits above the panel and not on it.
        EXPECT_EQ(part(panel)->convertToWorldSpace({100, 50}), Vec2(100, 50)) << panel;
    }
    // The tools already have their final x and wait below the bottom edge until ButtonCome brings
    // them up.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(part("ButtonBg/btn" + std::to_string(i))->getPosition(), Vec2(kToolHome[i].x, -140)) << i;
}

TEST_F(SpaTest, TheOverlaysStartAtTheirOpacities) {
    // The entries at 0 are raised by later steps and the entries at 255 are worn or faded away by
    // them. The contact counts used in this file assume these starting values.
    const struct {
        std::string path;
        int opacity;
    } overlays[] = {
        {kFace + "lipBone/lipMask", 0}, {kFace + "mask", 0},       {kFace + "waterDrop", 0},
        {kHair + "colour1", 0},         {kTail + "colourTail", 0}, {kHair + "HairFull_0", 255},
        {kHair + "HairFull", 255},      {kTail + "Hairlut1", 255},
    };
    for (const auto& o : overlays)
        EXPECT_EQ(opacity(o.path), o.opacity) << o.path;
}

TEST_F(SpaTest, TheEntryScriptBringsTheToolBarAndEnablesTheLipMaskAfter4_33s) {
    EXPECT_EQ(sounds("sounds/spastart.mp3"), 1);
    // The frame that enters the level already counts for its script, so framesFor(3.0) - 2 further
    // frames end one frame short of the 3 s mark, and the single step after that lands on it.
    h.stepFrames(Harness::framesFor(3.0) - 2);
    EXPECT_FALSE(spa->toolBarTimeline()->isPlaying());
    h.stepFrames(1);
    EXPECT_TRUE(spa->toolBarTimeline()->isPlaying()) << "ButtonCome starts 3 s after entry";
    // isPlaying() doesn't tell which animation runs, so the start frame is compared with that of
    // the named one.
    EXPECT_EQ(spa->toolBarTimeline()->getStartFrame(),
              spa->toolBarTimeline()->getAnimationInfo("ButtonCome")->startIndex);
    // Subtracting two frame counts that both start at entry keeps the rounding of the absolute
    // times. framesFor(1.3333) on its own could round to a different frame.
    h.stepFrames(Harness::framesFor(4.3333) - Harness::framesFor(3.0) - 1);
    EXPECT_FALSE(spa->isToolEnabled(0));
    EXPECT_EQ(sounds("sounds/maskstart1.mp3"), 0);
    h.stepFrames(1);
    EXPECT_TRUE(spa->isToolEnabled(0));
    EXPECT_EQ(sounds("sounds/maskstart1.mp3"), 1);
}

TEST_F(SpaTest, TheRubbingRuleAppliesUpTo240ThenSetsTheOverlayTo255) {
    ASSERT_TRUE(reaches([&] { return spa->isToolEnabled(0); }));
    const std::string lipMask = kFace + "lipBone/lipMask";
    h.touchDown(at("ButtonBg/btn0"));
    EXPECT_EQ(part("ButtonBg/btn0")->getScaleX(), 1.0f) << "picked up";
    // A tool that never meets the lips changes nothing and makes no sound.
    for (int i = 0; i < 100; ++i)
        h.touchMove({800, 500});
    EXPECT_EQ(opacity(lipMask), 0);
    EXPECT_EQ(spa->rubCounter(0), 0);
    EXPECT_EQ(sounds("sounds/rubbing-sound.mp3"), 0);

    const struct {
        // The rows build on each other: the totals are 39, 40, 119, 239 and 240 contacts. Opacity
        // equals the total, and a sound comes at each multiple of 40, so 119 contacts give 119 /
        // 40 = 2 sounds and 239 give 5.
        int events, opacity, rubSounds;
    } table[] = {{39, 39, 0}, {1, 40, 1}, {79, 119, 2}, {120, 239, 5}, {1, 240, 6}};
    for (const auto& row : table) {
        for (int i = 0; i < row.events; ++i)
            h.touchMove(lips());
        EXPECT_EQ(opacity(lipMask), row.opacity);
        EXPECT_EQ(sounds("sounds/rubbing-sound.mp3"), row.rubSounds);
        EXPECT_TRUE(spa->isToolEnabled(0));
    }
    h.touchMove(lips()); // the 241st contact: finished
    EXPECT_EQ(opacity(lipMask), 255);
    EXPECT_FALSE(spa->isToolEnabled(0));
    EXPECT_EQ(part("ButtonBg/btn0")->getPosition(), kToolHome[0]);
    // Finishing stops the rubbing sound, and nothing may have been played after that by the time
    // the move returns.
    EXPECT_EQ(h.soundLog().back(), "stopAllEffects");
    // The finishing contact isn't counted: the overlay jumps from 240 to 255 while the counter
    // stays at 240.
    EXPECT_EQ(spa->rubCounter(0), 240);
}

TEST_F(SpaTest, ReleasingEarlyKeepsTheProgressAndTheHintComesBackAfterHalfASecond) {
    ASSERT_TRUE(reaches([&] { return spa->isToolEnabled(0); }));
    // A hundred contacts leave two sounds behind, at 40 and 80. That is the base for the counts
    // after the second pick-up: 19 more make 119 and still two sounds, and one more makes 120 and
    // the third.
    rub("ButtonBg/btn0", lips(), 100);
    h.touchCancel(lips()); // cancel is release
    Node* tool = part("ButtonBg/btn0");
    EXPECT_EQ(tool->getPosition(), kToolHome[0]);
    EXPECT_EQ(tool->getScaleX(), 0.8f);
    EXPECT_EQ(opacity(kFace + "lipBone/lipMask"), 100);
    // The wait starts at the release, with no entry frame to allow for, so stopping one frame
    // short and then stepping once pins the hint to its exact frame.
    h.stepFrames(Harness::framesFor(0.5) - 1);
    EXPECT_FALSE(spa->toolBarTimeline()->isPlaying());
    h.stepFrames(1);
    EXPECT_TRUE(spa->toolBarTimeline()->isPlaying());
    EXPECT_EQ(spa->toolBarTimeline()->getStartFrame(),
              spa->toolBarTimeline()->getAnimationInfo("BtnAni0")->startIndex);
    // Picked up again, it goes on from 100 and keeps its sound rhythm (the next sound at 120).
    rub("ButtonBg/btn0", lips(), 19);
    EXPECT_EQ(sounds("sounds/rubbing-sound.mp3"), 2);
    h.touchMove(lips());
    EXPECT_EQ(sounds("sounds/rubbing-sound.mp3"), 3);
    EXPECT_EQ(opacity(kFace + "lipBone/lipMask"), 120);
}

TEST_F(SpaTest, AQuickTapLeavesTheToolAtItsRestingSizeUntilTheHint) {
    // Released within the pick-up's few frames, or after them: the tool rests at 0.8 at once and
    // stays so until its hint starts.
    for (int held : {0, 1, 2, 3}) {
        // From the second round on, the tool's hint from the round before is already playing, so
        // this also covers a pick-up that interrupts a hint.
        ASSERT_TRUE(reaches([&] { return spa->isToolEnabled(0); }));
        h.touchDown(at("ButtonBg/btn0"));
        h.stepFrames(held);
        h.touchUp(at("ButtonBg/btn0"));
        Node* tool = part("ButtonBg/btn0");
        // The scale is read before the frame is stepped, so f = 0 checks the moment of release
        // itself. The loop uses up all but the last frame of the half second, and the step after
        // it starts the hint.
        for (int f = 0; f < Harness::framesFor(0.5) - 1; ++f) {
            EXPECT_EQ(tool->getScaleX(), 0.8f) << "held " << held << " frames, " << f << " frames after";
            h.stepFrames(1);
        }
        h.stepFrames(1);
        EXPECT_TRUE(spa->toolBarTimeline()->isPlaying()) << "the hint, held " << held;
    }
}

TEST_F(SpaTest, AQuickTapOnTheBrushLeavesItAtItsRestingSize) {
    faceTreatment();
    hairTowel();
    style(0);
    tapColour(0);
    tapColour(1);
    ASSERT_TRUE(reaches([&] { return spa->isColourItemEnabled(2); }));
    h.tap(at("HairColourBg/item2")); // mixes
    // The mixing tap disables the item, and it comes back as the brush within 6.6 s. Touching it
    // sooner would pick nothing up.
    ASSERT_TRUE(reaches([&] { return spa->isColourItemEnabled(2); }, 6.6));
    h.touchDown(at("HairColourBg/item2"));
    h.stepFrames(1);
    h.touchUp(at("HairColourBg/item2"));
    // Ends on the last frame of the half second after release, the same window in which a tool of
    // the tool bar has to rest at 0.8.
    h.stepFrames(Harness::framesFor(0.5) - 1);
    EXPECT_EQ(part("HairColourBg/item2")->getScaleX(), 0.8f);
}

TEST_F(SpaTest, AToolPickedUpAgainWithinHalfASecondGetsNoHintUnderTheFinger) {
    ASSERT_TRUE(reaches([&] { return spa->isToolEnabled(0); }));
    rub("ButtonBg/btn0", lips(), 10);
    h.touchUp(lips());
    h.stepFrames(5);
    // rub() leaves the finger down, so the tool is still held during the 0.6 s that follow. That
    // is longer than the half second a hint waits, so a hint left over from the first release
    // would show itself by then.
    rub("ButtonBg/btn0", lips(), 10);
    h.stepSeconds(0.6);
    EXPECT_FALSE(spa->toolBarTimeline()->isPlaying());
    EXPECT_EQ(part("ButtonBg/btn0")->getScaleX(), 1.0f);
}

TEST_F(SpaTest, TheStripSticksWhenTheFingerItselfReachesTheLips) {
    lipMask();
    ASSERT_TRUE(reaches([&] { return spa->isStripEnabled(); }));
    EXPECT_EQ(spa->toolBarTimeline()->getStartFrame(),
              spa->toolBarTimeline()->getAnimationInfo("stripAni")->startIndex);
    h.touchDown(at("ButtonBg/strip"));
    EXPECT_EQ(spa->toolBarTimeline()->getStartFrame(), 240) << "stripEmpty from the strip's pose";
    // The strip's box over the lips with the finger beside them: nothing yet.
    const Vec2 beside{lips().x + 50, lips().y};
    h.touchMove(beside);
    // Makes sure the case is a real one: the boxes must overlap while the finger is 50 units to
    // the right of the lips, or the next check would prove nothing about the finger being what
    // counts.
    ASSERT_TRUE(
        part("ButtonBg/strip")->getBoundingBox().intersectsRect(part("dummyitem0")->getBoundingBox()));
    EXPECT_TRUE(spa->isStripEnabled());
    h.touchUp(beside);
    EXPECT_EQ(part("ButtonBg/strip")->getPosition(), kStripHome);
    // The finger on the lips: the strip stays there and its script runs.
    h.touchDown(at("ButtonBg/strip"));
    h.touchMove(lips());
    // The move alone makes the strip stick. The release that follows must then not send it home,
    // unlike the early release above.
    EXPECT_FALSE(spa->isStripEnabled());
    h.touchUp(lips());
    EXPECT_NE(part("ButtonBg/strip")->getPosition(), kStripHome);
    // No frame has passed since the strip stuck, so the script's times count from here: the mask
    // and the first hair go at 1.3333 s, the second hair 0.6666 s later, and the next tool comes
    // at 5 s.
    h.stepFrames(Harness::framesFor(1.3333) - 1);
    EXPECT_TRUE(part(kFace + "lipBone/lipMask")->isVisible());
    h.stepFrames(1);
    EXPECT_FALSE(part(kFace + "lipBone/lipMask")->isVisible());
    EXPECT_FALSE(part(kFace + "lipHair1")->isVisible());
    EXPECT_TRUE(part(kFace + "lipHair2")->isVisible());
    h.stepFrames(Harness::framesFor(1.3333 + 0.6666) - Harness::framesFor(1.3333));
    EXPECT_FALSE(part(kFace + "lipHair2")->isVisible());
    EXPECT_EQ(sounds("sounds/strip.mp3"), 2);
    h.stepFrames(Harness::framesFor(5.0) - Harness::framesFor(2.0) - 1);
    EXPECT_FALSE(spa->isToolEnabled(1));
    h.stepFrames(1);
    EXPECT_TRUE(spa->isToolEnabled(1)) << "the face mask 5 s after the strip stuck";
}

TEST_F(SpaTest, TheShowerWashesTheMaskOffAndATapToolAnswersOnce) {
    lipMask();
    strip();
    faceMask();
    EXPECT_EQ(opacity(kFace + "mask"), 255);
    const auto& log = h.soundLog();
    const auto stop = std::find(log.rbegin(), log.rend(), "stopAllEffects");
    ASSERT_NE(stop, log.rend());
    // The search runs backwards to find the latest stop, so on this reverse iterator stop - 1 is
    // the entry logged just after it. rfind with position 0 tests whether the line begins with the
    // text.
    EXPECT_EQ((stop - 1)->rfind("playEffect sounds/maskstart2.mp3", 0), 0u) << "right after the effects stop";
    ASSERT_TRUE(reaches([&] { return spa->isToolEnabled(2); }));
    h.tap(at("ButtonBg/btn2"));
    EXPECT_EQ(spa->toolBarTimeline()->getStartFrame(), 510);
    const int taps = sounds("sounds/selection.mp3");
    h.tap(at("ButtonBg/btn2"));
    EXPECT_EQ(sounds("sounds/selection.mp3"), taps) << "disabled at the first tap";
    // Two seconds after the tap the mask is fading and the drops are appearing, so both are
    // checked with inequalities. At 3.5 s both have reached their end values.
    h.stepSeconds(0.5 + 1.5);
    EXPECT_LT(opacity(kFace + "mask"), 255);
    EXPECT_GT(opacity(kFace + "waterDrop"), 0);
    h.stepSeconds(1.5);
    EXPECT_EQ(opacity(kFace + "mask"), 0);
    EXPECT_EQ(opacity(kFace + "waterDrop"), 255);
    EXPECT_TRUE(reaches([&] { return spa->isToolEnabled(3); }, 2.1));
    EXPECT_EQ(sounds("sounds/towelstr.mp3"), 1);
}

TEST_F(SpaTest, TheTowelRemovesDownTo21ThenClearsTheDrops) {
    lipMask();
    strip();
    faceMask();
    shower();
    ASSERT_TRUE(reaches([&] { return spa->isToolEnabled(3); }));
    h.touchDown(at("ButtonBg/btn3"));
    EXPECT_EQ(spa->toolBarTimeline()->getCurrentFrame(), 740);
    for (int i = 0; i < 235; ++i)
        h.touchMove(face());
    // 255 - 235 = 20, and the towel is still enabled at that value. The next contact takes the
    // drops to 0 in one go instead of counting on.
    EXPECT_EQ(opacity(kFace + "waterDrop"), 20);
    EXPECT_TRUE(spa->isToolEnabled(3));
    h.touchMove(face());
    EXPECT_EQ(opacity(kFace + "waterDrop"), 0);
    EXPECT_FALSE(spa->isToolEnabled(3));
    // Integer division gives 5 sounds, at contacts 40, 80, 120, 160 and 200. The finishing contact
    // adds none.
    EXPECT_EQ(sounds("sounds/towelrub.mp3"), 235 / 40);
}

TEST_F(SpaTest, TheTweezersPluckFourHairsAndTheHairButtonsCome) {
    lipMask();
    strip();
    faceMask();
    shower();
    towel();
    ASSERT_TRUE(reaches([&] { return spa->isToolEnabled(4); }));
    h.tap(at("ButtonBg/btn4"));
    EXPECT_EQ(spa->toolBarTimeline()->getStartFrame(),
              spa->toolBarTimeline()->getAnimationInfo("TuzerWorking")->startIndex);
    EXPECT_EQ(spa->toolBarTimeline()->getStartFrame(), 800);
    auto shown = [&](int i) { return part(kFace + "eyeBrowBone/Hair" + std::to_string(i))->isVisible(); };
    h.stepFrames(Harness::framesFor(1.5));
    EXPECT_FALSE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(2));
    h.stepFrames(Harness::framesFor(2.8333) - Harness::framesFor(1.5));
    EXPECT_FALSE(shown(3));
    // The waits of the script add up to 9.3333 s. They are summed before being turned into frames
    // so that rounding happens once, and the frames already stepped are then taken off.
    const int handOver = Harness::framesFor(1.5 + 0.5 + 0.8333 + 0.5 + 1.0 + 2.0 + 1.5 + 1.5);
    h.stepFrames(handOver - Harness::framesFor(2.8333) - 1);
    EXPECT_FALSE(spa->isHairButtonEnabled(0));
    h.stepFrames(1);
    EXPECT_TRUE(spa->isHairButtonEnabled(0));
}

TEST_F(SpaTest, WhileAScriptWaitsTheToolBarIsDeadButHomeStillWorks) {
    lipMask(); // its script is now waiting
    const int taps = sounds("sounds/selection.mp3");
    for (int i = 0; i < 5; ++i)
        h.tap(at("ButtonBg/btn" + std::to_string(i)));
    h.tap(at("ButtonBg/strip"));
    EXPECT_EQ(sounds("sounds/selection.mp3"), taps);
    // Shows that a script is pending at this point; without it the zero after the home button
    // would mean nothing.
    EXPECT_GT(spa->getNumberOfRunningActions(), 0u);
    h.tap({40, 550});
    EXPECT_EQ(sounds("sounds/selection.mp3"), taps + 1);
    EXPECT_EQ(spa->getNumberOfRunningActions(), 0u) << "home stopped the pending script";
    h.stepFrames(Harness::framesFor(0.6));
    EXPECT_EQ(runningLayer<GamePlaySceneSpa>(), nullptr);
}

TEST_F(SpaTest, StyleItemsAnswerInTheGridsOwnSpaceAndFixTheNewHair) {
    faceTreatment();
    hairTowel();
    EXPECT_EQ(opacity(kHair + "HairFull_0"), 0);
    ASSERT_TRUE(reaches([&] { return spa->isHairButtonEnabled(1); }));
    h.tap(at("btn1"));
    EXPECT_EQ(spa->rootTimeline()->getStartFrame(), 220);
    EXPECT_FALSE(spa->isStyleEnabled(0));
    h.stepSeconds(1.0);
    EXPECT_TRUE(spa->isStyleEnabled(0));
    // Items can be tapped while the grid is still moving. Waiting for the animation to end fixes
    // the place that at() reads for the tap.
    ASSERT_TRUE(reaches([&] { return !spa->rootTimeline()->isPlaying(); }, 3));
    // The grid is wherever "styleGridCome" left it: the items answer where they are drawn.
    h.tap(at("styleGrid/3"));
    EXPECT_EQ(spa->chosenStyle(), 3);
    for (int k = 0; k < 5; ++k)
        EXPECT_FALSE(spa->isStyleEnabled(k));
    auto picture = [&](const std::string& path) {
        return static_cast<Sprite*>(part(path))->getTexture()->getPath();
    };
    // Items count from 0 and picture files from 1, so item 3 shows Hair4 and Tail4. The texture
    // keeps a longer path, hence the search for a part of it.
    EXPECT_NE(picture(kHair + "colour1").find("spa/Hairs/Hair4.png"), std::string::npos);
    EXPECT_NE(picture(kTail + "colourTail").find("spa/Hairs/Tail4.png"), std::string::npos);
    EXPECT_TRUE(reaches([&] { return spa->isColourItemEnabled(0); }, 4.1));
}

TEST_F(SpaTest, MixingThenBrushingWithThePasteCounterStartingAt1) {
    faceTreatment();
    hairTowel();
    style(0);
    tapColour(0);
    EXPECT_EQ(spa->colourPanelTimeline()->getStartFrame(), 900);
    tapColour(1);
    ASSERT_TRUE(reaches([&] { return spa->isColourItemEnabled(2); }));
    h.tap(at("HairColourBg/item2")); // the first tap only mixes
    EXPECT_EQ(spa->pasteCounter(), 1);
    EXPECT_FALSE(spa->isColourItemEnabled(2));
    // The brush is disabled while BrushAni is still to come, so a full drag over the face has to
    // leave the hair uncoloured.
    h.touchDown(at("HairColourBg/item2"));
    h.touchMove(face());
    h.touchUp(face());
    EXPECT_EQ(opacity(kHair + "colour1"), 0) << "no brush before BrushAni";
    ASSERT_TRUE(reaches([&] { return spa->isColourItemEnabled(2); }, 6.6));
    h.touchDown(at("HairColourBg/item2"));
    EXPECT_EQ(spa->colourPanelTimeline()->getStartFrame(), 780);
    const int towelRubs = sounds("sounds/towelrub.mp3"); // the towels' so far
    // The counter starts at 1, so 38 contacts bring it to 39 and the 39th to 40, where the sound
    // comes. Opacity follows the contacts and not the counter, which is why 39 of them give 39
    // below.
    for (int i = 0; i < 38; ++i)
        h.touchMove(face());
    EXPECT_EQ(sounds("sounds/towelrub.mp3"), towelRubs);
    h.touchMove(face());
    EXPECT_EQ(sounds("sounds/towelrub.mp3"), towelRubs + 1) << "the 39th contact event";
    h.touchUp(face()); // released early: partly coloured, back at its place
    EXPECT_EQ(opacity(kHair + "colour1"), 39);
    EXPECT_EQ(opacity(kTail + "colourTail"), 39);
    EXPECT_EQ(part("HairColourBg/item2")->getPosition(), Vec2(371.12f, 76.87f));
    EXPECT_EQ(part("HairColourBg/item2")->getScaleX(), 0.8f);
    // This is 202 more contacts, 241 with the 39 already made, which also shows that the early
    // release kept the progress.
    brush(240 - 39 + 1);
    EXPECT_EQ(opacity(kHair + "colour1"), 255);
    EXPECT_EQ(opacity(kTail + "colourTail"), 255);
    EXPECT_EQ(opacity(kHair + "HairFull"), 0);
    EXPECT_EQ(opacity(kTail + "Hairlut1"), 0);
    EXPECT_FALSE(part(kTail + "Hairlut2")->isVisible());
    EXPECT_FALSE(part(kHair + "Hairlut3")->isVisible());
    EXPECT_EQ(sounds("sounds/towelrub.mp3"), towelRubs + 6); // events 39, 79, ..., 239
    EXPECT_TRUE(reaches([&] { return spa->isColourItemEnabled(3); }, 2.6));
}

TEST_F(SpaTest, TheDryerEndsTheLevelWithTheLevelUpPopup) {
    faceTreatment();
    hairTowel();
    style(1);
    tapColour(0);
    tapColour(1);
    tapColour(2);
    brush(241);
    tapColour(3);
    // The dryer's script takes 7 s from the tap, and this stops one frame before the popup is due.
    h.stepFrames(Harness::framesFor(0.5 + 3.5 + 1.0 + 2.0) - 1);
    const auto popups = [&] {
        int n = 0;
        for (Node* c : spa->getChildren())
            if (dynamic_cast<LevelUp*>(c)) {
                EXPECT_EQ(c->getLocalZOrder(), 20);
                ++n;
            }
        return n;
    };
    EXPECT_EQ(popups(), 0);
    h.stepFrames(1);
    EXPECT_EQ(popups(), 1);
    // The two buttons have no names to look up here, so they are recognised by the picture they
    // show.
    for (Node* c : spa->getChildren())
        if (auto* b = dynamic_cast<Sprite*>(c); b && b->getTexture()) {
            const std::string file = b->getTexture()->getPath();
            if (file.find("home.png") != std::string::npos || file.find("next.png") != std::string::npos) {
                EXPECT_EQ(b->getScaleX(), 0.0f) << file;
            }
        }
    EXPECT_FALSE(spa->getSoundButton()->getParent()->isVisible()) << "the sound button hidden";
    h.tap({180, 550}); // next, scaled to nothing, no longer answers
    h.stepFrames(1);
    EXPECT_NE(runningLayer<GamePlaySceneSpa>(), nullptr);
}

TEST_F(SpaTest, NextLeadsToMakeUpWithoutStoppingThePendingScripts) {
    // One second in, the entry script is still waiting for its 3 s mark, so there is a pending
    // action for the button to leave alone. Home, in contrast, clears them at once.
    h.stepSeconds(1.0);
    h.tap({180, 550});
    EXPECT_EQ(sounds("sounds/selection.mp3"), 1);
    EXPECT_GT(spa->getNumberOfRunningActions(), 0u);
    h.stepFrames(Harness::framesFor(0.6));
    EXPECT_NE(runningLayer<GamePlayScenceMakeUp>(), nullptr);
}

} // namespace
