// The level skeleton, on a probe level with the dress-up controls: the touch gate, home and next,
// the item grid's paging, the screenshot with its frame, save and cross, contacts, and the
// controls following a smallest touch target the host sets after the level was built.
#include "common/SettingsKeys.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TouchTarget.h"
#include "scenes/ItemGridLevel.h"
#include "tests/game/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

using namespace tg;

namespace {

// A level with the skeleton alone and its item grid, a 2 × 3 × 3 grid of plain pictures, and a log of its touches.
class ProbeLevel : public ItemGridLevel {
public:
    static Scene* createScene() { return createLevelScene<ProbeLevel>(); }
    // The constructor is protected, so a level comes from here or from createScene, both built
    // through makeAutoreleased or the level scene helper.
    static ProbeLevel* create(PhysicsWorld* world) { return makeAutoreleased<ProbeLevel>(world); }

    // Refuses the touch while the gate is closed, then offers it to the fixed controls in order.
    // Camera, save, cross and the page arrows take the touch for themselves by returning false;
    // whatever is left over is counted.
    bool onTouchBegan(Touch* touch, Event*) override {
        if (!isSceneTouchEnable()) return false;
        const TouchPoints p = touchPoints(touch);
        // The results of home and next are dropped on purpose: a hit on either still falls through
        // to the count, which is why the home test expects began to be 1.
        testHome(p.world);
        testNext(p.world);
        if (testCamera(p.world)) return false;
        if (testSave(p.world) || testCross(p.world)) return false;
        if (testPageArrows(p.world)) return false;
        // Reached only when camera, save, cross and the arrows all declined, so the tests read
        // this count as "the touch went on to the level".
        ++began;
        return true;
    }
    // Counts a cancelled touch as well as a lifted one; a refused touch must not reach it.
    void onTouchEnded(Touch*, Event*) override { ++ended; }

    using ItemGridLevel::cameraArmed_;
    using ItemGridLevel::currentPage_;
    using ItemGridLevel::item;
    using ItemGridLevel::nextArrow_;
    using ItemGridLevel::prevArrow_;
    int began = 0, ended = 0;
    Node* homeButton() const { return homeBtn_; }
    Node* nextButton() const { return nextBtn_; }
    Node* cameraButton() const { return cameraBtn_; }
    Node* saveButton() const { return saveBtn_; }
    Node* crossButton() const { return crossBtn_; }
    Sprite* capturePicture() const { return capturePic_; }
    Node* trail() const { return flightTrail_; }
    // Static, so it outlives each level and carries over from test to test; compare it with a
    // value taken beforehand, not with a fixed number.
    static int nextScenesMade;

protected:
    ProbeLevel() : ItemGridLevel(skeletonValues()) {}
    // Lets the factory reach the protected constructor.
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);

    // Has to be static: it runs in the constructor's initialiser, before the base class exists.
    // The positions are the ones BuildsTheFixedControlsInPlace checks, so change both together.
    static SkeletonValues skeletonValues() {
        SkeletonValues c;
        c.camera = Vec2{180, 560};
        c.next = {250, 560};
        c.home = {40, 560};
        c.sound = {110, 560};
        c.exitPopupZ = 1;
        c.homeWritesHandPointer = true;
        return c;
    }
    // Builds the grid at its out position, with the arrows and all 18 pictures as its children, so
    // they move with it and their positions are relative to it.
    bool buildLevel() override {
        gridNode_ = Node::create();
        gridNode_->setPosition(kGridOutX, values_.gridY);
        addChild(gridNode_, 4);
        setPageArrows(arrow("next", {60, 420}), arrow("prev", {60, 20}));
        // The counts bound the loops below, so they are set first. shownSlots has its own limits
        // of 3 pages and 3 slots and must follow a change here.
        categoryCount_ = 2;
        pageCount_ = 3;
        slotCount_ = 3;
        for (int c = 0; c < categoryCount_; ++c)
            for (int p = 0; p < pageCount_; ++p)
                for (int s = 0; s < slotCount_; ++s) {
                    Sprite* picture = Sprite::create("home.png");
                    // The height depends on the slot alone: 340, 209 and 78 for slots 0, 1 and 2.
                    // Pages and categories therefore lie on top of each other, and visibility is
                    // what tells them apart.
                    picture->setPosition(72.35f, 340.0f - 131.0f * static_cast<float>(s));
                    gridNode_->addChild(picture, 2);
                    item(c, p, s) = picture;
                }
        return true;
    }
    // Hands back a bare scene with no layer. Nothing in it registers a listener or reopens the
    // gate, and the test of next relies on both.
    Scene* createNextScene() override {
        ++nextScenesMade;
        return Scene::create();
    }
    // Does nothing when an item lands; the capture tests set cameraArmed_ by hand instead.
    void landed(int, const std::string&, Sprite*) override {}

private:
    // Makes an arrow inside the grid node, one layer above the pictures. It can be tapped only
    // where the grid currently stands.
    Node* arrow(const char* name, Vec2 where) {
        Sprite* a = Sprite::create("next.png");
        a->setName(name);
        a->setPosition(where);
        gridNode_->addChild(a, 3);
        return a;
    }
};
int ProbeLevel::nextScenesMade = 0;

