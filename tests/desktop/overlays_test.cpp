// What the desktop host draws over the game (the banner stand-in) and its link opener.
#include "platform/desktop/LinkOpener.h"
#include "platform/desktop/Overlays.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Png.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "tests/harness/Harness.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <thread>

namespace tg::desktop {
namespace {

namespace fs = std::filesystem;

class OverlaysTest : public ::testing::Test {
protected:
    void SetUp() override { FileUtils::instance().setDefaultRoot(TG_ASSETS_DIR); }
    void TearDown() override { FileUtils::instance().reset(); }

    Overlays overlays_;
};

// The banner's strip over a game frame, as a player sees it (written for a look when
// TG_OVERLAY_PICTURES names a folder).
TEST_F(OverlaysTest, DrawsOverTheFrame) {
    auto renderer = SdlRenderer::createHeadless(960, 640);
    ASSERT_TRUE(renderer);
    const auto pixelAt = [&](int x, int y) {
        const SDL_Surface* s = renderer->surface();
        return static_cast<const std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x] & 0xffffff;
    };
    const auto frame = [&](const char* name) {
        renderer->beginFrame();
        Quad ground;
        const Vec2 corners[4] = {{0, 0}, {960, 0}, {0, 640}, {960, 640}};
        for (int i = 0; i < 4; ++i)
            ground.v[i] = {corners[i], {0, 0}, Color4B{120, 200, 120, 255}};
        renderer->drawQuad(nullptr, ground);
        overlays_.draw(*renderer, {960, 640}, 640);
        renderer->endFrame();
        if (const char* folder = std::getenv("TG_OVERLAY_PICTURES")) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(renderer->surface(), SDL_PIXELFORMAT_RGBA32, 0);
            std::string error;
            writePng(std::string(folder) + "/" + name + ".png",
                     static_cast<const std::uint8_t*>(rgba->pixels), rgba->w, rgba->h, 1, error);
            SDL_FreeSurface(rgba);
        }
    };
    const std::uint32_t ground = 0x78c878;
    frame("none");
    EXPECT_EQ(pixelAt(480, 20), ground);
    overlays_.setBanner(64);
    frame("banner");
    EXPECT_NE(pixelAt(480, 30), ground) << "the strip at the top";
    EXPECT_EQ(pixelAt(480, 70), ground) << "below the strip the game";
}

// A stand-in xdg-open found first on PATH shows what SDL_OpenURL runs: the store's web address,
// as one argument, and nothing for a refused link. (The grown-ups' question before it is the
// game's: tests/game/grown_ups_test.cpp.)
TEST(LinkOpener, OpensTheStoresWebAddressAsOneArgument) {
    Harness h;
    FileUtils::instance().setDefaultRoot(TG_ASSETS_DIR);
    const std::string bin = h.writablePath() + "bin/";
    const std::string out = h.writablePath() + "args.txt";
    fs::create_directories(bin);
    std::ofstream(bin + "xdg-open") << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out << ".part'\nmv '"
                                    << out << ".part' '" << out << "'\n";
    chmod((bin + "xdg-open").c_str(), 0755);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin + ":" + oldPath).c_str(), 1);

    LinkOpener opener;
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(out)) << "refused: nothing opens";
    ASSERT_TRUE(opener.open("market://search?q=pub:Mopsalt"));
    for (int i = 0; i < 500 && !fs::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    setenv("PATH", oldPath.c_str(), 1);
    std::ifstream in(out);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              "1|https://play.google.com/store/search?q=pub:Mopsalt");
    FileUtils::instance().reset();
}

} // namespace
} // namespace tg::desktop
