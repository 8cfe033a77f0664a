#include "levels/stage/GamePlaySceneStage.h"

#include "scenes/GamePlaySceneSelection.h"

using namespace tg;

namespace {
// The stage makes its controls on entry, without a next button or the interstitial hook; its camera
// waits at scale 0 until the routine first runs, and its decorations land at once, unseen.
LevelControls controls() {
    LevelControls c;
    c.camera = tg::Vec2{913, 439};
    c.cameraScale = 0;
    c.home = {40, 550};
    c.sound = {906, 40};
    c.snapshotFrame = LevelControls::Frame::AfterEffects;
    c.controlsOnEntry = true;
    c.interstitial = false;
    c.homeWritesHandPointer = true;
    c.homeHandPointer = 9;
    c.homeMusic = "sounds/bg.mp3";
    c.savePlaysSound = false;
    c.flightSeconds = 0;
    c.flyingScale = 0;
    c.flightTrail = false;
    return c;
}
} // namespace

GamePlaySceneStage::GamePlaySceneStage() : GameLevel(controls()) {}

Scene* GamePlaySceneStage::createScene() {
    Scene* scene = Scene::create();
    if (GamePlaySceneStage* layer = create()) scene->addChild(layer);
    return scene;
}

GamePlaySceneStage* GamePlaySceneStage::create() { return makeAutoreleased<GamePlaySceneStage>(); }

bool GamePlaySceneStage::init() { return GameLevel::init(nullptr); }

bool GamePlaySceneStage::buildLevel() { return true; }

Scene* GamePlaySceneStage::createNextScene() { return GamePlaySceneSelection::createScene(); }

void GamePlaySceneStage::landed(int, const std::string&, Sprite*) {}

bool GamePlaySceneStage::onTouchBegan(Touch* touch, Event*) {
    if (!isSceneTouchEnable()) return false;
    testHome(touchPoints(touch).layer);
    return false;
}