struct SkeletonTest : ::testing::Test {
    // Declared first, so the harness has reset the director and opened an empty settings store
    // before SetUp builds the level, and it is destroyed after the other members.
    GameHarness h;
    ProbeLevel* level = nullptr;
    SettingsStore& store = SettingsStore::instance();

    void SetUp() override {
        Scene* scene = ProbeLevel::createScene();
        // The cast is unchecked: it relies on the level being the first child that
        // createLevelScene gives the scene.
        level = static_cast<ProbeLevel*>(scene->getChildren().front());
        h.run(scene);
    }
    // Goes through world space, so the position and scale of every parent count, and the result
    // can be used directly as a tap point.
    static Vec2 centre(const Node* n) {
        const Size s = n->getContentSize();
        return n->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    // Taps the place where the node is, whether it is visible or not; the test of the hidden
    // buttons depends on that.
    void tapNode(const Node* n) { h.tap(centre(n)); }
    // Compares the whole log line, so a looped play or one with another pitch, pan or gain does
    // not count.
    bool played(const std::string& file) const {
        const std::string line = "playEffect " + file + " loop=0 pitch=1 pan=0 gain=1";
        return std::find(h.soundLog().begin(), h.soundLog().end(), line) != h.soundLog().end();
    }
    // Encodes each visible picture as page times ten plus slot, in ascending order: page 2, slot 1
    // gives 21. A page fully shown and nothing else reads {20, 21, 22}.
    std::vector<int> shownSlots(int category) {
        std::vector<int> shown;
        for (int p = 0; p < 3; ++p)
            for (int s = 0; s < 3; ++s)
                if (level->item(category, p, s)->isVisible()) shown.push_back(p * 10 + s);
        return shown;
    }
};

} // namespace

TEST_F(SkeletonTest, BuildsTheFixedControlsInPlace) {
    EXPECT_EQ(level->homeButton()->getPosition(), Vec2(40, 560));
    EXPECT_EQ(level->nextButton()->getPosition(), Vec2(250, 560));
    EXPECT_EQ(level->cameraButton()->getPosition(), Vec2(180, 560));
    EXPECT_EQ(level->getSoundButton()->getPosition(), Vec2(110, 560));
    EXPECT_EQ(level->saveButton()->getGlobalZOrder(), 1);
    // At rest the frame keeps save and cross where no touch reaches.
    const Rect screen{0, 0, 960, 640};
    EXPECT_FALSE(screen.containsPoint(centre(level->saveButton())));
    EXPECT_FALSE(screen.containsPoint(centre(level->crossButton())));
    // The whole list is compared, so building and entering the level must send this one message
    // and no other.
    EXPECT_EQ(BridgeHarness::bridgeMessageNames(), (std::vector<std::string>{"loadAdMobInterstitial"}));
    // The physics border: a static edge box the size of the visible area.
    Scene* scene = Director::instance().getRunningScene();
    // Stops the test here when the count is wrong, since front() on an empty list is undefined.
    ASSERT_EQ(scene->getPhysicsWorld()->bodies().size(), 1u);
    EXPECT_EQ(scene->getPhysicsWorld()->bodies().front()->getSize(), Size(960, 640));
    EXPECT_EQ(scene->getPhysicsWorld()->bodies().front()->getBorder(), 3);
    PhysicsContact contact;
    EXPECT_FALSE(Director::instance().getEventDispatcher().dispatchContactBegin(contact));
}

