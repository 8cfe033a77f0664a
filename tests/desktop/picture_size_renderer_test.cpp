/*
 * Checks a renderer that stands in front of another one and measures how large each picture is
 * drawn. The tests send quads of known size and uv box through it, between beginFrame and
 * endFrame, into an inner renderer that only counts. They then read the measurements from
 * pictures() or writeTable() and the counts from the inner renderer, so both the measuring and the
 * forwarding are checked.
 */
#include "platform/desktop/PictureSizeRenderer.h"

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

namespace tg::desktop {
namespace {

// Counts what reaches the wrapped renderer.
struct CountingRenderer : Renderer {
    int begins = 0, quads = 0, ends = 0, keeps = 0;
    BlendMode mode = BlendMode::Normal;
    void beginFrame() override { ++begins; }
    void drawQuad(const Texture*, const Quad&) override { ++quads; }
    void endFrame() override { ++ends; }
    // Keeps the mode itself, so that a test sees the argument arrive and not just the call.
    void setBlendMode(BlendMode m) override { mode = m; }
    void keepNextFrame() override { ++keeps; }
    // The 1 × 1 size is a mark: finding it in the caller's image proves that the inner renderer
    // filled it.
    bool takeKeptFrame(Image& out) override {
        out.width = out.height = 1;
        return true;
    }
};

// The test's pictures are held by RefPtr; what the factories auto-released goes with the test.
struct PictureSizes : ::testing::Test {
    void TearDown() override { AutoreleasePool::instance().drain(); }
};

// An opaque white picture. The path matters: it is what the measurements are grouped by, so two
// textures made with one path count as one picture.
RefPtr<Texture> picture(int w, int h, const char* path) {
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4, 255);
    return RefPtr<Texture>(Texture::createWithRGBA(pixels.data(), w, h, path));
}

// A quad at (x, y), w × h design units, turned by degrees about its lower-left corner, showing the
// picture's uv box u0..u1 × v0..v1 (flipped when u0 > u1).
Quad quadOf(float x, float y, float w, float h, float degrees = 0, float u0 = 0, float u1 = 1, float v0 = 0,
            float v1 = 1) {
    const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    // Turns the offset about (x, y) and then moves it there. With 90 degrees and w = 100, the
    // corner (100, 0) lands at (x, y + 100).
    const auto at = [&](float dx, float dy) { return Vec2{x + dx * c - dy * s, y + dx * s + dy * c}; };
    Quad q;
    // Corners go lower-left, lower-right, upper-left, upper-right. The lower edge takes v1 and the
    // upper edge v0, because v runs down the picture while y runs up.
    q.v[0] = {at(0, 0), {u0, v1}, {255, 255, 255, 255}};
    q.v[1] = {at(w, 0), {u1, v1}, {255, 255, 255, 255}};
    q.v[2] = {at(0, h), {u0, v0}, {255, 255, 255, 255}};
    q.v[3] = {at(w, h), {u1, v0}, {255, 255, 255, 255}};
    return q;
}

TEST_F(PictureSizes, LargestShowingOfTheWholePicture) {
    struct Case {
        const char* what;
        std::vector<Quad> quads;
        // The size the whole 200 × 100 picture would have at the drawn scale, and its pixels
        // beyond that size: at half size 20000 - 5000 = 15000.
        double wide, high, wasted;
    };
    // A quad showing part of a picture is scaled up to the whole: 50 units for u 0 to 0.5 make 100
    // wide, and 50 units for v 0 to 1 make 50 high. Turning and flipping change nothing, the
    // largest showing counts, and an enlarged picture wastes 0, not less.
    const std::vector<Case> cases = {
        {"at its size", {quadOf(10, 10, 200, 100)}, 200, 100, 0},
        {"at half size", {quadOf(10, 10, 100, 50)}, 100, 50, 200 * 100 - 100 * 50},
        {"half size, turned and flipped",
         {quadOf(300, 20, 100, 50, 90, 1, 0)},
         100,
         50,
         200 * 100 - 100 * 50},
        {"left half of it, at half scale", {quadOf(0, 0, 50, 50, 0, 0, 0.5f)}, 100, 50, 200 * 100 - 100 * 50},
        {"small, then large", {quadOf(0, 0, 20, 10), quadOf(0, 0, 400, 100)}, 400, 100, 0},
        {"squeezed in one direction", {quadOf(0, 0, 200, 25)}, 200, 25, 200 * 75},
    };
    for (const Case& c : cases) {
        CountingRenderer inner;
        PictureSizeRenderer measuring(&inner);
        const RefPtr<Texture> t = picture(200, 100, "pics/a.png");
        measuring.beginFrame();
        for (const Quad& q : c.quads)
            measuring.drawQuad(t.get(), q);
        measuring.drawQuad(nullptr, quadOf(0, 0, 960, 640)); // a filled quad is no picture
        measuring.endFrame();
        // The filled quad is passed on like the others, hence the + 1, yet it adds no entry to
        // pictures().
        EXPECT_EQ(inner.quads, static_cast<int>(c.quads.size()) + 1) << c.what;
        const auto pictures = measuring.pictures();
        ASSERT_EQ(pictures.size(), 1u) << c.what;
        EXPECT_NEAR(pictures[0].shownWide, c.wide, 0.01) << c.what;
        EXPECT_NEAR(pictures[0].shownHigh, c.high, 0.01) << c.what;
        EXPECT_NEAR(pictures[0].wastedPixels(), c.wasted, 0.5) << c.what;
    }
}

TEST_F(PictureSizes, ForwardsEveryCallAndSortsTheTableByWaste) {
    CountingRenderer inner;
    PictureSizeRenderer measuring(&inner);
    const RefPtr<Texture> full = picture(64, 64, "root/pics/full.png"),
                          half = picture(64, 64, "root/pics/half.png"),
                          again = picture(64, 64, "root/pics/half.png");
    measuring.beginFrame();
    measuring.setBlendMode(BlendMode::Additive);
    measuring.drawQuad(full.get(), quadOf(0, 0, 64, 64));
    measuring.drawQuad(half.get(), quadOf(0, 0, 32, 32));
    measuring.drawQuad(again.get(), quadOf(0, 0, 16, 16)); // the same file loaded twice
    measuring.keepNextFrame();
    measuring.endFrame();
    Image kept;
    EXPECT_TRUE(measuring.takeKeptFrame(kept));
    EXPECT_EQ(inner.begins, 1);
    EXPECT_EQ(inner.ends, 1);
    EXPECT_EQ(inner.keeps, 1);
    EXPECT_EQ(inner.mode, BlendMode::Additive);
    EXPECT_EQ(kept.width, 1);

    const auto pictures = measuring.pictures();
    // Three textures but two paths: both loads of half.png share an entry with two quads, and its
    // size is that of the larger one, 32.
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].path, "root/pics/half.png");
    EXPECT_EQ(pictures[0].quads, 2u);
    EXPECT_NEAR(pictures[0].shownWide, 32, 0.01);
    std::ostringstream table;
    measuring.writeTable(table, "root");
    const std::string text = table.str();
    // Most waste comes first: half.png wastes 64 × 64 - 32 × 32 = 3072 pixels and full.png none.
    // The given root is cut from the paths.
    EXPECT_LT(text.find("  pics/half.png\n"), text.find("  pics/full.png\n"));
    EXPECT_NE(text.find("32.0 x 32.0       50%   50%"), std::string::npos) << text;
    EXPECT_NE(text.find("# 2 pictures"), std::string::npos) << text;
}

} // namespace
} // namespace tg::desktop
