#include "levels/makeup/GamePlayScenceMakeUp.h"

#include "levels/photoshoot/GamePlayScenePhotoShot.h"

using namespace tg;

namespace {
LevelControls controls() {
    LevelControls c;
    c.camera = Vec2{180, 560};
    c.next = {250, 560};
    c.home = {40, 560};
    c.sound = {110, 560};
    c.exitPopupZ = 1;
    c.homeWritesHandPointer = true;
    c.gridY = 324.51f;
    return c;
}
} // namespace

GamePlayScenceMakeUp::GamePlayScenceMakeUp() : GameLevel(controls()) {}

GamePlayScenceMakeUp* GamePlayScenceMakeUp::create(PhysicsWorld* world) { return makeAutoreleased<GamePlayScenceMakeUp>(world); }

bool GamePlayScenceMakeUp::buildLevel() { return true; }

Scene* GamePlayScenceMakeUp::createNextScene() { return GamePlayScenePhotoShot::createScene(); }

void GamePlayScenceMakeUp::landed(int, const std::string&, Sprite*) {}

bool GamePlayScenceMakeUp::onTouchBegan(Touch* touch, Event*) {
    if (!isSceneTouchEnable()) return false;
    const TouchPoints p = touchPoints(touch);
    testHome(p.layer);
    testNext(p.layer);
    return false;
}
