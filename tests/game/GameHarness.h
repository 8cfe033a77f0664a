#pragma once
// The harness for the game's tests: the engine harness (fresh writable folder and settings,
// recorded sounds and links) with the bridge's messages recorded, on the generated assets with
// the game's search folders and the game's table of screens, as the launch leaves them.

#include "app/GameScreens.h"
#include "common/Design.h"
#include "engine/files/FileUtils.h"
#include "tests/harness/BridgeHarness.h"

namespace tg {

class GameHarness : public BridgeHarness {
public:
    GameHarness() {
#ifdef TG_ASSETS_DIR
        FileUtils::instance().setDefaultRoot(TG_ASSETS_DIR);
#endif
        FileUtils::instance().setSearchPaths({});
        for (const char* folder : design::kSearchFolders)
            FileUtils::instance().addSearchPath(folder);
        screens::install(gameScreens());
    }
};

} // namespace tg
