/*
 * Runs what the levels share: listeners, the buttons, effects, the snapshot and the ways out.
 * Building is split between init and onEnter, and controlsOnEntry decides which of them makes the
 * buttons. The test methods take a world point and answer whether the touch was theirs. Leaving
 * closes the touch gate and drops the listeners before the next scene is made. A snapshot runs
 * from testCamera through startCapture to onScreenShot, which opens the gate again after a delay,
 * and testSave or testCross then brings the buttons back.
 */
#include "scenes/BlackBand.h"
#include "scenes/GameLevel.h"

#include "common/Design.h"
#include "common/SettingsKeys.h"
#include "bridge/SendMessageWithParams.h"
#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TouchTarget.h"
#include "scenes/HitTest.h"
#include "scenes/Screens.h"
#include "services/exitMenu.h"

using namespace tg;

namespace {

constexpr const char* kSnapshotFile = "snapShot.csb";

// A button of the skeleton shows the picture of its name.
std::string buttonPicture(const char* name) {
    return std::string(name) + ".png";
}

EventDispatcher& dispatcher() {
    return Director::instance().getEventDispatcher();
}

} // namespace

// --- building

bool GameLevel::init(PhysicsWorld* world) {
    if (!Layer::init()) return false;
    TextureCache::instance().removeAllTextures(); // each level starts from an empty cache
    if (world) {                                  // the stage has none
        setPhyWorld(world);
        auto* contacts = EventListenerPhysicsContact::create();
        contacts->onContactBegin = [this](PhysicsContact& c) { return onContactBegin(c); };
        contacts->onContactPreSolve = [this](PhysicsContact& c) { return onContactPreSolve(c); };
        contacts->onContactPostSolve = [this](PhysicsContact& c) { onContactPostSolve(c); };
        dispatcher().addEventListenerWithSceneGraphPriority(contacts, this);
    }

    dispatcher().addEventListenerWithSceneGraphPriority(
        EventListenerAcceleration::create([this](Acceleration* a, Event* e) { onAcceleration(a, e); }), this);

    auto* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touches->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher().addEventListenerWithSceneGraphPriority(touches, this);

    focus_ = FocusRing::create();
    addChild(focus_, 200);
    // setSource asks for the list at once, before buildLevel has run and before the buttons exist.
    // So addLevelControls must cope with a level that is not built yet; null nodes in the list are
    // passed over by the ring.
    focus_->setSource([this] {
        std::vector<FocusRing::Control> controls;
        addSharedControls(controls);
        addLevelControls(controls);
        return controls;
    });

    // The black band and the buttons are made in opposite halves: with controlsOnEntry the band
    // comes here, before the level, and the buttons in onEnter; without it the buttons come here,
    // after the level, and the band in onEnter.
    if (values_.controlsOnEntry) addBlackBand(this);
    if (!buildLevel()) return false;
    if (!values_.controlsOnEntry) LoadButton();
    return true;
}

void GameLevel::setPhyWorld(PhysicsWorld* world) {
    world_ = world;
    const Size visible = Director::instance().getVisibleSize();
    Node* border = Node::create();
    border->setPhysicsBody(PhysicsBody::createEdgeBox(visible, PHYSICSBODY_MATERIAL_DEFAULT, 3));
    // The edge box is centred on its node, so the node goes to the middle for the edges to run
    // along the borders.
    border->setPosition(visible.width / 2, visible.height / 2);
    addChild(border);
}

void GameLevel::onEnter() {
    if (!values_.controlsOnEntry) addBlackBand(this);
    exitPopup_ = exitMenu::createExitMenu(nullptr, this);
    if (exitPopup_) addChild(exitPopup_, values_.exitPopupZ);
    if (values_.controlsOnEntry) LoadButton();
    // Called last, so that the popup, the band and the buttons are already children when the base
    // enters.
    loadAd::onEnter();
}

void GameLevel::LoadButton() {
    // Named after their pictures, so that scripts can find them: "camera", "next", "home".
    auto button = [this](const char* name, Vec2 where) {
        Sprite* b = Sprite::create(buttonPicture(name));
        b->setName(name);
        b->setPosition(where);
        addChild(b, 1);
        fitTarget(b);
        return b;
    };
    if (values_.camera) {
        cameraBtn_ = button("camera", *values_.camera);
        fitTarget(cameraBtn_, values_.cameraScale);
    }
    if (values_.next) nextBtn_ = button("next", *values_.next);
    homeBtn_ = button("home", values_.home);
    // The ring can press home for the back keys only from here on; until then it leaves them to
    // the screen.
    focus_->setBack(homeBtn_);
    addSoundButton(values_.sound, this);
    // A level whose value is Frame::None passes both checks and gets no frame, which is why
    // onScreenShot tests the timeline and the picture before using them.
    if (values_.snapshotFrame == SkeletonValues::Frame::BeforeEffects) addSnapshotFrame();
    addEffects();
    if (values_.snapshotFrame == SkeletonValues::Frame::AfterEffects) addSnapshotFrame();
    if (values_.interstitial) loadInterAd(this, nullptr);
}

