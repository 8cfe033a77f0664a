// Textures, the texture cache (purge semantics, placeholders) and the sprite's quad.
#include "tests/engine/PictureFiles.h"
#include "tests/engine/PngChunks.h"

#include "engine/base/Log.h"
#include "engine/base/WorkerPool.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace tg;

namespace {

// The texture cache and the log sink are shared by the whole process, so the fixture empties the
// cache before and after the test body; a picture decoded under the same name by an earlier test
// would otherwise answer here. Lines logged meanwhile collect in log, which the tests count to
// prove how often a fault was reported.
struct CacheTest : ::testing::Test {
    CacheTest() {
        TextureCache::instance().removeAllTextures();
        // The sink captures this, so it must not outlive the fixture. It is set once log is
        // constructed, and the destructor replaces it before log is destroyed.
        setLogSink([this](LogLevel, const std::string& line) { log.push_back(line); });
    }
    ~CacheTest() override {
        setLogSink({});
        TextureCache::instance().removeAllTextures();
    }
    // Reads the first four bytes as red, green, blue, alpha, so the texture must hold at least one
    // pixel. One pixel is enough to identify pictures written in a single colour.
    Color4B firstPixel(const Texture* t) const {
        const auto& p = t->getPixels();
        return {p[0], p[1], p[2], p[3]};
    }
    Harness h;
    PictureFiles files;
    std::vector<std::string> log;
};

// Every quad handed to the renderer.
struct RecordingRenderer : Renderer {
    void beginFrame() override {}
    // Copies the quad but keeps only the bare texture pointer, so whatever owns the texture must
    // outlive the checks on it.
    void drawQuad(const Texture* texture, const Quad& quad) override { quads.push_back({texture, quad}); }
    void endFrame() override {}
    std::vector<std::pair<const Texture*, Quad>> quads;
};

// The signature and an IHDR chunk (8-bit RGBA, with its checksum), then an IDAT of a few bytes:
// a header libpng accepts, with no pixels behind it.
std::string pngWithHeaderOnly(std::uint32_t width, std::uint32_t height) {
    using namespace pngchunks;
    return kSignature + header(width, height, 8, 6) + chunk("IDAT", "xyz") + kEnd;
}

} // namespace

TEST_F(CacheTest, SameFileIsDecodedOnceAndKeptByFullPath) {
    files.write("a.png", 3, 2, {10, 20, 30, 255});
    Texture* t = TextureCache::instance().addImage("a.png");
    ASSERT_FALSE(t->isPlaceholder());
    EXPECT_EQ(t->getPixelsWide(), 3);
    EXPECT_EQ(t->getPixelsHigh(), 2);
    EXPECT_EQ(t->getContentSize(), Size(3, 2));
    // The name asked for was relative, but a loaded texture reports the full path. Placeholders
    // differ: they report the name as it was asked.
    EXPECT_EQ(t->getPath(), files.path("a.png"));
    EXPECT_EQ(firstPixel(t), (Color4B{10, 20, 30, 255}));
    // Asking by the absolute path is asking for the same file.
    EXPECT_EQ(TextureCache::instance().addImage(files.path("a.png")), t);
    EXPECT_EQ(TextureCache::instance().count(), 1u);
}

