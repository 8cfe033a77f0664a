#include "levels/stage/GamePlaySceneStage.h"

#include "scenes/GamePlaySceneSelection.h"

using namespace tg;

namespace {
LevelControls controls() {
    LevelControls c;
    c.sound = {906, 40};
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
