#include "levels/photoshoot/GamePlayScenePhotoShot.h"

#include "levels/eating/GamePlaySceneEating.h"

using namespace tg;

namespace {
LevelControls controls() {
    LevelControls c;
    c.camera = Vec2{180, 550};
    c.cameraScale = 0;
    c.next = {110, 550};
    c.home = {40, 550};
    c.sound = {40, 470};
    c.secondEffect = "particles/DressUpEnd.plist";
    c.trailPosition = {510, 50};
    c.snapshotFrame = LevelControls::Frame::AfterEffects;
    c.nextPlaysSelection = true;
    c.savePlaysSound = false;
    return c;
}
} // namespace

GamePlayScenePhotoShot::GamePlayScenePhotoShot() : GameLevel(controls()) {}

GamePlayScenePhotoShot* GamePlayScenePhotoShot::create(PhysicsWorld* world) { return makeAutoreleased<GamePlayScenePhotoShot>(world); }

bool GamePlayScenePhotoShot::buildLevel() { return true; }

Scene* GamePlayScenePhotoShot::createNextScene() { return GamePlaySceneEating::createScene(); }

void GamePlayScenePhotoShot::landed(int, const std::string&, Sprite*) {}

bool GamePlayScenePhotoShot::onTouchBegan(Touch* touch, Event*) {
    if (!isSceneTouchEnable()) return false;
    const TouchPoints p = touchPoints(touch);
    testHome(p.layer);
    testNext(p.layer);
    return false;
}