void GameLevel::addSharedControls(std::vector<FocusRing::Control>& controls) {
    // Buttons this level lacks, or has not made yet, go in as null; the ring's refresh drops them,
    // so no check is needed here.
    for (Node* button : {static_cast<Node*>(homeBtn_), static_cast<Node*>(getSoundButton()),
                         static_cast<Node*>(cameraBtn_), static_cast<Node*>(nextBtn_), saveBtn_, crossBtn_})
        controls.push_back({button});
}

void GameLevel::addSnapshotFrame() {
    snapshotFrame_ = SceneLoader::load(kSnapshotFile);
    capturePic_ = SceneLoader::find<Sprite>(snapshotFrame_, "frame/pic", kSnapshotFile);
    saveBtn_ = SceneLoader::find(snapshotFrame_, "frame/save", kSnapshotFile);
    crossBtn_ = SceneLoader::find(snapshotFrame_, "frame/cross", kSnapshotFile);
    // A global order of 1 draws the two buttons over pictures left at 0, whatever their place in
    // the tree. The focus ring's 40 is still above them.
    saveBtn_->setGlobalZOrder(1);
    crossBtn_->setGlobalZOrder(1);
    addChild(snapshotFrame_, 3);
    frameTimeline_ = runTimeline(snapshotFrame_, kSnapshotFile);
}

ParticleSystem* GameLevel::addEffect(const char* file, Vec2 where, int z) {
    ParticleSystem* p = ParticleSystem::create(file);
    p->setPosition(where);
    addChild(p, z);
    // Stopped as soon as it is added, so the effect waits on the layer until something starts it.
    p->stop();
    return p;
}

void GameLevel::addEffects() {
    celebration_ = addEffect("particles/DressUpEnd.plist", {480, 320}, 5);
    secondEffect_ = addEffect(values_.secondEffect, {480, 320}, 6);
    flightTrail_ = addEffect("particles/moveParticle.plist", values_.trailPosition, 6);
}

Node* GameLevel::addLevelRoot(const std::string& file, const std::vector<std::string>& alongWith) {
    // The skeleton's own pictures (the snapshot frame's and the buttons') decoded with the level's:
    // one batch on the worker pool, instead of a batch that waits on the frame's large picture alone
    // and buttons decoded one by one. The skeleton's come before the level's alongWith, so the
    // frame's large picture starts early instead of being the batch's last.
    std::vector<std::string> pictures;
    if (values_.snapshotFrame != SkeletonValues::Frame::None)
        pictures = SceneLoader::picturesOf(kSnapshotFile);
    // A level with a camera but no next button adds home.png and camera.png; the null in the place
    // of "next" is skipped. A button added to LoadButton must be named here too if it is to be
    // decoded in the same batch.
    for (const char* button : {"home", values_.camera ? "camera" : nullptr, values_.next ? "next" : nullptr})
        if (button) pictures.push_back(buttonPicture(button));
    pictures.insert(pictures.end(), alongWith.begin(), alongWith.end());
    Node* root = SceneLoader::load(file, pictures);
    // Anchored at its middle, so the position below is where the root's centre goes.
    root->setAnchorPoint({0.5f, 0.5f});
    root->setPosition(480, 320);
    addChild(root, 0);
    return root;
}

// --- the set

GameLevel::SetPiece GameLevel::setUpVase(Node* parent, const std::string& parentFile,
                                         const std::string& file) {
    SetPiece vase{SceneLoader::find(parent, "VeseBg", parentFile), nullptr};
    // The node is found in the parent's file, but its animations are read from the vase's own, so
    // the two names must not be swapped. The same holds for the curtain and the girl.
    vase.timeline = runTimeline(vase.node, file);
    vase.timeline->play("Ves2Ani", true);
    return vase;
}

GameLevel::SetPiece GameLevel::setUpCurtain(Node* parent, const std::string& parentFile,
                                            const std::string& file) {
    SetPiece curtain{SceneLoader::find(parent, "BackBg", parentFile), nullptr};
    curtain.timeline = runTimeline(curtain.node, file);
    curtain.timeline->play("CurtinAni", true);
    return curtain;
}

GameLevel::Girl GameLevel::setUpGirl(Node* parent, const std::string& parentFile, const std::string& file,
                                     const std::string& name) {
    Girl girl{SceneLoader::find(parent, name, parentFile), nullptr, nullptr};
    // Two timelines of one file on the same node: body loops the breathing, while action is left
    // idle, so another animation can be played without taking over the breathing one.
    girl.body = runTimeline(girl.node, file);
    girl.action = runTimeline(girl.node, file);
    girl.body->play("Breathing", true);
    return girl;
}

// --- touches

GameLevel::TouchPoints GameLevel::touchPoints(Touch* touch) const {
    // Both forms are kept because the layer may be scaled: children are placed in its own space,
    // while the button tests take the world point.
    const Vec2 world = touch->getLocation();
    return {convertToNodeSpace(world), world};
}

void GameLevel::leaveTo(const std::function<Scene*()>& make) {
    // The listeners go before make runs. The other way round, those the new scene registers while
    // it is being built would be removed with the old ones.
    dispatcher().removeAllEventListeners();
    runWithInterScene(make());
}

