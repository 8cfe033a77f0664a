// The SDL back end, headless: frames read back pixel by pixel.
#include "tests/engine/PictureFiles.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>

using namespace tg;

namespace tg {
inline std::ostream& operator<<(std::ostream& os, const Color4B& c) {
    return os << "rgba(" << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ")";
}
} // namespace tg

namespace {

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

// Channels may differ by a rounding step or two between SDL's blitters.
bool near(Color4B a, Color4B b) {
    constexpr int kTolerance = 3;
    return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
           std::abs(a.b - b.b) <= kTolerance;
}

struct RenderTest : ::testing::Test {
    RenderTest() { TextureCache::instance().removeAllTextures(); }
    ~RenderTest() override {
        Director::instance().setRenderer(nullptr);
        TextureCache::instance().removeAllTextures();
    }

    void useOutput(int w, int ht) {
        renderer = SdlRenderer::createHeadless(w, ht);
        ASSERT_NE(renderer, nullptr);
        Director::instance().setRenderer(renderer.get());
    }
    // Runs scene and draws one frame.
    void show(Scene* scene) {
        h.run(scene);
    }
    // The output pixel at (x, y), counted from the top-left of the output.
    Color4B pixel(int x, int y) const {
        SDL_Surface* s = renderer->surface();
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        Uint32 value;
        std::memcpy(&value, row + x * 4, 4);
        Color4B c;
        SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // The pixel under a design point.
    Color4B at(float x, float y) const {
        const float sx = static_cast<float>(renderer->outputWidth()) / 960;
        const float sy = static_cast<float>(renderer->outputHeight()) / 640;
        return pixel(static_cast<int>(x * sx), static_cast<int>((640 - y) * sy));
    }

    Harness h;
    PictureFiles files;
    std::unique_ptr<SdlRenderer> renderer;
};

// A w × h picture whose left half is `left` and right half `right`.
void writeHalves(PictureFiles& files, const std::string& name, int w, int h, Color4B left, Color4B right) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color4B c = x < w / 2 ? left : right;
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    files.writeRgba(name, px.data(), w, h);
}

} // namespace

TEST_F(RenderTest, PicturesLandWhereTheirTransformOpacityAndColourSay) {
    useOutput(960, 640);
    files.write("white.png", 40, 40, kWhite);
    writeHalves(files, "halves.png", 80, 20, kRed, kGreen);
    Scene* scene = Scene::create();

    Sprite* placed = Sprite::create("halves.png"); // unrotated: red left, green right
    placed->setPosition(200, 500);
    Sprite* turned = Sprite::create("halves.png");
    turned->setPosition(500, 400);
    turned->setRotation(90); // clockwise: the left (red) half ends up on top
    Sprite* faded = Sprite::create("white.png");
    faded->setPosition(100, 100);
    faded->setOpacity(128);
    Sprite* tinted = Sprite::create("white.png");
    tinted->setPosition(300, 100);
    tinted->setColor({0, 0, 255});
    Node* parent = Node::create(); // colour and opacity cascade from parents
    parent->setColor({255, 0, 0});
    parent->setOpacity(128);
    Sprite* child = Sprite::create("white.png");
    child->setPosition(700, 100);
    parent->addChild(child);
    for (Node* n : {static_cast<Node*>(placed), static_cast<Node*>(turned), static_cast<Node*>(faded),
                    static_cast<Node*>(tinted), parent})
        scene->addChild(n);
    show(scene);

    struct Probe {
        const char* what;
        Vec2 point;
        Color4B expected;
    } probes[] = {
        {"placed, left half", {170, 500}, kRed},
        {"placed, right half", {230, 500}, kGreen},
        {"left of placed", {155, 500}, kBlack},
        {"above placed", {200, 515}, kBlack},
        {"turned, top", {500, 430}, kRed},
        {"turned, bottom", {500, 370}, kGreen},
        {"beside turned (was its width)", {530, 400}, kBlack},
        {"faded", {100, 100}, {128, 128, 128, 255}},
        {"tinted", {300, 100}, {0, 0, 255, 255}},
        {"cascaded colour and opacity", {700, 100}, {128, 0, 0, 255}},
        {"background", {900, 600}, kBlack},
    };
    for (const Probe& p : probes)
        EXPECT_PRED2(near, at(p.point.x, p.point.y), p.expected) << p.what;
}

TEST_F(RenderTest, DesignAreaStretchesToAnyOutputInXAndYIndependently) {
    useOutput(480, 480); // not 3:2: x scale 0.5, y scale 0.75
    files.write("white.png", 100, 100, kWhite);
    Scene* scene = Scene::create();
    Sprite* s = Sprite::create("white.png");
    s->setPosition(480, 320); // design centre; covers 430..530 × 270..370
    scene->addChild(s);
    Sprite* corner = Sprite::create("white.png");
    corner->setAnchorPoint({1, 1});
    corner->setPosition(960, 640); // the top-right corner of the design area
    corner->setColor({0, 255, 0});
    scene->addChild(corner);
    show(scene);
    // Output pixels: x = design x / 2, y from the top = (640 - design y) * 0.75.
    EXPECT_PRED2(near, pixel(240, 240), kWhite);
    EXPECT_PRED2(near, pixel(216, 204), kWhite);  // just inside the lower-left... upper-left corner
    EXPECT_PRED2(near, pixel(264, 276), kWhite);  // just inside the lower-right corner
    EXPECT_PRED2(near, pixel(212, 240), kBlack);  // left of 215
    EXPECT_PRED2(near, pixel(268, 240), kBlack);  // right of 265
    EXPECT_PRED2(near, pixel(240, 199), kBlack);  // above 202.5
    EXPECT_PRED2(near, pixel(240, 281), kBlack);  // below 277.5
    EXPECT_PRED2(near, pixel(479, 0), kGreen);    // the corner picture reaches the output's corner
    EXPECT_PRED2(near, pixel(432, 72), kGreen);   // and is 50 × 75 output pixels
    EXPECT_PRED2(near, pixel(425, 30), kBlack);
    EXPECT_PRED2(near, pixel(450, 79), kBlack);
}

