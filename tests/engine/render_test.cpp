// The SDL back end, headless: frames read back pixel by pixel.
#include "tests/engine/PictureFiles.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/WindowPresenter.h"
#include "engine/render/sdl/SurfaceBlend.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/scene/Scene.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace tg;

namespace {

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

// Channels may differ by a rounding step or two between SDL's blitters.
bool near(Color4B a, Color4B b) {
    // Alpha is not compared, so a match speaks for the three colour channels only. The 8-bit
    // channels are promoted to int before the subtraction, so a difference may go negative before
    // abs.
    constexpr int kTolerance = 3;
    return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
           std::abs(a.b - b.b) <= kTolerance;
}

// A fixture that draws through the Director and reads the result from the renderer's surface. The
// destructor body runs before the members go, so the Director has let go of the renderer by the
// time the unique_ptr destroys it; renderer is declared last and therefore goes before files and
// h.
struct RenderTest : ::testing::Test {
    // The cache is shared by the whole process and the tests reuse names for different pictures:
    // a.png is 50 × 50 in two tests with different texels. Clearing it keeps a picture of an
    // earlier test from being served.
    RenderTest() { TextureCache::instance().removeAllTextures(); }
    ~RenderTest() override {
        Director::instance().setRenderer(nullptr);
        TextureCache::instance().removeAllTextures();
    }

    // Call this before show(), pixel() or at(): the Director gets only a raw pointer, while the
    // fixture keeps the ownership and reads the pixels back through the same renderer.
    void useOutput(int w, int ht) {
        renderer = SdlRenderer::createHeadless(w, ht);
        ASSERT_NE(renderer, nullptr);
        Director::instance().setRenderer(renderer.get());
    }
    // Runs scene and draws one frame.
    void show(Scene* scene) { h.run(scene); }
    // The output pixel at (x, y), counted from the top-left of the output.
    Color4B pixel(int x, int y) const {
        SDL_Surface* s = renderer->surface();
        // Rows are stepped by pitch, which is in bytes and may be larger than four times the
        // width. There is no bounds check, so x and y must lie inside the output.
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        Uint32 value;
        // memcpy reads the four bytes without alignment or aliasing trouble. SDL_GetRGBA then
        // decodes them with the surface's own format, so the result does not depend on the channel
        // order in memory.
        std::memcpy(&value, row + x * 4, 4);
        Color4B c;
        SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // The pixel under a design point.
    Color4B at(float x, float y) const {
        // Scales from the 960 × 640 design area, whose y points up, to the output, whose rows
        // count down. On a 960 × 640 output the point (170, 500) reads pixel (170, 140). y must be
        // above 0, since y = 0 would give row 640, one past the last.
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
    // Four bytes per pixel, rows from the top without padding. The cast comes first so that the
    // whole product is computed as size_t.
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The division is integral, so with an odd width the middle column goes to the right
            // half.
            const Color4B c = x < w / 2 ? left : right;
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    files.writeRgba(name, px.data(), w, h);
}

} // namespace

// One frame holds every sprite, placed far enough apart that they don't overlap, and the probes
// then look at single design points. Points just outside a picture are probed too, so one drawn
// too large or without its rotation fails as well.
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
    // The child has no colour or opacity of its own. White times the parent's red, at 128 of 255
    // over black, should read (128, 0, 0).
    Sprite* child = Sprite::create("white.png");
    child->setPosition(700, 100);
    parent->addChild(child);
    // The casts give the braced list a single element type; with Sprite* and Node* mixed, the loop
    // would not compile.
    for (Node* n : {static_cast<Node*>(placed), static_cast<Node*>(turned), static_cast<Node*>(faded),
                    static_cast<Node*>(tinted), parent})
        scene->addChild(n);
    show(scene);