TEST_F(CacheTest, PurgeKeepsPicturesOnScreenAndRereadsRewrittenFiles) {
    files.write("a.png", 2, 2, {255, 0, 0, 255});
    files.write("b.png", 2, 2, {0, 255, 0, 255});
    Sprite* onScreen = Sprite::create("a.png");
    // The test's own reference keeps the sprite, and through it the texture, alive across the
    // frame step below that drains the pool. It is paired with the release at the end.
    onScreen->retain();
    Texture* shown = onScreen->getTexture();
    TextureCache::instance().addImage("b.png");
    h.stepFrames(1); // drains the pool: only the cache and the sprite hold anything now

    files.write("a.png", 4, 4, {0, 0, 255, 255});
    EXPECT_EQ(TextureCache::instance().addImage("a.png"), shown) << "no purge: the cached copy answers";

    TextureCache::instance().removeAllTextures();
    EXPECT_EQ(TextureCache::instance().count(), 0u);
    EXPECT_EQ(onScreen->getTexture(), shown);
    // The purge gives up the cache's reference, which leaves the sprite's. The count is exact only
    // because the pool was drained earlier.
    EXPECT_EQ(shown->referenceCount(), 1) << "the sprite's own reference survives the purge";
    EXPECT_EQ(firstPixel(shown), (Color4B{255, 0, 0, 255}));

    Texture* fresh = TextureCache::instance().addImage("a.png");
    // Comparing addresses is sound here because the sprite still keeps the old texture alive, so
    // the new one cannot have been allocated in its place.
    EXPECT_NE(fresh, shown);
    EXPECT_EQ(fresh->getPixelsWide(), 4);
    EXPECT_EQ(firstPixel(fresh), (Color4B{0, 0, 255, 255}));
    onScreen->release();
}

TEST_F(CacheTest, RemoveUnusedDropsOnlyWhatNobodyElseHolds) {
    files.write("kept.png", 1, 1, {1, 1, 1, 255});
    files.write("dropped.png", 1, 1, {2, 2, 2, 255});
    RefPtr<Sprite> holder(Sprite::create("kept.png"));
    TextureCache::instance().addImage("dropped.png");
    // References still waiting in the pool would count as holders, so a frame has to pass before
    // dropped.png is held by the cache alone.
    h.stepFrames(1);
    TextureCache::instance().removeUnusedTextures();
    EXPECT_EQ(TextureCache::instance().count(), 1u);
    EXPECT_EQ(TextureCache::instance().getTextureForKey("kept.png"), holder->getTexture());
    // The file is still on disk, so a null answer also shows that this look-up does not load
    // anything, unlike addImage.
    EXPECT_EQ(TextureCache::instance().getTextureForKey("dropped.png"), nullptr);
}

TEST_F(CacheTest, MissingOrBrokenPicturesGiveAPlaceholderAndOneLogLine) {
    files.writeBytes("broken.png", "not a png at all");
    files.writeBytes("empty.png", "");
    files.write("good.png", 2, 2, {9, 9, 9, 255});
    std::string truncated;
    {
        std::ifstream in(files.path("good.png"), std::ios::binary);
        truncated.assign(std::istreambuf_iterator<char>(in), {});
    }
    files.writeBytes("truncated.png", truncated.substr(0, truncated.size() / 2));
    // One byte of the pixel data changed (not the last twelve: the end chunk): its chunk's CRC
    // tells, though the data may still inflate.
    std::string damaged = truncated;
    // The end chunk takes the last 12 bytes and the checksum of the chunk before it another 4, so
    // size - 20 lands four bytes before that checksum, inside the data it covers. The exclusive or
    // flips a single bit, so the byte is certain to change.
    damaged[damaged.size() - 20] = static_cast<char>(damaged[damaged.size() - 20] ^ 0x10);
    files.writeBytes("damaged.png", damaged);
    // A damaged header that claims 30000 x 30000 pixels: refused before 3.6 GB are allocated.
    files.writeBytes("huge.png", pngWithHeaderOnly(30000, 30000));
    for (const char* name :
         {"missing.png", "broken.png", "empty.png", "truncated.png", "damaged.png", "huge.png"}) {
        SCOPED_TRACE(name);
        // Cleared for each name, so the count below covers this file's two requests: addImage and
        // then Sprite::create.
        log.clear();
        Texture* t = TextureCache::instance().addImage(name);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->isPlaceholder());
        EXPECT_EQ(t->getPath(), name);
        EXPECT_GT(t->getPixelsWide(), 8) << "big enough to be seen";
        Sprite* s = Sprite::create(name);
        EXPECT_EQ(s->getContentSize(), t->getContentSize());
        ASSERT_EQ(log.size(), 1u) << "asked twice, reported once";
        EXPECT_NE(log[0].find(name), std::string::npos) << log[0];
        if (std::string(name) == "huge.png") {
            EXPECT_NE(log[0].find("8192 a side"), std::string::npos) << log[0];
        }
        if (std::string(name) == "damaged.png") {
            EXPECT_NE(log[0].find("CRC"), std::string::npos) << log[0];
        }
    }
    EXPECT_EQ(TextureCache::instance().count(), 0u) << "placeholders are never cached";

    // The file appears later: it is read at the next request.
    files.write("missing.png", 5, 5, {1, 2, 3, 255});
    // No purge comes in between: a failed addImage does not stop a later one from reading the
    // file. A failure met by preload is kept instead, as the next test shows.
    EXPECT_FALSE(TextureCache::instance().addImage("missing.png")->isPlaceholder());
}

