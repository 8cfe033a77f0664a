// What the six levels share, checked over all of them: the level table's numbering.
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "levels/dressup/GamePlayScenceDressUp.h"
#include "levels/eating/GamePlaySceneEating.h"
#include "levels/makeup/GamePlayScenceMakeUp.h"
#include "levels/photoshoot/GamePlayScenePhotoShot.h"
#include "levels/spa/GamePlaySceneSpa.h"
#include "levels/stage/GamePlaySceneStage.h"
#include "scenes/Levels.h"
#include "tests/game/GameHarness.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tg;

namespace {

TEST(LevelTable, NumbersTheLevelsInTheGamesOrderAndNothingElse) {
    GameHarness h;
    const std::function<bool(Node*)> isLevel[levels::kCount] = {
        [](Node* n) { return dynamic_cast<GamePlayScenceDressUp*>(n) != nullptr; },
        [](Node* n) { return dynamic_cast<GamePlaySceneSpa*>(n) != nullptr; },
        [](Node* n) { return dynamic_cast<GamePlayScenceMakeUp*>(n) != nullptr; },
        [](Node* n) { return dynamic_cast<GamePlayScenePhotoShot*>(n) != nullptr; },
        [](Node* n) { return dynamic_cast<GamePlaySceneEating*>(n) != nullptr; },
        [](Node* n) { return dynamic_cast<GamePlaySceneStage*>(n) != nullptr; },
    };
    for (int n = 1; n <= levels::kCount; ++n) {
        RefPtr<Scene> scene(levels::createScene(n));
        ASSERT_NE(scene.get(), nullptr) << "level " << n;
        ASSERT_EQ(scene->getChildren().size(), 1u) << "level " << n;
        EXPECT_TRUE(isLevel[n - 1](scene->getChildren().front())) << "level " << n;
    }
    for (int n : {0, -1, levels::kCount + 1, 10})
        EXPECT_EQ(levels::createScene(n), nullptr) << "number " << n;
}

} // namespace
