// Screen capture: the next frame as a PNG in the writable folder, one completion two frames later.
#include "tests/engine/PictureFiles.h"

#include "engine/render/Png.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

using namespace tg;

namespace {

// Records what a capture reported. The callback holds a pointer to this object, so the object must
// stay alive and in place until the capture has completed; the tests step enough frames for that
// before it leaves scope.
struct Completion {
    int calls = 0;
    bool ok = false;
    std::string path;
    CaptureCallback callback() {
        return [this](bool okay, const std::string& p) {
            ++calls;
            ok = okay;
            path = p;
        };
    }
};

// Shows a red picture through a headless renderer at half the design size: 960 x 640 units become
// 480 x 320 pixels. Members are built in declaration order, so the harness is ready before the
// constructor body uses the Director, and the renderer is the first member destroyed.
struct CaptureTest : ::testing::Test {
    CaptureTest() {
        renderer = SdlRenderer::createHeadless(480, 320);
        Director::instance().setRenderer(renderer.get());
        // The picture must be on disk before Sprite::create asks for it by name.
        files.write("red.png", 100, 100, {255, 0, 0, 255});
        Scene* scene = Scene::create();
        Sprite* s = Sprite::create("red.png");
        s->setPosition(100, 540); // upper-left area of the design
        scene->addChild(s);
        h.run(scene);
    }
    ~CaptureTest() override {
        // The Director holds a plain pointer, and the renderer dies right after this body, so it
        // is detached first. Emptying the shared cache keeps this test's pictures from answering
        // for the same names in the next one.
        Director::instance().setRenderer(nullptr);
        TextureCache::instance().removeAllTextures();
    }
    // Decodes from the file itself, bypassing the texture cache, so the tests can compare the two.
    // A failed decode is reported but the function still returns an image, hence the size checks
    // before pixels are read.
    static Image read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        Image image;
        std::string error;
        EXPECT_TRUE(decodePng(bytes.data(), bytes.size(), image, error)) << path << ": " << error;
        return image;
    }
    // Four bytes a pixel, rows from the top: (50, 50) in a 480-wide image starts at byte (50 * 480
    // + 50) * 4 = 96200. The pointer reaches into the image and is valid only as long as that
    // image lives.
    static const std::uint8_t* px(const Image& i, int x, int y) { return &i.rgba[(y * i.width + x) * 4]; }

    Harness h;
    PictureFiles files;
    std::unique_ptr<SdlRenderer> renderer;
};

} // namespace

TEST_F(CaptureTest, WritesTheNextFrameAndCompletesOnceTwoFramesLater) {
    Completion done;
    captureScreen(done.callback(), "GalleryImageName.png");
    h.stepFrames(1); // the captured frame
    EXPECT_EQ(done.calls, 0);
    h.stepFrames(1);
    EXPECT_EQ(done.calls, 0);
    h.stepFrames(1);
    EXPECT_EQ(done.calls, 1);
    // Extra frames past the completion would expose a callback that fires again.
    h.stepFrames(3);
    EXPECT_EQ(done.calls, 1) << "exactly once";
    EXPECT_TRUE(done.ok);
    EXPECT_EQ(done.path, files.path("GalleryImageName.png"));
    EXPECT_FALSE(std::filesystem::exists(done.path + ".part"));

    const Image shot = read(done.path);
    ASSERT_EQ(shot.width, 480);
    ASSERT_EQ(shot.height, 320);
    // Design (100, 540) is output (50, 50): the picture; the other corner is background.
    EXPECT_EQ(px(shot, 50, 50)[0], 255);
    EXPECT_EQ(px(shot, 50, 50)[1], 0);
    // Red 0 with alpha 255 means the empty part of the frame is written as opaque background, not
    // as transparency.
    EXPECT_EQ(px(shot, 400, 300)[0], 0);
    EXPECT_EQ(px(shot, 400, 300)[3], 255);
    // The written pixels wait in the cache for whoever shows the capture: no second decode.
    const Texture* cached = TextureCache::instance().getTextureForKey(done.path);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->getPixels(), shot.rgba);
    // Getting the same pointer back proves the cached texture was reused.
    EXPECT_EQ(TextureCache::instance().addImage(done.path), cached);

    // The same name again replaces the file with the newer frame.
    Director::instance().getRunningScene()->removeAllChildren();
    // With the scene emptied, the new frame has no red at (50, 50), which tells the newer file
    // from the older one under the same name.
    Completion again;
    captureScreen(again.callback(), "GalleryImageName.png");
    h.stepFrames(3);
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(px(read(again.path), 50, 50)[0], 0);
    // Cache and file are compared with each other, since a stale cache entry would still hold the
    // red picture even though the file is right.
    EXPECT_EQ(TextureCache::instance().addImage(again.path)->getPixels(), read(again.path).rgba)
        << "the newer capture replaced the cached one";
}

