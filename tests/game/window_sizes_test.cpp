// A level drawn at window sizes whose scale is no simple fraction of the design size: nothing
// behind the front pictures shows along the bottom and top rows (in the make-up level the dresser
// covers the girl's dress to the bottom edge).

#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "levels/makeup/GamePlayScenceMakeUp.h"
#include "tests/game/LevelTest.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace {

struct Rgb {
    int r, g, b;
};

Rgb pixelOf(SDL_Surface* s, int x, int y) {
    Uint32 value;
    std::memcpy(&value, static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, s->format, &r, &g, &b, &a);
    return {r, g, b};
}

int distance(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

} // namespace

TEST(WindowSizes, TheBottomAndTopRowsShowWhatTheRowsInsideShow) {
    const struct { int w, h; } sizes[] = {{1280, 800}, {1000, 700}, {960, 640}, {720, 480}, {480, 320}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
        tg::GameHarness h;
        tg::SettingsStore::instance().setBool(keys::Check1, true);
        auto renderer = tg::SdlRenderer::createHeadless(size.w, size.h);
        ASSERT_TRUE(renderer);
        tg::Director::instance().setRenderer(renderer.get());
        h.run(GamePlayScenceMakeUp::createScene());
        h.stepSeconds(3);
        SDL_Surface* s = renderer->surface();
        // A bottom or top pixel unlike the one next to it inside: a seam (the pictures' own
        // outlines leave a few).
        int bottom = 0, top = 0;
        for (int x = 0; x < size.w; ++x) {
            bottom += distance(pixelOf(s, x, size.h - 1), pixelOf(s, x, size.h - 2)) > 90;
            top += distance(pixelOf(s, x, 0), pixelOf(s, x, 1)) > 90;
        }
        EXPECT_LE(bottom, size.w / 100);
        EXPECT_LE(top, size.w / 100);
        tg::Director::instance().reset();
        tg::Director::instance().setRenderer(nullptr);
    }
}