TEST_F(CacheTest, PreloadCachesWhatAddImageWouldAndReadsEachFileOnce) {
    // Pictures of different sizes with pixels that differ everywhere, so a mix-up between two
    // decodes or a torn row shows.
    std::vector<std::string> good;
    for (int i = 0; i < 40; ++i) {
        // Widths run from 3 to 9 and heights from 2 to 6, and a pair of sizes comes back only
        // after 35 pictures: number 35 is 3 x 2 again, like number 0.
        const int w = 3 + i % 7, high = 2 + i % 5;
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * high * 4));
        // The largest picture has 9 * 6 * 4 = 216 bytes, and steps of 7 modulo 256 repeat only
        // after 256, so no byte value occurs twice within a picture. First bytes differ between
        // all 40 pictures too: 0, 31, 62 and so on, wrapping at 256.
        for (std::size_t b = 0; b < rgba.size(); ++b)
            rgba[b] = static_cast<std::uint8_t>(i * 31 + b * 7);
        good.push_back("p" + std::to_string(i) + ".png");
        files.writeRgba(good.back(), rgba.data(), w, high);
    }
    files.writeBytes("broken.png", "not a png at all");
    std::vector<std::vector<std::uint8_t>> serial;
    // Pixels are copied out as the reference, one addImage at a time, because the purge that
    // follows may free the textures.
    for (const std::string& name : good)
        serial.push_back(TextureCache::instance().addImage(name)->getPixels());
    TextureCache::instance().removeAllTextures();

    Texture* before = TextureCache::instance().addImage("p0.png");
    std::vector<std::string> names = good;
    // The same files again, by another name, and the faulty ones twice.
    names.insert(names.end(),
                 {"p3.png", files.path("p5.png"), "broken.png", "gone.png", "broken.png", "gone.png"});
    log.clear();
    TextureCache::instance().preload(names);
    // 46 names went in, but only the 40 good files count: the two aliases share existing entries
    // and the faulty files add none.
    EXPECT_EQ(TextureCache::instance().count(), good.size());
    EXPECT_EQ(TextureCache::instance().getTextureForKey("p0.png"), before) << "a cached picture stays";
    for (std::size_t i = 0; i < good.size(); ++i) {
        const Texture* t = TextureCache::instance().getTextureForKey(good[i]);
        ASSERT_NE(t, nullptr) << good[i];
        EXPECT_EQ(t->getPixels(), serial[i]) << good[i];
        EXPECT_EQ(t->getPath(), files.path(good[i]));
    }
    // Faults are expected in the order the names were first listed, broken before gone, however
    // the decoding was shared out.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("broken.png"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("gone.png"), std::string::npos) << log[1];

    // Rewritten files are not read again until a purge: the preloaded decode is what answers,
    // the broken file included.
    for (const std::string& name : good)
        files.write(name, 1, 1, {0, 0, 0, 255});
    // The file is now a valid picture, yet the requests below must still get a placeholder, until
    // the purge makes the cache forget the failure.
    files.write("broken.png", 2, 2, {1, 2, 3, 255});
    for (std::size_t i = 0; i < good.size(); ++i)
        EXPECT_EQ(Sprite::create(good[i])->getTexture()->getPixels(), serial[i]) << good[i];
    for (const char* name : {"broken.png", "gone.png"})
        EXPECT_TRUE(Sprite::create(name)->getTexture()->isPlaceholder()) << name;
    EXPECT_EQ(log.size(), 2u) << "each fault is reported once";
    TextureCache::instance().removeAllTextures();
    EXPECT_FALSE(TextureCache::instance().addImage("broken.png")->isPlaceholder());
}

