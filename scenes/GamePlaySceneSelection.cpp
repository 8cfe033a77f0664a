/*
 * Builds and runs the house map as a chain of timed steps. init() loads the nodes, binds the intro
 * and starts the video polling; onEnter() puts what was built on the layer; the end of the
 * transition chooses between the spoken intro and the plain entry. Both ways end in showHouses(),
 * which sets housesEnabled_, the flag onTouchBegan() tests before a house may answer. The polled
 * flags in videos_ also decide what a tap on the stage house does. Home and the houses leave by
 * the same order of steps: listeners off, actions and effects stopped, then the next scene.
 */
#include "scenes/BlackBand.h"
#include "scenes/GamePlaySceneSelection.h"

#include "common/SettingsKeys.h"
#include "bridge/SendMessageWithParams.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TouchTarget.h"
#include "scenes/FocusRing.h"
#include "scenes/HitTest.h"
#include "scenes/RewardedVideos.h"
#include "scenes/Screens.h"
#include "scenes/Script.h"
#include "services/exitMenu.h"

#include <string>

using namespace tg;

namespace {
constexpr const char* kMapFile = "selection.csb";
constexpr const char* kCharacterFile = "SelectionCharacterlayer.csb";
constexpr const char* kResumeKey = "bgResumeKey";
constexpr float kResumeInterval = 0.3f; // seconds
// Index into houses_, counted from 0, so this is the sixth house and opens level 6.
constexpr int kStageHouse = 5;

// i counts from 0 but the files count from 1: girlFile(0) gives "SelectionGirl1.csb".
std::string girlFile(int i) {
    return "SelectionGirl" + std::to_string(i + 1) + ".csb";
}

SettingsStore& store() {
    return SettingsStore::instance();
}

} // namespace

Scene* GamePlaySceneSelection::createScene() {
    Scene* scene = Scene::create();
    if (GamePlaySceneSelection* layer = create()) scene->addChild(layer);
    return scene;
}

GamePlaySceneSelection* GamePlaySceneSelection::create() {
    return makeAutoreleased<GamePlaySceneSelection>();
}

bool GamePlaySceneSelection::init() {
    if (!Layer::init()) return false;
    // Emptied before this scene loads its own pictures, so none of those are dropped from the
    // cache again.
    TextureCache::instance().removeAllTextures();
    EventDispatcher& events = Director::instance().getEventDispatcher();
    events.addEventListenerWithSceneGraphPriority(
        EventListenerAcceleration::create([this](Acceleration* a, Event* e) { onAcceleration(a, e); }), this);
    touchListener_ = EventListenerTouchOneByOne::create();
    // onTouchBegan() claims even a tap that hits nothing, so with swallowing on, listeners behind
    // this one get no touch while the scene accepts touches.
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    events.addEventListenerWithSceneGraphPriority(touchListener_.get(), this);

    setSceneScale(this);
    housesEnabled_ = false;
    comet_ = ParticleSystem::create("particles/moveParticle.plist");

    root_ = SceneLoader::load(kMapFile);
    rootTimeline_ = runTimeline(root_.get(), kMapFile);

    for (int i = 0; i < kHouses; ++i)
        houses_[i] = SceneLoader::find(root_.get(), "House" + std::to_string(i), kMapFile);
    characterLayer_ = SceneLoader::find(root_.get(), "ChaBg", kMapFile);
    characterTimeline_ = runTimeline(characterLayer_, kCharacterFile);

    for (int i = 0; i < 2; ++i) {
        girls_[i] = SceneLoader::find(characterLayer_, "Girl" + std::to_string(i + 1), kCharacterFile);
        // Each girl runs two timelines of the same file: one loops her breathing, the other is
        // handed to the intro for gestures, so that a gesture need not take over the breathing
        // timeline.
        girlBody_[i] = runTimeline(girls_[i], girlFile(i));
        girlAction_[i] = runTimeline(girls_[i], girlFile(i));
    }
    for (Timeline* body : girlBody_)
        body->play("Breathing", true);
    intro_.bind(this, characterLayer_, characterTimeline_, girlAction_[0], girlAction_[1]);

    homeButton_ = Sprite::create("home.png");
    homeButton_->setName("home");
    stageLock_ = SceneLoader::find(houses_[kStageHouse], "lock_26", kMapFile);

    // The poll's callback hides stageLock_ without a null test, so the lock is looked up before
    // polling starts.
    RewardedVideos::startPolling(this, [this](float dt) { collectData(dt); });
    return true;
}

bool GamePlaySceneSelection::isVideoViewed(int code) const {
    return videos_.viewed(code);
}

Node* GamePlaySceneSelection::getHomeButton() const {
    return homeButton_.get();
}

void GamePlaySceneSelection::collectData(float) {
    videos_.read();
    if (videos_.viewed(10)) {
        stageLock_->setVisible(false);
        // The other videos' flags then stay as this read left them until collectData() runs again.
        unschedule(RewardedVideos::kPollKey);
    }
}

void GamePlaySceneSelection::onEnter() {
    addChild(root_.get(), 0);
    addSoundButton(690, 45, this);
    showSoundBtn();
    comet_->setPosition(480, 320);
    addChild(comet_.get(), 6);
    // Kept still until runCometFlight() restarts it after its own delay.
    comet_->stop();
    homeButton_->setPosition(580, 45);
    addChild(homeButton_.get(), 5);
    fitTarget(homeButton_.get());

    addBlackBand(this);

    exitMenu* popup = exitMenu::createExitMenu(nullptr, this);
    if (popup) {
        popup->setGlobalZOrder(10);
        addChild(popup, 30);
    }
    exitPopup_ = popup;

    auto* focus = FocusRing::create();
    addChild(focus, 40);
    focus->setSource([this] {
        std::vector<FocusRing::Control> controls{{intro_.control()}, {homeButton_.get()}, {getSoundButton()}};
        // Houses are listed whether or not housesEnabled_ is set; that test is made in
        // onTouchBegan().
        for (Node* house : houses_)
            controls.push_back({house});
        return controls;
    });
    focus->setBack(homeButton_.get());
    loadAd::onEnter();
}