    // The points follow from the sizes. placed covers 160..240 × 490..510, so x = 155 and y = 515
    // fall just outside. turned is 20 wide and 80 high after its quarter turn, covering 490..510 ×
    // 360..440, so (530, 400) is black though the unrotated picture would have covered it.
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
    // With the anchor at its top-right corner the picture hangs left and down from its position
    // and covers 860..960 × 540..640, which is 430..480 × 0..75 in output pixels.
    corner->setAnchorPoint({1, 1});
    corner->setPosition(960, 640); // the top-right corner of the design area
    corner->setColor({0, 255, 0});
    scene->addChild(corner);
    show(scene);
    // Output pixels: x = design x / 2, y from the top = (640 - design y) * 0.75.
    EXPECT_PRED2(near, pixel(240, 240), kWhite);
    // The edges come from the formula above: x from 430 / 2 = 215 to 530 / 2 = 265, and y from
    // (640 - 370) * 0.75 = 202.5 to (640 - 270) * 0.75 = 277.5. The probes stay a pixel or more
    // away from them, so rounding at an edge can't decide the result.
    EXPECT_PRED2(near, pixel(216, 204), kWhite); // just inside the lower-left... upper-left corner
    EXPECT_PRED2(near, pixel(264, 276), kWhite); // just inside the lower-right corner
    EXPECT_PRED2(near, pixel(212, 240), kBlack); // left of 215
    EXPECT_PRED2(near, pixel(268, 240), kBlack); // right of 265
    EXPECT_PRED2(near, pixel(240, 199), kBlack); // above 202.5
    EXPECT_PRED2(near, pixel(240, 281), kBlack); // below 277.5
    EXPECT_PRED2(near, pixel(479, 0), kGreen);   // the corner picture reaches the output's corner
    EXPECT_PRED2(near, pixel(432, 72), kGreen);  // and is 50 × 75 output pixels
    // Just left of the corner picture's edge at 430; the next probe is just below its edge at 75.
    EXPECT_PRED2(near, pixel(425, 30), kBlack);
    EXPECT_PRED2(near, pixel(450, 79), kBlack);
}

// A view that keeps the picture's shape: one scale, centred between black bands, and a touch
// lands on the picture drawn under it.
TEST_F(RenderTest, AViewThatKeepsTheShapeLetterboxesThePictureWhereItsTouchesLand) {
    useOutput(480, 480); // 3:2 into a square: scale 0.5, bands of 80 pixels above and below
    View* view = View::create("thisGame");
    view->setFrameSize(480, 480);
    view->setDesignResolutionSize(960, 640, ResolutionPolicy::ShowAll);
    Director::instance().setView(view);
    files.write("white.png", 960, 640, kWhite);
    Scene* scene = Scene::create();
    Sprite* s = Sprite::create("white.png");
    s->setPosition(480, 320);
    scene->addChild(s);
    show(scene);
    EXPECT_PRED2(near, pixel(240, 40), kBlack) << "the band above";
    EXPECT_PRED2(near, pixel(240, 440), kBlack) << "the band below";
    EXPECT_PRED2(near, pixel(2, 82), kWhite) << "the picture's top-left corner";
    EXPECT_PRED2(near, pixel(477, 397), kWhite) << "its lower-right corner";
    const Vec2 touched = view->convertFrameToDesign(2, 82);
    EXPECT_NEAR(touched.x, 4, 1);
    EXPECT_NEAR(touched.y, 636, 1);
    Director::instance().setView(nullptr);
}

TEST_F(RenderTest, LaterPicturesCoverEarlierOnesAndSameTextureRunsShareOneBatch) {
    useOutput(960, 640);
    renderer->setSurfaceBlending(false); // the batches SDL draws, as a window's renderer does
    // Not quite flat: a flat picture is filled, not batched.
    writeHalves(files, "a.png", 50, 50, kRed, {253, 0, 0, 255});
    // The two halves differ by 2 in one channel, within near()'s tolerance of 3, so either half
    // still passes as the pure colour in the probes below.
    writeHalves(files, "b.png", 50, 50, kGreen, {0, 253, 0, 255});
    Scene* scene = Scene::create();
    // Returns the sprite so that its z order can be changed after it was added.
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
    // x = 92 lies in both the first red (75..125) and the green (90..140), so red here shows that
    // the green was drawn underneath.
    EXPECT_PRED2(near, at(92, 300), kRed);
    EXPECT_PRED2(near, at(140, 300), kRed);

    green->setLocalZOrder(1); // on top now, after the red run: still two batches
    // A new z order shows in the counters and pixels only once another frame has been drawn.
    h.stepFrames(1);
    EXPECT_EQ(renderer->batchesLastFrame(), 2);
    EXPECT_PRED2(near, at(115, 300), kGreen);

    // The new sprite shares its texture with the other green one, but the reds lie between them in
    // draw order, so the two can't join one batch.
    add("b.png", 200, 0)->setGlobalZOrder(-1); // drawn before everything: green, red, green
    h.stepFrames(1);
    EXPECT_EQ(renderer->batchesLastFrame(), 3);
}

TEST_F(RenderTest, DrawOrderDecidesWhichPictureShowsOverOneSpot) {
    useOutput(960, 640);
    files.write("white.png", 40, 40, kWhite);
    files.write("red.png", 40, 40, kRed);
    files.write("green.png", 40, 40, kGreen);
    // An opaque white parent; every child covers the parent exactly (its position is the parent's
    // centre in the parent's space).
    struct Child {
        const char* picture;
        int localZ;
        float globalZ;
    };
    // The table pins down one order: global z decides first, then local z, with negative children
    // before the parent and the rest after it, then the order of adding. A child does not take
    // over its parent's global z: with the parent at 1 and the child at 0, the parent is drawn
    // last and white shows.
    const struct {
        const char* what;
        std::vector<Child> children;
        float parentGlobalZ;
        Color4B shows;
    } cases[] = {
        {"a child below z 0 is under its parent", {{"red.png", -1, 0}}, 0, kWhite},
        {"a child at z 0 is over its parent", {{"red.png", 0, 0}}, 0, kRed},
        {"a child above z 0 is over its parent", {{"red.png", 1, 0}}, 0, kRed},
        {"children at -1, 0 and 1: the highest shows",
         {{"green.png", 1, 0}, {"red.png", 0, 0}, {"white.png", -1, 0}},
         0,
         kGreen},
        {"a lower global z is under, whatever the local z", {{"red.png", 5, -1}}, 0, kWhite},
        {"a higher global z is over, whatever the local z", {{"red.png", -5, 1}}, 0, kRed},
        {"a parent of higher global z covers its children", {{"red.png", 1, 0}}, 1, kWhite},
        {"among equals the later child is over", {{"red.png", 0, 0}, {"green.png", 0, 0}}, 0, kGreen},
        {"among equals the later child is over, either way round",
         {{"green.png", 0, 0}, {"red.png", 0, 0}},
         0,
         kRed},
    };
    // The scene is shown once, empty, and the cases then swap its children, so each needs only one
    // more frame.
    Scene* scene = Scene::create();
    show(scene);
    for (const auto& c : cases) {
        // Takes away the previous case's parent together with its children; left in place, they
        // would compete for the same spot.
        scene->removeAllChildren();
        Sprite* parent = Sprite::create("white.png");
        parent->setPosition(480, 320);
        parent->setGlobalZOrder(c.parentGlobalZ);
        scene->addChild(parent);
        for (const Child& child : c.children) {
            Sprite* s = Sprite::create(child.picture);
            // A child's position counts from the lower-left corner of its 40 × 40 parent, so (20,
            // 20) is the parent's centre and the child covers it exactly.
            s->setPosition(20, 20);
            s->setGlobalZOrder(child.globalZ);
            parent->addChild(s, child.localZ);
        }
        h.stepFrames(1);
        EXPECT_PRED2(near, at(480, 320), c.shows) << c.what;
    }
}

// White fills the design area, so the brightness read at its centre measures the veil directly.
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
    // The first half of the transition darkens the old scene, so after a quarter of it the veil is
    // about half opaque and white reads near 128. The bounds of 60 and 195 leave room for time
    // advancing in whole frames, yet rule out both no veil (255) and full black (0).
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
    // show() has drawn one frame and stepFrames two more, so a count of 1 means that the later
    // frames reused the upload.
    EXPECT_EQ(renderer->uploadCount(), 1) << "uploaded once, reused every frame";

