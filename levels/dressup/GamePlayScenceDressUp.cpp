#include "levels/dressup/GamePlayScenceDressUp.h"

#include "levels/spa/GamePlaySceneSpa.h"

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
    return c;
}
} // namespace

GamePlayScenceDressUp::GamePlayScenceDressUp() : GameLevel(controls()) {}

GamePlayScenceDressUp* GamePlayScenceDressUp::create(PhysicsWorld* world) { return makeAutoreleased<GamePlayScenceDressUp>(world); }

bool GamePlayScenceDressUp::buildLevel() { return true; }

Scene* GamePlayScenceDressUp::createNextScene() { return GamePlaySceneSpa::createScene(); }

void GamePlayScenceDressUp::landed(int, const std::string&, Sprite*) {}

bool GamePlayScenceDressUp::onTouchBegan(Touch* touch, Event*) {
    if (!isSceneTouchEnable()) return false;
    const TouchPoints p = touchPoints(touch);
    testHome(p.layer);
    testNext(p.layer);
    return false;
}