TEST_F(SkeletonTest, ClosedGateRefusesTheTouchAndNothingElseArrives) {
    // Closed before the finger goes down: the refusal of the down is what keeps the later move and
    // up away from the level.
    level->disableSceneTouch();
    h.touchDown({500, 300});
    h.touchMove({510, 300});
    h.touchUp({510, 300});
    EXPECT_EQ(level->began, 0);
    EXPECT_EQ(level->ended, 0);
    level->enableSceneTouch();
    h.touchDown({500, 300});
    h.touchCancel({500, 300}); // cancelled does what ended does
    EXPECT_EQ(level->began, 1);
    EXPECT_EQ(level->ended, 1);
}

TEST_F(SkeletonTest, HomeLeavesForTheMapWithTheGateClosedAndNoListeners) {
    // Fetched before the tap, so the listener count below is asked of the level's scene and not of
    // whatever the director moves to.
    Scene* levelScene = Director::instance().getRunningScene();
    tapNode(level->homeButton());
    // Closed on leaving, and open again: building the map's layer reopens the gate.
    EXPECT_TRUE(store.getBool(keys::touchState, false));
    // The fallback differs from the expected value, here and in the gate checks, so a key that was
    // never written cannot pass.
    EXPECT_EQ(store.getInt(keys::HandPointerPosition, 0), 5);
    EXPECT_TRUE(played("sounds/selection.mp3"));
    // The map has registered its own listeners already; none is left on the level.
    EXPECT_EQ(Director::instance().getEventDispatcher().listenerCountUnder(levelScene), 0u);
    EXPECT_GT(Director::instance().getEventDispatcher().listenerCount(), 0u) << "the map's own stay";
    EXPECT_TRUE(Director::instance().isInTransition());
    EXPECT_EQ(level->began, 1) << "a hit on home does not end the touch";
}

TEST_F(SkeletonTest, NextLeavesForTheNextLevel) {
    const int before = ProbeLevel::nextScenesMade;
    tapNode(level->nextButton());
    EXPECT_EQ(ProbeLevel::nextScenesMade, before + 1);
    // Still closed, unlike after home, because the bare next scene has no layer to reopen the
    // gate.
    EXPECT_FALSE(store.getBool(keys::touchState, true));
    EXPECT_EQ(Director::instance().getEventDispatcher().listenerCount(), 0u);
}

TEST_F(SkeletonTest, GridPagesWrapBothWaysAndCategoriesKeepThePage) {
    level->openCategory(0);
    // Lets the opening finish: the arrows ride on the grid, and tapNode reads their place at the
    // moment of the tap.
    h.stepSeconds(0.5);
    EXPECT_EQ(shownSlots(0), (std::vector<int>{0, 1, 2}));
    tapNode(level->prevArrow_); // page 0 → the last page
    EXPECT_EQ(shownSlots(0), (std::vector<int>{20, 21, 22}));
    tapNode(level->nextArrow_); // the last page → page 0
    EXPECT_EQ(shownSlots(0), (std::vector<int>{0, 1, 2}));
    tapNode(level->nextArrow_);
    // Page 1 is showing when the category changes, so category 1 must open on 10, 11, 12 and not
    // on its page 0.
    level->openCategory(1);
    EXPECT_EQ(shownSlots(0), std::vector<int>{});
    EXPECT_EQ(shownSlots(1), (std::vector<int>{10, 11, 12}));
    level->gridFunOut();
    // The pictures may stay visible while the grid leaves, so the check waits until it is out.
    h.stepSeconds(0.5);
    EXPECT_EQ(shownSlots(1), std::vector<int>{});
}

