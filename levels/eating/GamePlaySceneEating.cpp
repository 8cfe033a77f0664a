#include "levels/eating/GamePlaySceneEating.h"

#include "levels/stage/GamePlaySceneStage.h"

using namespace tg;

namespace {
LevelControls controls() {
    LevelControls c;
    c.next = {210, 550};
    c.home = {60, 550};
    c.sound = {900, 550};
    c.secondEffect = "particles/tinyExp.plist";
    c.trailPosition = {510, 50};
    c.snapshotFrame = LevelControls::Frame::None;
    return c;
}
} // namespace

GamePlaySceneEating::GamePlaySceneEating() : GameLevel(controls()) {}

GamePlaySceneEating* GamePlaySceneEating::create(PhysicsWorld* world) { return makeAutoreleased<GamePlaySceneEating>(world); }

bool GamePlaySceneEating::buildLevel() { return true; }

Scene* GamePlaySceneEating::createNextScene() { return GamePlaySceneStage::createScene(); }

void GamePlaySceneEating::landed(int, const std::string&, Sprite*) {}

bool GamePlaySceneEating::onTouchBegan(Touch* touch, Event*) {
    if (!isSceneTouchEnable()) return false;
    const TouchPoints p = touchPoints(touch);
    testHome(p.layer);
    testNext(p.layer);
    return false;
}