TEST_F(RenderTest, LaterPicturesCoverEarlierOnesAndSameTextureRunsShareOneBatch) {
    useOutput(960, 640);
    files.write("a.png", 50, 50, kRed);
    files.write("b.png", 50, 50, kGreen);
    Scene* scene = Scene::create();
    auto add = [&](const char* file, float x, int z) {
        Sprite* s = Sprite::create(file);
        s->setPosition(x, 300);
        scene->addChild(s, z);
        return s;
    };
    add("a.png", 100, 0);
    add("a.png", 130, 0); // overlaps the first
    add("a.png", 300, 0);
    Sprite* green = add("b.png", 115, -1); // below both reds despite being added last
    show(scene);
    EXPECT_EQ(renderer->batchesLastFrame(), 2) << "green run, then one red run of three";
    EXPECT_PRED2(near, at(92, 300), kRed);
    EXPECT_PRED2(near, at(140, 300), kRed);

    green->setLocalZOrder(1); // on top now, after the red run: still two batches
    h.stepFrames(1);
    EXPECT_EQ(renderer->batchesLastFrame(), 2);
    EXPECT_PRED2(near, at(115, 300), kGreen);

    add("b.png", 200, 0)->setGlobalZOrder(-1); // drawn before everything: green, red, green
    h.stepFrames(1);
    EXPECT_EQ(renderer->batchesLastFrame(), 3);
}

TEST_F(RenderTest, FadeVeilDarkensTheScene) {
    useOutput(960, 640);
    files.write("white.png", 960, 640, kWhite);
    Scene* first = Scene::create();
    Sprite* bg = Sprite::create("white.png");
    bg->setPosition(480, 320);
    first->addChild(bg);
    show(first);
    EXPECT_PRED2(near, at(480, 320), kWhite);
    Scene* second = Scene::create();
    Director::instance().replaceScene(second);
    h.stepSeconds(Director::kTransitionDuration / 4); // halfway to black
    const Color4B mid = at(480, 320);
    EXPECT_GT(mid.r, 60);
    EXPECT_LT(mid.r, 195);
}

TEST_F(RenderTest, TexturesComeBackAfterTheRenderTargetIsLost) {
    useOutput(960, 640);
    files.write("a.png", 50, 50, kRed);
    Scene* scene = Scene::create();
    Sprite* s = Sprite::create("a.png");
    s->setPosition(100, 100);
    scene->addChild(s);
    show(scene);
    h.stepFrames(2);
    EXPECT_EQ(renderer->uploadCount(), 1) << "uploaded once, reused every frame";

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    for (Uint32 type : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        SDL_Event lost{};
        lost.type = type;
        SDL_PushEvent(&lost);
        h.stepFrames(1);
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    EXPECT_EQ(renderer->uploadCount(), 3);
    EXPECT_PRED2(near, at(100, 100), kRed);
}

TEST_F(RenderTest, TexturesAndRenderersMayDieInEitherOrder) {
    std::vector<std::uint8_t> px(16 * 16 * 4, 255);
    RefPtr<Texture> outlives(Texture::createWithRGBA(px.data(), 16, 16, "mem"));
    {
        auto r = SdlRenderer::createHeadless(64, 64);
        RefPtr<Texture> dies(Texture::createWithRGBA(px.data(), 16, 16, "mem"));
        r->beginFrame();
        Quad q;
        r->drawQuad(outlives.get(), q);
        r->drawQuad(dies.get(), q);
        r->endFrame();
        EXPECT_EQ(r->uploadCount(), 2);
    }
    // A new renderer (perhaps at the same address) uploads afresh.
    auto r = SdlRenderer::createHeadless(64, 64);
    r->beginFrame();
    r->drawQuad(outlives.get(), Quad{});
    r->endFrame();
    EXPECT_EQ(r->uploadCount(), 1);
}

TEST_F(RenderTest, AdditiveQuadsAddTheirColourAndFramesStartNormal) {
    useOutput(960, 640);
    std::vector<std::uint8_t> white(4 * 4 * 4, 255);
    RefPtr<Texture> t(Texture::createWithRGBA(white.data(), 4, 4, "mem"));
    auto square = [](Color4B c) {
        Quad q;
        const Vec2 corners[4] = {{0, 0}, {100, 0}, {0, 100}, {100, 100}};
        const Vec2 uv[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
        for (int i = 0; i < 4; ++i) q.v[i] = {corners[i], uv[i], c};
        return q;
    };
    renderer->beginFrame();
    renderer->drawQuad(nullptr, square({0, 200, 0, 255}));
    renderer->setBlendMode(BlendMode::Additive);
    renderer->drawQuad(t.get(), square({200, 0, 0, 255}));
    renderer->endFrame();
    EXPECT_PRED2(near, at(50, 50), (Color4B{200, 200, 0, 255}));

    renderer->beginFrame(); // normal again: the red covers the green
    renderer->drawQuad(nullptr, square({0, 200, 0, 255}));
    renderer->drawQuad(t.get(), square({200, 0, 0, 255}));
    renderer->endFrame();
    EXPECT_PRED2(near, at(50, 50), (Color4B{200, 0, 0, 255}));
}