    // SDL queues events only while its events subsystem runs, so it is started for the pushes
    // below and shut down again afterwards.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    for (Uint32 type : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        SDL_Event lost{};
        lost.type = type;
        SDL_PushEvent(&lost);
        // One frame for each event, so that each loss causes an upload of its own: 1 + 2 = 3 in
        // the check below. With both events queued before a single frame, the two losses could not
        // be told apart.
        h.stepFrames(1);
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    EXPECT_EQ(renderer->uploadCount(), 3);
    EXPECT_PRED2(near, at(100, 100), kRed);
}

// Both orders of destruction occur here: dies is declared after r and so is released before it,
// while outlives is still held when r is destroyed and is then drawn by another renderer.
TEST_F(RenderTest, TexturesAndRenderersMayDieInEitherOrder) {
    std::vector<std::uint8_t> px(16 * 16 * 4, 255);
    RefPtr<Texture> outlives(Texture::createWithRGBA(px.data(), 16, 16, "mem"));
    {
        auto r = SdlRenderer::createHeadless(64, 64);
        RefPtr<Texture> dies(Texture::createWithRGBA(px.data(), 16, 16, "mem"));
        r->beginFrame();
        // The quad keeps its default corners: only the uploads are counted, and no pixel is read.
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
    // A texture that still took its old upload for valid, for instance by comparing renderer
    // addresses, would give 0 here.
    EXPECT_EQ(r->uploadCount(), 1);
}

// Quads are drawn straight through the renderer without a scene, so beginFrame, the blend mode and
// endFrame are under the test's control.
TEST_F(RenderTest, AdditiveQuadsAddTheirColourAndFramesStartNormal) {
    useOutput(960, 640);
    std::vector<std::uint8_t> white(4 * 4 * 4, 255);
    RefPtr<Texture> t(Texture::createWithRGBA(white.data(), 4, 4, "mem"));
    auto square = [](Color4B c) {
        Quad q;
        // The corners go lower-left, lower-right, upper-left, upper-right with y up, while v
        // counts down from the picture's top; the lower corners therefore carry v = 1.
        const Vec2 corners[4] = {{0, 0}, {100, 0}, {0, 100}, {100, 100}};
        const Vec2 uv[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
        for (int i = 0; i < 4; ++i)
            q.v[i] = {corners[i], uv[i], c};
        return q;
    };
    renderer->beginFrame();
    // A null texture draws the vertex colour alone. This green is the base on which the red is
    // added: (0 + 200, 200 + 0, 0).
    renderer->drawQuad(nullptr, square({0, 200, 0, 255}));
    renderer->setBlendMode(BlendMode::Additive);
    renderer->drawQuad(t.get(), square({200, 0, 0, 255}));
    renderer->endFrame();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_PRED2(near, at(50, 50), (Color4B{200, 200, 0, 255}));

    renderer->beginFrame(); // normal again: the red covers the green
    // No blend mode is set in this frame. If Additive had carried over from the last one, the red
    // square would give (200, 200, 0) again.
    renderer->drawQuad(nullptr, square({0, 200, 0, 255}));
    renderer->drawQuad(t.get(), square({200, 0, 0, 255}));
    renderer->endFrame();
    EXPECT_PRED2(near, at(50, 50), (Color4B{200, 0, 0, 255}));
}

namespace {

// Output pixels of a small frame, for comparing two ways of drawing it.
std::vector<Color4B> framePixels(const SdlRenderer& r) {
    // Pixels are returned row by row from the top without the surface's padding, so the pixel at
    // (x, y) has index y * width + x; the comparisons below rely on that.
    SDL_Surface* s = r.surface();
    std::vector<Color4B> out;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint32 value;
            std::memcpy(&value, static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
            Color4B c;
            SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
            out.push_back(c);
        }
    return out;
}

RefPtr<Texture> pictureOf(int w, int h, auto texel) {
    // texel is called once for each texel with y counted from the top row, and its alpha is kept,
    // which decides whether the picture can hide what lies under it.
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color4B c = texel(x, y);
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return RefPtr<Texture>(Texture::createWithRGBA(px.data(), w, h, "mem"));
}

// Corners in design units (y up); uv (0, 0) at the picture's top-left.
Quad rectQuad(float x0, float y0, float x1, float y1, Color4B c, bool mirrorX = false, bool mirrorY = false) {
    // Mirroring swaps the two ends of an axis: with mirrorX the left corners get u = 1 and the
    // right ones u = 0, while the positions stay as they are.
    const float u0 = mirrorX ? 1 : 0, u1 = 1 - u0, vTop = mirrorY ? 1 : 0, vBottom = 1 - vTop;
    Quad q;
    // The helpers below depend on this corner order: skewed moves v[2] and v[3] as the upper pair,
    // and turned takes v[0] and v[3] as opposite corners.
    q.v[0] = {{x0, y0}, {u0, vBottom}, c};
    q.v[1] = {{x1, y0}, {u1, vBottom}, c};
    q.v[2] = {{x0, y1}, {u0, vTop}, c};
    q.v[3] = {{x1, y1}, {u1, vTop}, c};
    return q;
}

// rectQuad showing only the picture's texels from (u0, v0) to (u1, v1).
Quad uvQuad(float x0, float y0, float x1, float y1, Color4B c, float u0, float v0, float u1, float v1) {
    Quad q = rectQuad(x0, y0, x1, y1, c);
    // v0 is the upper edge of the cut-out and v1 the lower, so the lower corners v[0] and v[1]
    // take v1.
    q.v[0].uv = {u0, v1}, q.v[1].uv = {u1, v1}, q.v[2].uv = {u0, v0}, q.v[3].uv = {u1, v0};
    return q;
}

// The upper corners pushed sideways by dx: a parallelogram.
Quad skewed(Quad q, float dx) {
    q.v[2].position.x += dx, q.v[3].position.x += dx;
    return q;
}

Quad turned(Quad q, float degrees) {
    // The midpoint of a diagonal is the centre of any parallelogram. The turn is clockwise with y
    // up: at 90 degrees an offset of (1, 0) becomes (0, -1). The uvs stay with their corners, so
    // the picture turns along.
    const Vec2 centre = (q.v[0].position + q.v[3].position) * 0.5f;
    const float a = degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
    for (QuadVertex& v : q.v) {
        const Vec2 d = v.position - centre;
        v.position = centre + Vec2{c * d.x + s * d.y, -s * d.x + c * d.y};
    }
    return q;
}

} // namespace

// Each case draws over an opaque backdrop with the shortcuts on and off (every
// quad as blended triangles, nothing skipped); the two frames must match to a
// rounding step, and the counters show which way the quads went.
TEST(RenderShortcuts, DrawTheSamePixelsAsTrianglesAndSkipOnlyWhatIsHidden) {
    constexpr int kW = 160, kH = 120;
    Harness h;
    auto r = SdlRenderer::createHeadless(kW, kH);
    ASSERT_NE(r, nullptr);
    // With the design size equal to the output, one design unit is one pixel, so the fractions in
    // the table are true fractions of a pixel. y still points up.
    r->setDesignSize({kW, kH});
    const auto shade = [](int x, int y) {
        // The casts wrap modulo 256: at (31, 23) alpha is 279 + 69 = 348 and is stored as 92.
        // Neighbouring texels can therefore jump from nearly opaque to nearly clear.
        return Color4B{static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 8),
                       static_cast<std::uint8_t>(200 - x * y % 150),
                       static_cast<std::uint8_t>(x * 9 + y * 3)};
    };
    const RefPtr<Texture> picture = pictureOf(32, 24, shade); // every alpha from 0 to 255
    // The colours of picture with full alpha, so a pair of cases can differ in nothing but whether
    // the texture may hide what is beneath it.
    const RefPtr<Texture> solid = pictureOf(32, 24, [&](int x, int y) {
        Color4B c = shade(x, y);
        c.a = 255;
        return c;
    });
    // No modulo and no wrapping here: neighbours differ by at most 8 levels (green, from row to
    // row). A neighbouring texel picked by the squeezed case thus stays within its allowance of 9.
    const RefPtr<Texture> smoothSolid = pictureOf(32, 24, [](int x, int y) {
        return Color4B{static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 8),
                       static_cast<std::uint8_t>(100 + x * 3), 255};
    });
    const RefPtr<Texture> backdrop = pictureOf(kW, kH, [&](int x, int y) {
        // Each texel of shade becomes a 5 × 5 block, and 160 / 5 = 32 and 120 / 5 = 24 keep the
        // arguments in the range used for picture.
        Color4B c = shade(x / 5, y / 5);
        c.a = 255;
        return c;
    });
    // A single colour throughout, which lets an upright quad be filled as a rectangle. Alpha 200
    // keeps this one from hiding anything, while the opaque flatSolid below can.
    const RefPtr<Texture> flat = pictureOf(8, 8, [](int, int) { return Color4B{250, 200, 100, 200}; });
    const RefPtr<Texture> flatSolid = pictureOf(8, 8, [](int, int) { return Color4B{30, 60, 90, 255}; });
    constexpr Color4B kOpaque{255, 255, 255, 255}, kHalf{255, 255, 255, 128};
    constexpr Color4B kTint{200, 120, 255, 255}, kTintedHalf{90, 255, 160, 100};

    struct Draw {
        // Null stands for an untextured quad. The pointer doesn't own the texture; the RefPtrs
        // above keep it alive while the table is in use.
        const Texture* texture;
        Quad quad;
        bool additive = false;
    };
    struct Case {
        const char* what;
        std::vector<Draw> draws; // over the backdrop
        // fills and hidden are expected with the shortcuts on, whichever way the blending goes;
        // staged applies only to the pass through SDL alone. The backdrop counts as hidden too: an
        // opaque cover over the backdrop and one picture gives 2, while a cover one pixel short
        // gives 0, since the backdrop still shows at that edge.
        int fills, hidden, staged = 0;
        int levels = 3; // the blenders round apart by up to three levels a layer (SDL blends its
                        // own ARGB8888 with a rounding of its own)
    } cases[] = {
        {"plain", {{picture.get(), rectQuad(20, 30, 52, 54, kOpaque)}}, 0, 0},
        {"scaled, between pixels", {{picture.get(), rectQuad(10.3f, 20.6f, 95.1f, 87.4f, kOpaque)}}, 0, 0},
        {"mirrored", {{picture.get(), rectQuad(15.5f, 10, 90, 70.25f, kOpaque, true, true)}}, 0, 0},
        {"tinted", {{picture.get(), rectQuad(20, 30, 84, 78, kTint)}}, 0, 0},
        {"semi-transparent", {{picture.get(), rectQuad(20, 30, 84, 78, kTintedHalf)}}, 0, 0},
        {"additive", {{picture.get(), rectQuad(20, 30, 84, 78, kTint), true}}, 0, 0},
        // Shrunk ones: ours takes the nearest texel where SDL mixes two, and this picture changes
        // by up to nine levels from one texel to the next.
        {"shrunk", {{picture.get(), rectQuad(20, 30, 44, 48, kOpaque)}}, 0, 0, 0, 9},
        {"squeezed as for a banner, tinted",
         {{picture.get(), rectQuad(20, 30, 52, 51.6f, kTintedHalf)}},
         0,
         0,
         0,
         9},
        {"opaque picture, squeezed", {{smoothSolid.get(), rectQuad(20, 30, 52, 51.6f, kOpaque)}}, 0, 0, 0, 9},
        {"opaque picture, copied", {{solid.get(), rectQuad(40.5f, 20, 150, 100.7f, kTint)}}, 0, 0},
        {"opaque picture, turned", {{solid.get(), turned(rectQuad(40, 20, 120, 100, kOpaque), 30)}}, 0, 0, 1},
        {"opaque picture, half opacity", {{solid.get(), rectQuad(40, 20, 120, 100, kHalf)}}, 0, 0},
        {"untextured", {{nullptr, rectQuad(12.2f, 8.7f, 140.4f, 60.5f, kTintedHalf)}}, 1, 0},
        {"flat picture, stretched",
         {{flat.get(), rectQuad(-5.5f, 10.4f, 130.7f, 111.1f, kTintedHalf)}},
         1,
         0},
        {"flat picture, additive", {{flat.get(), rectQuad(0, 0, 100, 100, kHalf), true}}, 1, 0},
        {"veil over the whole output", {{flat.get(), rectQuad(0, 0, kW, kH, kHalf)}}, 1, 0},
        {"veil of another colour", {{flat.get(), rectQuad(0, 0, kW, kH, kTintedHalf)}}, 1, 0},
        {"untextured veil beyond the edges",
         {{nullptr, rectQuad(-3, -2, kW + 5, kH + 1, kTintedHalf)}},
         1,
         0},
        {"veil added", {{flat.get(), rectQuad(0, 0, kW, kH, kTint), true}}, 1, 0},
        {"unscaled, semi-transparent", {{picture.get(), rectQuad(60, 40, 92, 64, kTintedHalf)}}, 0, 0},
        {"unscaled, additive", {{picture.get(), rectQuad(60, 40, 92, 64, kTint), true}}, 0, 0},
        {"unscaled, between pixels",
         {{picture.get(), rectQuad(60.5f, 40.7f, 92.5f, 64.7f, kTintedHalf)}},
         0,
         0},
        {"unscaled, partly off the output", {{picture.get(), rectQuad(-10, 100, 22, 124, kTint)}}, 0, 0},
        {"unscaled, a uv sub-rectangle",
         {{picture.get(), uvQuad(30, 30, 46, 42, kTintedHalf, 0.25f, 0.25f, 0.75f, 0.75f)}},
         0,
         0},
        {"turned, small", {{picture.get(), turned(rectQuad(30, 20, 50, 36, kTintedHalf), 20)}}, 0, 0},
        {"turned", {{picture.get(), turned(rectQuad(30, 20, 110, 90, kTintedHalf), 20)}}, 0, 0, 1},
        {"turned, large", {{picture.get(), turned(rectQuad(10, 5, 150, 115, kOpaque), 25)}}, 0, 0, 1},
        {"turned, large, tinted",
         {{picture.get(), turned(rectQuad(10, 5, 150, 115, kTintedHalf), 25)}},
         0,
         0,
         1},
        {"turned, large, beyond the edges",
         {{picture.get(), turned(rectQuad(-40, -30, 170, 150, kTint), 150)}},
         0,
         0,
         1},
        {"turned, large, additive",
         {{picture.get(), turned(rectQuad(10, 5, 150, 115, kTint), 300), true}},
         0,
         0,
         1},
        {"turned, large, twice",
         {{picture.get(), turned(rectQuad(10, 5, 150, 115, kTintedHalf), 25)},
          {picture.get(), turned(rectQuad(0, 0, 130, 100, kTint), 40)}},
         0,
         0,
         2,
         4},
        {"turned a little", {{picture.get(), turned(rectQuad(30, 20, 110, 90, kTint), 7)}}, 0, 0, 1},
        {"turned a quarter", {{picture.get(), turned(rectQuad(30, 20, 110, 90, kTintedHalf), 90)}}, 0, 0, 1},
        {"turned 135, additive",
         {{picture.get(), turned(rectQuad(30, 20, 110, 90, kTintedHalf), 135), true}},
         0,
         0,
         1},
        {"turned 200, mirrored",
         {{picture.get(), turned(rectQuad(30, 20, 110, 90, kTint, true), 200)}},
         0,
         0,
         1},
        {"skewed", {{picture.get(), skewed(rectQuad(30, 20, 110, 90, kTintedHalf), 25)}}, 0, 0, 1},
        {"flat picture, turned", {{flat.get(), turned(rectQuad(30, 20, 110, 90, kOpaque), 45)}}, 0, 0, 1},
        {"colour per corner",
         {{flat.get(),
           [&] {
               // One corner of another colour rules out a plain fill although the texture is flat,
               // so this case expects 0 fills.
               Quad q = rectQuad(10, 10, 90, 90, kOpaque);
               q.v[3].color = {0, 0, 255, 60};
               return q;
           }()}},
         0,
         0},
        {"hidden by a flat cover",
         {{flatSolid.get(), rectQuad(0, 0, kW, kH, kOpaque)},
          {picture.get(), rectQuad(20, 30, 52, 54, kOpaque)}},
         1,
         1},
        {"hidden by an opaque picture beyond the edges",
         {{picture.get(), rectQuad(20, 30, 52, 54, kOpaque)},
          {solid.get(), rectQuad(-10, -3, kW + 4, kH + 0.5f, kTint)}},
         0,
         2},
        {"cover one pixel short on the left", {{solid.get(), rectQuad(1, 0, kW, kH, kOpaque)}}, 0, 0},
        {"cover one pixel short on the right", {{solid.get(), rectQuad(0, 0, kW - 1, kH, kOpaque)}}, 0, 0},
        {"cover one pixel short at the top", {{solid.get(), rectQuad(0, 0, kW, kH - 1, kOpaque)}}, 0, 0},
        {"cover one pixel short at the bottom", {{solid.get(), rectQuad(0, 1, kW, kH, kOpaque)}}, 0, 0},
        {"cover of a picture with clear texels", {{picture.get(), rectQuad(0, 0, kW, kH, kOpaque)}}, 0, 0},
        {"cover at opacity 254", {{solid.get(), rectQuad(0, 0, kW, kH, {255, 255, 255, 254})}}, 0, 0},
        {"cover added", {{flatSolid.get(), rectQuad(0, 0, kW, kH, kOpaque), true}}, 1, 0},
        {"cover turned",
         {{solid.get(), turned(rectQuad(-200, -200, kW + 200, kH + 200, kOpaque), 10)}},
         0,
         0,
         1},
    };
    // Channel by channel within `levels`.
    const auto close = [](Color4B a, Color4B b, int levels) {
        return std::abs(a.r - b.r) <= levels && std::abs(a.g - b.g) <= levels &&
               std::abs(a.b - b.b) <= levels;
    };
    for (const Case& c : cases) {
        // The reference, the shortcuts through SDL alone, and our own blending on the surface.
        std::vector<Color4B> frames[3];
        int own = 0;
        for (int pass : {0, 1, 2}) {
            // The renderer is shared by all cases and passes, so both switches are set before each
            // frame rather than left as the last one had them.
            r->setShortcuts(pass > 0);
            r->setSurfaceBlending(pass == 2);
            r->beginFrame();
            // The opaque backdrop covers the whole output, so each pass blends over the same
            // pixels. It relies on beginFrame having put the blend mode back to Normal after an
            // additive case.
            r->drawQuad(backdrop.get(), rectQuad(0, 0, kW, kH, kOpaque));
            for (const Draw& d : c.draws) {
                // The mode stays set from one quad to the next, so it is chosen again for each
                // draw.
                r->setBlendMode(d.additive ? BlendMode::Additive : BlendMode::Normal);
                r->drawQuad(d.texture, d.quad);
            }
            r->endFrame();
            frames[pass] = framePixels(*r);
            // The reference must not use any shortcut itself; otherwise the comparison below would
            // set a shortcut against itself and prove nothing.
            if (pass == 0) {
                EXPECT_EQ(
                    r->fillsLastFrame() + r->hiddenLastFrame() + r->stagedLastFrame() + r->ownLastFrame(), 0)
                    << c.what;
            } else {
                EXPECT_EQ(r->fillsLastFrame(), c.fills) << c.what << ", pass " << pass;
                EXPECT_EQ(r->hiddenLastFrame(), c.hidden) << c.what << ", pass " << pass;
            }
            if (pass == 1) {
                EXPECT_EQ(r->stagedLastFrame(), c.staged) << c.what;
                EXPECT_EQ(r->ownLastFrame(), 0) << c.what;
            }
            if (pass == 2) {
                EXPECT_EQ(r->stagedLastFrame(), 0) << c.what;
                // Only the surface-blending pass has a count to keep; it is checked after the loop
                // against the number of staged and filled quads.
                own = r->ownLastFrame();
            }
        }
        // Turned, or scaled: ours picks the nearest texel where SDL filters a stretched copy.
        bool turnedQuad = false, perCorner = false;
        for (const Draw& d : c.draws) {
            const Quad& q = d.quad;
            // A quad is unscaled when its size equals the texels its uvs span. The uv
            // sub-rectangle case is 16 wide with a span of 0.5 * 32 = 16, so it is not scaled; a
            // quad 64 wide showing all 32 texels is. The 0.01 absorbs float error, as in 64.7 -
            // 40.7. The v difference is taken the other way round because v counts down.
            const bool scaled = d.texture && !d.texture->isPlaceholder() &&
                                (std::abs((q.v[1].position.x - q.v[0].position.x) -
                                          (q.v[1].uv.x - q.v[0].uv.x) * d.texture->getPixelsWide()) > 0.01f ||
                                 std::abs((q.v[2].position.y - q.v[0].position.y) -
                                          (q.v[0].uv.y - q.v[2].uv.y) * d.texture->getPixelsHigh()) > 0.01f);
            // A lower edge that is not level means the quad was turned. Scaled quads join this
            // group because they need the same looser comparison; the skewed one, whose lower edge
            // is level, gets here by its scale.
            turnedQuad = turnedQuad || q.v[0].position.y != q.v[1].position.y || scaled;
            // Comparing v[3] with v[0] is enough for this table, where v[3] is the corner that
            // gets its own colour. A new case that recolours another corner would need a wider
            // test.
            perCorner = perCorner || !(q.v[3].color == q.v[0].color);
        }
        // Ours: every turned picture that went through the scratch target, and every fill.
        EXPECT_GE(own, c.staged + c.fills) << c.what;
        if (perCorner) {
            // The count covers the whole frame, so the backdrop too must have been drawn the other
            // way when a quad has colours per corner.
            EXPECT_EQ(own, 0) << c.what;
        }
        int differing = 0;
        // Each bool adds 0 or 1, so this counts pixels. Through SDL alone none may differ, turned
        // or not.
        for (std::size_t i = 0; i < frames[0].size(); ++i)
            differing += !close(frames[0][i], frames[1][i], c.levels);
        EXPECT_EQ(differing, 0) << c.what;
        // Ours: unrotated quads match to a rounding step. A turned one's edges and texel
        // boundaries may lie a pixel apart (each rasteriser rounds its own way): over a flat
        // backdrop each pixel must match the reference at its place or next to it, or show the
        // backdrop (an edge pixel left out).
        int notInPlace = 0;
        for (std::size_t i = 0; i < frames[0].size(); ++i)
            notInPlace += !close(frames[0][i], frames[2][i], c.levels);
        // For turned or scaled quads up to 160 * 120 / 8 = 2400 of the 19200 pixels may be off,
        // which is a coarse limit; the neighbour search below is the finer check for them. Other
        // quads may not have a single one.
        EXPECT_LE(notInPlace, turnedQuad ? kW * kH / 8 : 0) << c.what;
        if (!turnedQuad) continue;
        std::vector<Color4B> flatFrames[2];
        // Surface blending stays on in both passes, so the shortcut switch is the only difference:
        // index 0 is the reference and index 1 the frame under test.
        for (int pass : {0, 1}) {
            r->setShortcuts(pass == 1);
            r->setSurfaceBlending(true);
            r->beginFrame();
            // Over a single colour a pixel's place in the backdrop doesn't matter, so a mismatch
            // can come only from the quads of the case.
            r->drawQuad(flatSolid.get(), rectQuad(0, 0, kW, kH, kOpaque));
            for (const Draw& d : c.draws) {
                r->setBlendMode(d.additive ? BlendMode::Additive : BlendMode::Normal);
                r->drawQuad(d.texture, d.quad);
            }
            r->endFrame();
            flatFrames[pass] = framePixels(*r);
        }
        // Must be kept equal to the colour of flatSolid; otherwise edge pixels that show the
        // backdrop would count as unmatched.
        constexpr Color4B flatBackdrop{30, 60, 90, 255}; // flatSolid's
        int unmatched = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const Color4B mine = flatFrames[1][static_cast<std::size_t>(y * kW + x)];
                // The search starts from the backdrop test and ends at the first match, because
                // both loops check nearby. The allowance is two levels wider than in the
                // comparison in place: 3 + 2 = 5 for most cases, 11 for the shrunk ones.
                bool nearby = close(flatBackdrop, mine, c.levels + 2);
                for (int dy = -1; dy <= 1 && !nearby; ++dy)
                    for (int dx = -1; dx <= 1 && !nearby; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        nearby =
                            nx >= 0 && ny >= 0 && nx < kW && ny < kH &&
                            close(flatFrames[0][static_cast<std::size_t>(ny * kW + nx)], mine, c.levels + 2);
                    }
                unmatched += !nearby;
            }
        // A few where the two part by more than a pixel (at the output's edge, or stacked).
        EXPECT_LE(unmatched, 8) << c.what;
    }
}