TEST_F(SkeletonTest, CaptureShowsTheFrameAndSaveSendsThePhotoOnce) {
    auto renderer = SdlRenderer::createHeadless(960, 640);
    // The director gets a plain pointer while the test owns the renderer, so it must be taken back
    // before the renderer is destroyed at the end of the test.
    Director::instance().setRenderer(renderer.get());
    tapNode(level->cameraButton());
    EXPECT_EQ(level->began, 1) << "the camera waits until an item has landed";
    // Stands in for a landed item; the same tap now takes the picture.
    level->cameraArmed_ = true;
    tapNode(level->cameraButton());
    EXPECT_FALSE(store.getBool(keys::touchState, true));
    EXPECT_TRUE(played("sounds/camera.mp3"));
    EXPECT_FALSE(level->homeButton()->isVisible());
    // The sound button is hidden through its parent, so the parent's flag is the one to check.
    EXPECT_FALSE(level->getSoundButton()->getParent()->isVisible());
    h.stepFrames(3); // drawn, encoded, completed
    EXPECT_TRUE(std::filesystem::exists(FileUtils::instance().getWritablePath() + "GalleryImageName.png"));
    // Frames are 1/30 s, so this is 102 steps and the next wait 6. Counted from the finished
    // capture, the checks fall at 3.4 s and 3.6 s, on either side of the 3.5 s mark.
    h.stepSeconds(3.4);
    EXPECT_FALSE(store.getBool(keys::touchState, true));
    h.stepSeconds(0.2);
    EXPECT_TRUE(store.getBool(keys::touchState, false)) << "the gate reopens 3.5 s after a good capture";
    EXPECT_EQ(level->capturePicture()->getTexture()->getPixelsWide(), 960);
    Director::instance().setRenderer(nullptr);

    // Drops the message sent while the level was built, so the list below holds only what save
    // sends.
    BridgeHarness::clearBridgeMessages();
    tapNode(level->saveButton());
    EXPECT_EQ(BridgeHarness::bridgeMessageNames(), (std::vector<std::string>{"savePhoto"}));
    EXPECT_TRUE(played("sounds/save.mp3"));
    EXPECT_TRUE(level->homeButton()->isVisible());
    EXPECT_TRUE(level->getSoundButton()->getParent()->isVisible());
}

TEST_F(SkeletonTest, CrossClosesTheFrameAndSavesNothing) {
    auto renderer = SdlRenderer::createHeadless(960, 640);
    Director::instance().setRenderer(renderer.get());
    level->cameraArmed_ = true;
    tapNode(level->cameraButton());
    // Longer than the 3.5 s the gate stays closed after a good capture; an earlier tap on cross
    // would be refused.
    h.stepSeconds(4);
    Director::instance().setRenderer(nullptr);
    BridgeHarness::clearBridgeMessages();
    tapNode(level->crossButton());
    EXPECT_TRUE(BridgeHarness::bridgeMessageNames().empty());
    EXPECT_TRUE(level->nextButton()->isVisible());
    EXPECT_TRUE(level->cameraButton()->isVisible());
}

TEST_F(SkeletonTest, FailedCaptureReopensTheGateSoonAndBringsTheButtonsBack) {
    // Nothing draws, so the capture cannot be written.
    level->cameraArmed_ = true;
    tapNode(level->cameraButton());
    // The buttons are still hidden after these three frames; the recovery comes within the six
    // frames of the next wait, far sooner than after a good capture.
    h.stepFrames(3);
    EXPECT_FALSE(level->homeButton()->isVisible());
    h.stepSeconds(0.2);
    EXPECT_TRUE(store.getBool(keys::touchState, false));
    EXPECT_TRUE(level->homeButton()->isVisible());
    EXPECT_TRUE(level->nextButton()->isVisible());
    EXPECT_TRUE(level->cameraButton()->isVisible());
    EXPECT_TRUE(level->getSoundButton()->getParent()->isVisible());
    EXPECT_FLOAT_EQ(level->getScaleY(), 1.0f);
    // cameraArmed_ is not set again here, so a failed capture must leave the camera armed.
    tapNode(level->cameraButton());
    EXPECT_FALSE(level->homeButton()->isVisible()) << "the camera takes the shot again";
}

TEST_F(SkeletonTest, HiddenHomeAndNextDoNotAnswerWhileTheCaptureIsShown) {
    auto renderer = SdlRenderer::createHeadless(960, 640);
    Director::instance().setRenderer(renderer.get());
    level->cameraArmed_ = true;
    tapNode(level->cameraButton());
    h.stepSeconds(4); // the frame is in and the gate open again; the buttons wait for save or cross
    Director::instance().setRenderer(nullptr);
    // These two are preconditions: with the gate closed, or home still showing, the taps below
    // would prove nothing about hidden buttons.
    ASSERT_TRUE(store.getBool(keys::touchState, false));
    ASSERT_FALSE(level->homeButton()->isVisible());
    const int before = ProbeLevel::nextScenesMade;
    for (const Node* hidden : {level->homeButton(), level->nextButton(), level->cameraButton()}) {
        tapNode(hidden);
        // Gives a wrongly started transition a frame to show before the next tap.
        h.stepFrames(1);
    }
    EXPECT_FALSE(Director::instance().isInTransition()) << "the level is not left";
    EXPECT_EQ(ProbeLevel::nextScenesMade, before);
    EXPECT_FALSE(played("sounds/selection.mp3"));
    // The tap that took the picture was kept by the camera and not counted, so the three are
    // exactly the taps on the hidden buttons.
    EXPECT_EQ(level->began, 3) << "each touch goes on to the level's own controls";
    tapNode(level->crossButton());
    tapNode(level->homeButton());
    EXPECT_TRUE(Director::instance().isInTransition()) << "shown again, home answers";
}

