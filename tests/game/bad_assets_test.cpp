// A damaged or missing asset of each kind (a scene file, a picture, a sound, a particle file) in a
// copy of the generated asset tree: the main menu still builds and plays its intro, the log names
// the file, and play still leads to the level map. Sounds go through the real mixer (SDL's dummy
// audio driver), so a sound file is really decoded.
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/sdl/SdlAudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/SceneFileCache.h"
#include "scenes/GamePlaySceneSelection.h"
#include "scenes/MainMenu.h"
#include "tests/game/MainMenuFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

using namespace tg;
namespace fs = std::filesystem;

namespace {

enum class Damage { Garbled, Missing };

struct BadFile {
    const char* path; // in the asset tree
    Damage damage;
};

struct Case {
    const char* name;
    std::vector<BadFile> files;
};

// Test names and failure messages show the row's name.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Files the main menu loads while it builds and runs its intro.
constexpr const char* kGirl = "Armatures/MainMenuGirl1.csb";
constexpr const char* kBackground = "scenes/mainMenu/bg.png";
constexpr const char* kWelcome = "sounds/welcome.mp3";
constexpr const char* kSparkle = "starsPop/particles/click_1.plist";

const Case kCases[] = {
    {"garbledSceneFile", {{kGirl, Damage::Garbled}}},
    {"garbledPicture", {{kBackground, Damage::Garbled}}},
    {"garbledSound", {{kWelcome, Damage::Garbled}}},
    {"garbledParticleFile", {{kSparkle, Damage::Garbled}}},
    {"allFourMissing",
     {{kGirl, Damage::Missing},
      {kBackground, Damage::Missing},
      {kWelcome, Damage::Missing},
      {kSparkle, Damage::Missing}}},
};

// Same length, but text where the content was: no PNG signature, no JSON, no XML root, no MP3
// frame header (text never holds the 0xFF of a frame's sync word).
void garble(const fs::path& file) {
    const auto size = static_cast<std::size_t>(fs::file_size(file));
    std::string junk;
    while (junk.size() < size)
        junk += "damaged ";
    junk.resize(size);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << junk;
}

class BadAssets : public MainMenuFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        std::string pattern = (fs::temp_directory_path() / "tg-bad-assets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        tree_ = pattern;
        fs::copy(TG_ASSETS_DIR, tree_, fs::copy_options::recursive);
        for (const BadFile& bad : GetParam().files) {
            ASSERT_TRUE(fs::exists(tree_ / bad.path)) << bad.path << " is no longer in the asset tree";
            if (bad.damage == Damage::Missing)
                fs::remove(tree_ / bad.path);
            else
                garble(tree_ / bad.path);
        }
        FileUtils::instance().setDefaultRoot(tree_.string());
        SceneFileCache::instance().clear();
        TextureCache::instance().removeAllTextures();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::unique_ptr<SdlAudioPlayer> mixer = SdlAudioPlayer::open();
        ASSERT_TRUE(mixer) << "the dummy audio driver should always open";
        AudioPlayer::install(std::move(mixer));
        setLogSink([this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warning) lines_.push_back(line);
        });
    }
    void TearDown() override {
        setLogSink({});
        AudioPlayer::install(nullptr);
        SceneFileCache::instance().clear();
        TextureCache::instance().removeAllTextures();
        std::error_code ec;
        fs::remove_all(tree_, ec);
    }
    bool logged(const std::string& name) const {
        for (const std::string& line : lines_)
            if (line.find(name) != std::string::npos) return true;
        return false;
    }

    fs::path tree_;
    std::vector<std::string> lines_;
};

TEST_P(BadAssets, TheGameLogsTheFileAndPlaysOn) {
    enterMenu();
    h.stepSeconds(3); // the intro, its welcome line and the buttons settling
    for (const BadFile& bad : GetParam().files)
        EXPECT_TRUE(logged(fs::path(bad.path).filename().string()))
            << bad.path << " was not named in the log";

    tapAt(paths::play);
    h.stepSeconds(2);
    Scene* running = Director::instance().getRunningScene();
    ASSERT_NE(running, nullptr);
    ASSERT_FALSE(running->getChildren().empty());
    EXPECT_NE(dynamic_cast<GamePlaySceneSelection*>(running->getChildren().front()), nullptr)
        << "play did not lead to the map";
}

INSTANTIATE_TEST_SUITE_P(OneOfEachKind, BadAssets, ::testing::ValuesIn(kCases), CaseName());

} // namespace