// A turned row's texel coordinates are 32-bit fixed point: a mapping that reaches 16,000 texels
// or more from the first texel is not drawn (and the renderer hands it to SDL) rather than drawn
// from overflowed coordinates.
TEST(SurfaceBlend, TurnedPicturesBeyondTheFixedPointRangeAreLeftToTheCaller) {
    std::vector<std::uint32_t> pixels(64 * 64, 0xFF102030u);
    const surfaceblend::Target target{pixels.data(), 64 * 4, 64, 64};
    const std::vector<std::uint32_t> before = pixels;
    struct Case {
        const char* what;
        int width;
        float uEnd;
        bool drawn;
    } cases[] = {
        {"an ordinary picture", 256, 1, true},
        {"40,000 texels across", 40000, 1, false},
        {"coordinates far beyond the picture", 256, 100, false},
    };
    for (const Case& c : cases) {
        pixels = before;
        const std::vector<std::uint8_t> rgba(static_cast<std::size_t>(c.width) * 2 * 4, 200);
        const surfaceblend::Picture picture{rgba.data(), c.width, 2};
        const bool drawn = surfaceblend::parallelogram(target, picture, {4, 10, 0, 0}, {50, 20, c.uEnd, 0},
                                                       {-4, 50, 0, 1}, {255, 255, 255, 255}, false);
        EXPECT_EQ(drawn, c.drawn) << c.what;
        EXPECT_EQ(pixels != before, c.drawn) << c.what;
    }
}