TEST_F(SkeletonTest, TheFlightLandsOnItsTargetUnderTheBannerSqueeze) {
    level->setAnchorPoint({0, 0});
    // Squeezes the level's height only. With the level at the origin, a target at height 400 is
    // drawn at 320, so a flight that mixed local and world units would miss by 80.
    level->setScaleY(0.8f);
    Sprite* target = Sprite::create("home.png");
    target->setPosition(300, 400);
    level->addChild(target);
    level->updateTexture(0, "next.png", nullptr, target, {100, 100});
    h.stepSeconds(0.7);
    // Both ends are compared in world space, because the trail and the target need not share a
    // parent.
    const Vec2 landed = level->trail()->getParent()->convertToWorldSpace(level->trail()->getPosition());
    const Vec2 wanted = target->getParent()->convertToWorldSpace(target->getPosition());
    EXPECT_NEAR(landed.x, wanted.x, 0.01);
    EXPECT_NEAR(landed.y, wanted.y, 0.01);
}

// The host sets the smallest target while the level runs (a phone turned): its buttons and page
// arrows grow to it on both sides about their own anchors, a tap on home's grown edge answers, and
// going back to none gives every control its layout's size again.
TEST_F(SkeletonTest, ControlsFollowASmallestTargetSetWhileTheLevelRuns) {
    // Restores the setting even when an assertion leaves the test early. It is set by a free
    // function, outside any level, and the test ends with it grown, so later tests would otherwise
    // inherit it.
    struct Reset {
        ~Reset() { setSmallestTarget(0); }
    } reset;
    // Home must stay first: the last part of the test uses index 0 for its scale and centre.
    const std::vector<Node*> controls{level->homeButton(),     level->nextButton(), level->cameraButton(),
                                      level->getSoundButton(), level->nextArrow_,   level->prevArrow_};
    // Maps two opposite corners to world space and sorts them, so a mirrored node still gets a
    // positive size: corners at 50 and 20 give an origin of 20 and a width of 30.
    auto drawnBox = [](const Node* n) {
        const Size s = n->getContentSize();
        const Vec2 a = n->convertToWorldSpace({0, 0}), b = n->convertToWorldSpace({s.width, s.height});
        return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    };
    std::vector<float> layoutScales;
    // Holds the drawn centres in world space, not the nodes' anchor points.
    std::vector<Vec2> anchors;
    float largest = 0;
    for (const Node* n : controls) {
        layoutScales.push_back(n->getScale());
        anchors.push_back(centre(n));
        const Rect box = drawnBox(n);
        largest = std::max({largest, box.size.width, box.size.height});
    }

    // Larger than the longest side of any control, so each one has to grow. If the longest side
    // were 80, the target would be 120, and an 80 by 60 control would have to double.
    const float smallest = 1.5f * largest;
    // No frame is stepped before the checks, so the controls must have their new size when this
    // call returns.
    setSmallestTarget(smallest);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(i);
        const Rect box = drawnBox(controls[i]);
        // The small slack absorbs float rounding in the scale and the conversion.
        EXPECT_GE(std::min(box.size.width, box.size.height), smallest * 0.999f);
        EXPECT_NEAR(centre(controls[i]).x, anchors[i].x, 0.01f);
        EXPECT_NEAR(centre(controls[i]).y, anchors[i].y, 0.01f);
    }

    setSmallestTarget(0);
    for (std::size_t i = 0; i < controls.size(); ++i)
        EXPECT_FLOAT_EQ(controls[i]->getScale(), layoutScales[i]) << i;

    // Grown again, home answers a tap beyond its picture's own top edge.
    setSmallestTarget(smallest);
    const Node* home = level->homeButton();
    const float ownHalf = home->getContentSize().height * layoutScales[0] / 2;
    // Aims halfway between the picture's own top edge and the grown one. With a height of 60 grown
    // to 120, the halves are 30 and 60, so the tap lands 45 above the centre: outside the picture,
    // inside the grown box.
    h.tap({anchors[0].x, anchors[0].y + (ownHalf + drawnBox(home).size.height / 2) / 2});
    EXPECT_TRUE(Director::instance().isInTransition()) << "home answers on its grown edge";
}
