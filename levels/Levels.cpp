/*
 * Creates a level's scene from its number through a table of factory functions; a number outside
 * 1..kCount gives null.
 */
#include "scenes/Levels.h"

#include "levels/dressup/GamePlayScenceDressUp.h"
#include "levels/eating/GamePlaySceneEating.h"
#include "levels/makeup/GamePlayScenceMakeUp.h"
#include "levels/photoshoot/GamePlayScenePhotoShot.h"
#include "levels/spa/GamePlaySceneSpa.h"
#include "levels/stage/GamePlaySceneStage.h"

namespace levels {

namespace {
using Factory = tg::Scene* (*)();
// Position decides the number: entry 0 is level 1, so moving a row renumbers levels.
constexpr Factory kLevels[kCount] = {
    &GamePlayScenceDressUp::createScene, &GamePlaySceneSpa::createScene,
    &GamePlayScenceMakeUp::createScene,  &GamePlayScenePhotoShot::createScene,
    &GamePlaySceneEating::createScene,   &GamePlaySceneStage::createScene,
};
} // namespace

tg::Scene* createScene(int n) {
    return n >= 1 && n <= kCount ? kLevels[n - 1]() : nullptr;
}

} // namespace levels