// Without painting every frame, a frame's quads are taken (their pictures uploaded) and its pixels
// left unpainted, but a frame kept for a capture is painted whole, from its own quads alone.
TEST(RenderUnpainted, OnlyAKeptFrameIsPaintedAndItIsPaintedWhole) {
    Harness h;
    auto r = SdlRenderer::createHeadless(32, 32);
    ASSERT_NE(r, nullptr);
    r->setDesignSize({32, 32});
    r->setPaintsEveryFrame(false);
    const RefPtr<Texture> red = pictureOf(4, 4, [](int, int) { return kRed; });
    const RefPtr<Texture> green = pictureOf(4, 4, [](int, int) { return kGreen; });
    const auto frame = [&](const Texture* picture, bool keep) {
        if (keep) r->keepNextFrame();
        r->beginFrame();
        r->drawQuad(picture, rectQuad(0, 0, 16, 32, kWhite)); // the left half
        r->endFrame();
    };
    const std::vector<Color4B> blank = framePixels(*r);
    frame(red.get(), false);
    EXPECT_EQ(r->uploadCount(), 1);
    EXPECT_TRUE(framePixels(*r) == blank);
    Image kept;
    EXPECT_FALSE(r->takeKeptFrame(kept));
    frame(green.get(), true);
    ASSERT_TRUE(r->takeKeptFrame(kept));
    const auto keptAt = [&](int x, int y) {
        const std::uint8_t* p = &kept.rgba[(static_cast<std::size_t>(y) * 32 + x) * 4];
        return Color4B{p[0], p[1], p[2], p[3]};
    };
    EXPECT_PRED2(near, keptAt(4, 16), kGreen);
    EXPECT_PRED2(near, keptAt(28, 16), kBlack); // cleared, not the unpainted frame before
    frame(red.get(), false);
    EXPECT_PRED2(near, framePixels(*r)[16 * 32 + 4], kGreen); // the last painted frame stays
}

