#include "levels/spa/GamePlaySceneSpa.h"

#include "levels/makeup/GamePlayScenceMakeUp.h"

using namespace tg;

namespace {
LevelControls controls() {
    LevelControls c;
    c.next = {180, 550};
    c.home = {40, 550};
    c.sound = {110, 550};
    c.secondEffect = "particles/tinyExp.plist";
    c.trailPosition = {510, 50};
    c.snapshotFrame = LevelControls::Frame::None;
    c.nextPlaysSelection = true;
    return c;
}
} // namespace

GamePlaySceneSpa::GamePlaySceneSpa() : GameLevel(controls()) {}

GamePlaySceneSpa* GamePlaySceneSpa::create(PhysicsWorld* world) { return makeAutoreleased<GamePlaySceneSpa>(world); }

bool GamePlaySceneSpa::buildLevel() { return true; }

Scene* GamePlaySceneSpa::createNextScene() { return GamePlayScenceMakeUp::createScene(); }

void GamePlaySceneSpa::landed(int, const std::string&, Sprite*) {}

bool GamePlaySceneSpa::onTouchBegan(Touch* touch, Event*) {
    if (!isSceneTouchEnable()) return false;
    const TouchPoints p = touchPoints(touch);
    testHome(p.layer);
    testNext(p.layer);
    return false;
}
