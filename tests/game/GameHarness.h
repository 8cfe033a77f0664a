#pragma once
// The harness for the game's tests: the engine harness (fresh writable folder and settings,
// recorded sounds, links and bridge messages) on the generated assets with the game's search folders.

#include "app/Design.h"
#include "engine/files/FileUtils.h"
#include "tests/harness/Harness.h"

namespace tg {

class GameHarness : public Harness {
public:
    GameHarness() {
#ifdef TG_ASSETS_DIR
        FileUtils::instance().setDefaultRoot(TG_ASSETS_DIR);
#endif
        FileUtils::instance().setSearchPaths({});
        for (const char* folder : design::kSearchFolders) FileUtils::instance().addSearchPath(folder);
    }
};

} // namespace tg