// A level's layer squeezed for the banner, drawn without a GPU: every pixel row shows the texel
// row under its centre, and only the rows whose centres the picture covers are drawn, wherever
// between pixels its edges fall.
TEST(RenderSqueeze, EachPixelRowShowsTheTexelRowUnderItsCentre) {
    constexpr int kW = 16, kH = 60, kRows = 40;
    Harness h;
    auto r = SdlRenderer::createHeadless(kW, kH);
    ASSERT_NE(r, nullptr);
    r->setDesignSize({kW, kH});
    const auto rowColour = [](int row) {
        return Color4B{static_cast<std::uint8_t>(row * 6), static_cast<std::uint8_t>(255 - row * 6),
                       static_cast<std::uint8_t>(row % 2 ? 200 : 40), 255};
    };
    const RefPtr<Texture> rows = pictureOf(4, kRows, [&](int, int y) { return rowColour(y); });
    const struct {
        float bottom, top; // design units, y up
    } cases[] = {
        {10, 40}, {10, 49.5f}, {10.6f, 40.6f}, {10.3f, 45.9f}, {0.5f, 39.2f}, {20.5f, 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.bottom) + " to " + std::to_string(c.top));
        r->beginFrame();
        r->drawQuad(rows.get(), rectQuad(6, c.bottom, 10, c.top, kWhite));
        r->endFrame();
        ASSERT_EQ(r->ownLastFrame(), 1) << "drawn by the software path's squeezed copy";
        const std::vector<Color4B> frame = framePixels(*r);
        // Output rows count from the top.
        const float first = kH - c.top, last = kH - c.bottom;
        for (int y = 0; y < kH; ++y) {
            const float centre = static_cast<float>(y) + 0.5f;
            const bool covered = centre >= first && centre < last;
            const Color4B expected =
                covered ? rowColour(
                              static_cast<int>(std::floor((double{centre} - first) * kRows / (last - first))))
                        : kBlack;
            EXPECT_EQ(frame[static_cast<std::size_t>(y * kW + 7)], expected) << "row " << y;
        }
    }
}

