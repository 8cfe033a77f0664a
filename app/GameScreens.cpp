/*
 * Ties each screen to the function that builds it, as a table of function addresses; no scene is
 * made until one of them is called.
 */
#include "app/GameScreens.h"

#include "levels/dressup/GamePlayScenceDressUp.h"
#include "levels/eating/GamePlaySceneEating.h"
#include "levels/makeup/GamePlayScenceMakeUp.h"
#include "levels/photoshoot/GamePlayScenePhotoShot.h"
#include "levels/spa/GamePlaySceneSpa.h"
#include "levels/stage/GamePlaySceneStage.h"
#include "scenes/Corner.h"
#include "scenes/GamePlaySceneSelection.h"
#include "scenes/MainMenu.h"
#include "scenes/Splash.h"

// Position in levels is the level's number counted from 0: dress-up 0, spa 1, stage 5. Reordering
// the entries changes which level a position opens.
screens::Table gameScreens() {
    return {
        .splash = &Splash::createScene,
        .mainMenu = &MainMenu::createScene,
        .map = &GamePlaySceneSelection::createScene,
        .corner = &Corner::createScene,
        .levels = {&GamePlayScenceDressUp::createScene, &GamePlaySceneSpa::createScene,
                   &GamePlayScenceMakeUp::createScene, &GamePlayScenePhotoShot::createScene,
                   &GamePlaySceneEating::createScene, &GamePlaySceneStage::createScene},
    };
}