TEST_F(CacheTest, PreloadDecodesInParallelOrSeriallyToTheSameCache) {
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) {
        names.push_back("q" + std::to_string(i) + ".png");
        files.write(names.back(), 4 + i, 3, {static_cast<std::uint8_t>(i * 20), 7, 9, 255});
    }
    // Indexed by the bool of the loop: pixels[1] holds the serial run and pixels[0] the parallel
    // one.
    std::vector<std::vector<std::uint8_t>> pixels[2];
    for (bool serial : {true, false}) {
        // Without this purge the second round would find the first round's textures and decode
        // nothing, making the comparison empty.
        TextureCache::instance().removeAllTextures();
        WorkerPool::instance().setSerial(serial);
        TextureCache::instance().preload(names);
        // The pool is shared by the whole process, so serial mode is switched off at once rather
        // than left on for later tests.
        WorkerPool::instance().setSerial(false);
        for (const std::string& name : names)
            pixels[serial].push_back(TextureCache::instance().getTextureForKey(name)->getPixels());
    }
    EXPECT_EQ(pixels[0], pixels[1]);
    EXPECT_TRUE(log.empty());
}

TEST_F(CacheTest, SpriteDrawsOneQuadOfItsBoxWithOpacityAndColour) {
    files.write("pic.png", 40, 20, {255, 255, 255, 255});
    // The sprite is not retained, so this test must not step a frame while it still uses it.
    Sprite* s = Sprite::create("pic.png");
    EXPECT_EQ(s->getContentSize(), Size(40, 20));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    s->setPosition(100, 50);
    RecordingRenderer r;
    // The sprite has no parent, so its own transform stands in for the whole path. With the anchor
    // in the middle, a 40 x 20 picture at (100, 50) covers 80..120 by 40..60. Opacity 128 becomes
    // the vertex alpha, and the colour is passed on without being multiplied by it.
    s->draw(r, s->getNodeToParentTransform(), 128, {255, 0, 10});
    ASSERT_EQ(r.quads.size(), 1u);
    const Quad& q = r.quads[0].second;
    EXPECT_EQ(r.quads[0].first, s->getTexture());
    // lower-left, lower-right, upper-left, upper-right; v = 0 is the picture's top row.
    const Vec2 pos[4] = {{80, 40}, {120, 40}, {80, 60}, {120, 60}};
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(q.v[i].position, pos[i]) << i;
        EXPECT_EQ(q.v[i].uv, uv[i]) << i;
        EXPECT_EQ(q.v[i].color, (Color4B{255, 0, 10, 128})) << i;
    }

    s->setFlippedX(true);
    r.quads.clear();
    s->draw(r, s->getNodeToParentTransform(), 255, Color3B::WHITE);
    // Flipping swaps u and leaves the positions to the node: the lower-left corner goes from (0,
    // 1) to (1, 1).
    EXPECT_EQ(r.quads[0].second.v[0].uv, Vec2(1, 1));

    // Fully transparent or without a texture: nothing is drawn.
    r.quads.clear();
    s->draw(r, s->getNodeToParentTransform(), 0, Color3B::WHITE);
    Sprite::create()->draw(r, {}, 255, Color3B::WHITE);
    EXPECT_TRUE(r.quads.empty());

    // A new texture brings its size along.
    files.write("wide.png", 64, 8, {0, 0, 0, 255});
    s->setTexture("wide.png");
    EXPECT_EQ(s->getContentSize(), Size(64, 8));
}