// Frames reach a window surface by rows where its layout allows, with red and blue swapped where
// it holds them the other way round (a browser's canvas); another size or layout is left to SDL.
TEST(RenderPresenting, FrameRowsReachWindowSurfacesOfEachLayoutInTheirOwnColours) {
    // Wide enough for the row kernel's vector lanes and a tail after them.
    constexpr int kW = 37;
    const struct {
        Uint32 format;
        int width;
        bool copied;
    } cases[] = {
        {SDL_PIXELFORMAT_XRGB8888, kW, true},      {SDL_PIXELFORMAT_ARGB8888, kW, true},
        {SDL_PIXELFORMAT_XBGR8888, kW, true},      {SDL_PIXELFORMAT_ABGR8888, kW, true},
        {SDL_PIXELFORMAT_RGBA8888, kW, false},     {SDL_PIXELFORMAT_RGB565, kW, false},
        {SDL_PIXELFORMAT_XRGB8888, kW - 1, false},
    };
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kW, 3, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(frame, nullptr);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < kW; ++x)
            static_cast<Uint32*>(frame->pixels)[y * frame->pitch / 4 + x] =
                SDL_MapRGBA(frame->format, static_cast<Uint8>(10 + x), static_cast<Uint8>(100 + y), 200, 255);
    for (const auto& c : cases) {
        SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, c.width, 3, 32, c.format);
        ASSERT_NE(window, nullptr);
        SDL_FillRect(window, nullptr, 0);
        EXPECT_EQ(copyFrameRows(frame, window), c.copied) << SDL_GetPixelFormatName(c.format);
        if (c.copied)
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < kW; ++x) {
                    Uint8 r, g, b;
                    SDL_GetRGB(static_cast<const Uint32*>(window->pixels)[y * window->pitch / 4 + x],
                               window->format, &r, &g, &b);
                    EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({10 + x, 100 + y, 200}))
                        << SDL_GetPixelFormatName(c.format) << " at " << x << "," << y;
                }
        SDL_FreeSurface(window);
    }
    SDL_FreeSurface(frame);
}