bool GameLevel::testHome(Vec2 worldPoint) {
    if (!touchHitsShown(homeBtn_, worldPoint)) return false;
    disableSceneTouch();
    // Also ends the delays that onScreenShot runs on this layer, which would otherwise open the
    // touch gate again during the way out.
    stopAllActions();
    // Comes before the selection sound, which it would cut off if the order were reversed.
    stopAllEffect();
    playEffect("sounds/selection.mp3");
    if (values_.homeMusic) playbackGroundMusic(values_.homeMusic);
    // Stored before the map is made, so that a map reading the position while it is built finds
    // the new one.
    if (values_.homeWritesHandPointer)
        SettingsStore::instance().setInt(keys::HandPointerPosition, values_.homeHandPointer);
    leaveTo([] { return screens::map(); });
    return true;
}

bool GameLevel::testNext(Vec2 worldPoint) {
    if (!touchHitsShown(nextBtn_, worldPoint)) return false;
    if (values_.nextPlaysSelection) playEffect("sounds/selection.mp3");
    stopAllEffect();
    disableSceneTouch();
    leaveTo([this] { return createNextScene(); });
    return true;
}

// Level 4 asks for level 5; when there is no such level the null result leads to the map.
Scene* GameLevel::createNextScene() {
    if (Scene* next = screens::level(values_.number + 1)) return next;
    return screens::map();
}

bool GameLevel::testCamera(Vec2 worldPoint) {
    if (!cameraArmed_ || !touchHitsShown(cameraBtn_, worldPoint)) return false;
    // The gate stays closed until onScreenShot opens it, 0.2 seconds after a failed capture or 3.5
    // after a good one. Each outcome must open it, or the level would take no more touches.
    disableSceneTouch();
    playEffect("sounds/camera.mp3");
    playEffect("sounds/completion.mp3");
    // Hidden before the capture starts, so the buttons are not in the picture.
    showButtons(false);
    setScale(1, 1); // the capture shows the whole design area, unsqueezed
    startCapture();
    return true;
}

void GameLevel::startCapture() {
    TextureCache::instance().removeAllTextures();
    RefPtr<GameLevel> self(this); // the level may be left before the capture completes
    captureScreen([self](bool ok, const std::string& path) { self->onScreenShot(ok, path); },
                  design::kCaptureFile);
}

Texture* GameLevel::readCapture() {
    // Read afresh: the cache was purged before the capture, so this is the newest picture.
    return Sprite::create(FileUtils::instance().getWritablePath() + design::kCaptureFile)->getTexture();
}

void GameLevel::onScreenShot(bool ok, const std::string&) {
    // Undoes the scale of 1 that testCamera set, on success and failure alike, so it stands before
    // the check.
    setSceneScale(this);
    if (!ok) {
        // Nothing to show: the buttons come back with the gate, so the player may simply try again.
        runAction(Sequence::create({DelayTime::create(0.2), CallFunc::create(this, [this] {
                                        enableSceneTouch();
                                        showButtons(true);
                                    })}));
        return;
    }
    if (frameTimeline_) frameTimeline_->play("snap", false);
    // The buttons stay hidden when the gate opens; saving or closing the frame shows them.
    runAction(
        Sequence::create({DelayTime::create(3.5), CallFunc::create(this, [this] { enableSceneTouch(); })}));
    // The timeline has started already, but the picture is set within the same call, so no frame
    // is drawn with the old one.
    if (capturePic_) capturePic_->setTexture(readCapture());
}

bool GameLevel::testSave(Vec2 worldPoint) {
    if (!touchHits(saveBtn_, worldPoint)) return false;
    // The gate is not touched here: it was opened by the delay in onScreenShot.
    showButtons(true);
    frameTimeline_->play("snapOut", false);
    if (values_.savePlaysSound) playEffect("sounds/save.mp3");
    // No parameters go along, so the receiver has to know by itself where the picture is.
    SendMessageWithParams("savePhoto", nullptr);
    return true;
}

bool GameLevel::testCross(Vec2 worldPoint) {
    if (!touchHits(crossBtn_, worldPoint)) return false;
    // Both sequences run side by side for 0.4 seconds. The scale ends at 1.2, not 1, and the tint
    // at full white, so repeated presses leave the button looking the same.
    crossBtn_->runAction(Spawn::create({
        Sequence::create({ScaleTo::create(0.2, 1.0f), ScaleTo::create(0.2, 1.2f)}),
        Sequence::create({TintTo::create(0.2, 190, 190, 190), TintTo::create(0.2, 255, 255, 255)}),
    }));
    showButtons(true);
    frameTimeline_->play("snapOut", false);
    return true;
}

// Levels without a camera or a next button have null here, hence the check. The save and cross
// buttons are left out because they belong to the snapshot frame and move with its timeline.
void GameLevel::showButtons(bool shown) {
    for (Node* b :
         {static_cast<Node*>(homeBtn_), static_cast<Node*>(cameraBtn_), static_cast<Node*>(nextBtn_)})
        if (b) b->setVisible(shown);
    shown ? showSoundBtn() : hideSoundBtn();
}