void GamePlaySceneSelection::onEnterTransitionDidFinish() {
    loadAd::onEnterTransitionDidFinish();
    stopAllEffect();
    if (intro_.firstVisit(keys::selectionCheck)) {
        std::vector<ScriptStep> rows = intro_.steps({
            {"sounds/sele1.mp3", 2.0},
            {"sounds/sele2.mp3", 2.0},
            {"sounds/sele3.mp3", 5.0},
            {"sounds/sele4.mp3", 4.0},
        });
        // Each delay counts from the row before: the houses come in 1 s after the intro's last row
        // and take taps 1.66 s later, 2.66 s in all.
        rows.push_back({1.0, [this] { rootTimeline_->play("itemCome", false); }});
        rows.push_back({1.66, [this] { showHouses(); }});
        intro_.run(rows);
    } else {
        runHousesEntry();
    }
    runCometFlight();
}

void GamePlaySceneSelection::runHousesEntry() {
    // Run as an action of the layer, so the stopAllActions() on leaving also cancels a pending
    // showHouses().
    runAction(script(this, {
                               {2.0, [this] { rootTimeline_->play("itemCome", false); }},
                               {1.66, [this] { showHouses(); }},
                           }));
}

void GamePlaySceneSelection::showHouses() {
    housesEnabled_ = true;
    rootTimeline_->play("CommonAni", true);
}

void GamePlaySceneSelection::runCometFlight() {
    ParticleSystem* comet = comet_.get();
    comet->setPosition(89.17f, 123.18f);
    // The flight starts after 2 s and lasts 0.5 + 6 x 0.3 = 2.3 s. The last move ends at x =
    // 864.17 + 100 = 964.17, just past the 960 wide design area, and the comet stops there.
    comet->runAction(Sequence::create({
        DelayTime::create(2.0),
        CallFunc::create(comet, [comet] { comet->resetSystem(); }),
        MoveTo::create(0.5, {585.96f, 77.03f}),
        MoveTo::create(0.3, {494.91f, 275.47f}),
        MoveTo::create(0.3, {108.42f, 364.83f}),
        MoveTo::create(0.3, {557.68f, 511.02f}),
        MoveTo::create(0.3, {687.64f, 374.54f}),
        MoveTo::create(0.3, {864.17f, 369.69f}),
        MoveBy::create(0.3, {100, 0}),
        CallFunc::create(comet, [comet] { comet->stop(); }),
    }));
}

bool GamePlaySceneSelection::onTouchBegan(Touch* touch, Event*) {
    if (!isSceneTouchEnable()) return false;
    const Vec2 point = touch->getLocation();

    if (touchHits(homeButton_.get(), point)) {
        // Done before mainMenu() builds its scene; afterwards it would also remove the listeners
        // that scene registers.
        Director::instance().getEventDispatcher().removeAllEventListeners();
        stopAllActions();
        stopAllEffect();
        // Played after stopAllEffect(), which would otherwise cut it off.
        playEffect("sounds/selection.mp3");
        runScene(screens::mainMenu());
        return true;
    }

    // The skipping tap still goes on to the house loop. The entry started here sets housesEnabled_
    // only after 2 + 1.66 = 3.66 s, so it does not make this same tap open a house.
    if (intro_.skip(point)) runHousesEntry();

    // Tested in index order, so where two houses overlap the lower number gets the tap.
    for (int i = 0; i < kHouses; ++i) {
        if (!housesEnabled_ || !touchHits(houses_[i], point)) continue;
        // The tap only sends the request and the map stays up; another tap is needed once a poll
        // has read the flag.
        if (i == kStageHouse && !videos_.viewed(10)) {
            SendMessageWithParams("callUnityAd10", nullptr);
            return true;
        }
        openHouse(i);
        return true;
    }
    return true;
}

void GamePlaySceneSelection::openHouse(int house) {
    Director::instance().getEventDispatcher().removeAllEventListeners();
    stopAllActions();
    stopAllEffect();
    playEffect("sounds/selection.mp3");
    // Houses count from 0 and levels from 1: house 0 opens level 1. The level is built here, after
    // the old listeners are gone, so its own stay registered.
    runScene(screens::level(house + 1));
}

void GamePlaySceneSelection::onTouchMoved(Touch*, Event*) {}
void GamePlaySceneSelection::onTouchEnded(Touch*, Event*) {}
void GamePlaySceneSelection::onTouchCancelled(Touch* touch, Event* event) {
    onTouchEnded(touch, event);
}
void GamePlaySceneSelection::onAcceleration(Acceleration*, Event*) {}

void GamePlaySceneSelection::bgPause() {
    // The music service has no pause: silence it by volume, as the sound button does.
    setbackGroundMusicVolume(0.0f);
    store().setBool(keys::isUnityPlaying, true);
    schedule([this](float dt) { bgResume(dt); }, kResumeInterval, kResumeKey);
}

void GamePlaySceneSelection::bgResume(float) {
    if (store().getBool(keys::isUnityPlaying, false)) return;
    unschedule(kResumeKey);
    collectData(1);
    setbackGroundMusicVolume(isMusicOn() ? 1.0f : 0.0f);
}