// The presenting form in a window of SDL's dummy video driver, whose window surface stays in
// memory: each frame lands there, in the background as on X11, and a resized window is drawn at
// its new size.
TEST(RenderPresenting, FramesReachTheWindowAtItsSizeAfterAResize) {
    Harness h;
    // SDL picks its video driver when the video subsystem starts, so the hint has to come before
    // SDL_InitSubSystem.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("presenting", 0, 0, 96, 64, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    const RefPtr<Texture> red = pictureOf(8, 8, [](int, int) { return kRed; });
    // Takes fractions of the window's size, so the same probe works before and after a resize. The
    // surface is fetched on each call because SDL invalidates the old one when the window is
    // resized.
    const auto windowPixel = [&](float fx, float fy) {
        SDL_Surface* s = SDL_GetWindowSurface(window);
        Uint32 value;
        std::memcpy(&value,
                    static_cast<const std::uint8_t*>(s->pixels) + static_cast<int>(fy * s->h) * s->pitch +
                        static_cast<int>(fx * s->w) * 4,
                    4);
        Color4B c;
        SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    };
    {
        auto r = SdlRenderer::createPresenting(window, true);
        ASSERT_NE(r, nullptr);
        // The design size stays at 96 × 64 whatever the window does, so the 48-unit quad covers
        // the left half at either size: 48 pixels at first, 75 after the resize.
        r->setDesignSize({96, 64});
        const auto frame = [&] {
            r->beginFrame();
            r->drawQuad(red.get(), rectQuad(0, 0, 48, 64, kWhite)); // the left half
            r->endFrame();
        };
        frame();
        EXPECT_EQ(r->outputWidth(), 96);
        SDL_SetWindowSize(window, 150, 100);
        // Lets SDL process the resize before the next frame. The renderer's output size is checked
        // only after that frame has been drawn.
        SDL_PumpEvents();
        frame();
        EXPECT_EQ(r->outputWidth(), 150);
        EXPECT_EQ(r->outputHeight(), 100);
        EXPECT_EQ(r->uploadCount(), 2) << "a new surface takes a new renderer and new uploads";
    } // the last update is waited for
    // The pixels are read only after the renderer is gone, when no update can still be writing to
    // them. The probes fall at x = 37 and x = 112 of 150, on either side of the red's edge at 75.
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->w, 150);
    EXPECT_PRED2(near, windowPixel(0.25f, 0.5f), kRed);
    EXPECT_PRED2(near, windowPixel(0.75f, 0.5f), kBlack);
    // The surface belongs to the window, so this has to follow the last windowPixel call, and the
    // renderer drawing into the window has already been destroyed.
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A picture over the whole design area covers every output pixel at any window size: none of
// the picture behind shows through along an edge.
TEST_F(RenderTest, AWholeScreenPictureCoversEveryEdgePixelAtAnySize) {
    files.write("front.png", 960, 640, kRed);
    files.write("behind.png", 960, 640, kGreen);
    const struct {
        int w, h;
    } sizes[] = {{1280, 800}, {1000, 700}, {960, 640}, {720, 480}, {480, 320}, {1366, 768}, {1920, 1080}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
        useOutput(size.w, size.h);
        Scene* scene = Scene::create();
        for (const char* name : {"behind.png", "front.png"}) {
            Sprite* s = Sprite::create(name);
            s->setPosition(480, 320);
            scene->addChild(s);
        }
        show(scene);
        // The pixels of each edge the front picture misses.
        int top = 0, bottom = 0, left = 0, right = 0;
        for (int x = 0; x < size.w; ++x) {
            top += !near(pixel(x, 0), kRed);
            bottom += !near(pixel(x, size.h - 1), kRed);
        }
        for (int y = 0; y < size.h; ++y) {
            left += !near(pixel(0, y), kRed);
            right += !near(pixel(size.w - 1, y), kRed);
        }
        EXPECT_EQ(top + bottom + left + right, 0)
            << "top " << top << ", bottom " << bottom << ", left " << left << ", right " << right;
        Director::instance().reset();
    }
}