TEST_F(CaptureTest, CapturesAskedInOneFrameAllShowThatFrame) {
    // Both requests are made before any frame is stepped, so one frame has to serve the two of
    // them.
    Completion a, b;
    captureScreen(a.callback(), "a.png");
    captureScreen(b.callback(), files.path("b.png")); // absolute names are kept
    h.stepFrames(3);
    ASSERT_EQ(a.calls, 1);
    ASSERT_EQ(b.calls, 1);
    EXPECT_TRUE(a.ok);
    EXPECT_TRUE(b.ok);
    EXPECT_EQ(read(a.path).rgba, read(b.path).rgba);
}

TEST_F(CaptureTest, FollowsNoPlantedLinkAndKeepsTheFilesPermissions) {
    namespace fs = std::filesystem;
    const std::string target = files.path("GalleryImageName.png");
    const std::string victim = files.path("victim.txt");
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // capture runs.
    std::ofstream(victim) << "precious";
    fs::create_symlink(victim, target + ".part");
    std::ofstream(target) << "an older capture";
    // Owner read and write only, set before the capture: a replacement file created with default
    // permissions would fail the comparison at the end.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    Completion done;
    captureScreen(done.callback(), "GalleryImageName.png");
    h.stepFrames(3);
    ASSERT_TRUE(done.ok);
    std::ifstream in(victim);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == "precious")
        << "the planted link was followed";
    EXPECT_TRUE(fs::is_symlink(target + ".part"));
    // The target held plain text until now, so a successful decode at width 480 shows that the
    // capture really took its place.
    EXPECT_EQ(read(target).width, 480);
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // Nothing but the capture, the victim, the planted link and the picture is left.
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(target).parent_path())) {
        (void)entry;
        ++entries;
    }
    // Any temporary file left beside the capture would make this five. The link counts as an entry
    // of its own.
    EXPECT_EQ(entries, 4);
}

TEST_F(CaptureTest, FailsOnceWhenTheFileCannotBeWrittenOrNothingIsDrawn) {
    files.writeBytes("plainfile", "x");
    struct Case {
        const char* what;
        std::string writable;
        bool renderer;
    } cases[] = {
        {"folder removed after it was chosen", files.path("gone/"), true},
        {"folder is a file", files.path("plainfile/"), true},
        {"no renderer", files.dir() + "/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Choosing the folder creates it, so "gone" has to be removed after this call and before
        // the capture. In the other cases there is nothing to remove and the call does nothing.
        FileUtils::instance().setWritablePath(c.writable);
        std::filesystem::remove(files.path("gone"));
        // Set anew in each pass, so that a case does not inherit the renderer, or the lack of one,
        // from the case before.
        Director::instance().setRenderer(c.renderer ? renderer.get() : nullptr);
        Completion done;
        captureScreen(done.callback(), "shot.png");
        // One frame more than a successful capture takes, leaving room for a second call to show
        // up.
        h.stepFrames(4);
        EXPECT_EQ(done.calls, 1);
        EXPECT_FALSE(done.ok);
        // The full intended path is reported on failure too.
        EXPECT_EQ(done.path, c.writable + "shot.png");
        EXPECT_FALSE(std::filesystem::exists(done.path));
    }
}
