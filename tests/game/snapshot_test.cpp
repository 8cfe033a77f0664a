// The snapshot viewer: the capture fitted to the window, and save at most once per visit.
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "scenes/GamePlaySceneSnapShot.h"
#include "scenes/MainMenu.h"
#include "tests/game/GameHarness.h"
#include "tests/game/Lookups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace tg;

namespace {

struct SnapShotTest : ::testing::Test {
    // The destructor body runs before the members are destroyed, so the director lets go of the
    // renderer before the unique_ptr frees it.
    ~SnapShotTest() override { Director::instance().setRenderer(nullptr); }

    // A capture file of w x h pixels, as the levels' camera leaves it.
    void writeCapture(int w, int h_) {
        // Four bytes a pixel, all 200; 480 x 320 takes 614400 bytes. The cast comes first so that
        // the product is computed in size_t, not int.
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h_ * 4, 200);
        std::string error;
        ASSERT_TRUE(writePng(h.writablePath() + design::kCaptureFile, rgba.data(), w, h_, 1, error)) << error;
    }
    GamePlaySceneSnapShot* enter() {
        h.run(GamePlaySceneSnapShot::createScene());
        return runningLayer<GamePlaySceneSnapShot>();
    }
    // Searches the running viewer afresh on each call and returns null if it has no menu. item()
    // uses the result unchecked, so call it only while the viewer is running.
    Menu* menu() {
        for (Node* child : runningLayer<GamePlaySceneSnapShot>()->getChildren())
            if (auto* m = dynamic_cast<Menu*>(child)) return m;
        return nullptr;
    }
    // The menu's items: home first, then save.
    Node* item(int i) { return menu()->getChildren().at(i); }
    void tapSave() { h.tap(worldCentre(item(1))); }
    // The renderer is kept in the fixture because the director holds only a plain pointer and goes
    // on drawing after this returns.
    void drawWithRenderer() {
        renderer = SdlRenderer::createHeadless(480, 320);
        Director::instance().setRenderer(renderer.get());
    }

    int sounds(const std::string& text) const { return countContaining(h.soundLog(), text); }
    static int saves() { return countEqual(BridgeHarness::bridgeMessageNames(), "savePhoto"); }

    GameHarness h;
    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(SnapShotTest, TheCaptureFillsTheWindow) {
    // The first two sizes share the window's 3:2 shape and need one factor, 2 and 0.5. The third
    // is 2:1, so it must be stretched unevenly: 0.96 across and 1.28 up.
    for (auto [w, h_] : {std::pair{480, 320}, std::pair{1920, 1280}, std::pair{1000, 500}}) {
        writeCapture(w, h_);
        GamePlaySceneSnapShot* viewer = enter();
        Sprite* picture = nullptr;
        for (Node* child : viewer->getChildren())
            if (auto* s = dynamic_cast<Sprite*>(child)) picture = s;
        ASSERT_NE(picture, nullptr);
        const Rect box = picture->getBoundingBox();
        EXPECT_EQ(box.origin, Vec2(0, 0)) << w << " x " << h_;
        EXPECT_FLOAT_EQ(box.size.width, 960) << w << " x " << h_;
        EXPECT_FLOAT_EQ(box.size.height, 640) << w << " x " << h_;
        // Each round writes the same file name, so the cached textures are dropped, or the next
        // viewer could show the previous picture.
        Director::instance().reset();
        TextureCache::instance().removeAllTextures();
    }
}

TEST_F(SnapShotTest, SaveCapturesAndSendsSavePhotoOncePerVisit) {
    writeCapture(480, 320);
    drawWithRenderer();
    enter();
    tapSave();
    EXPECT_FALSE(menu()->isVisible()) << "the buttons are not in the capture";
    EXPECT_EQ(sounds("sounds/camera.mp3"), 1);
    h.stepFrames(4);
    EXPECT_EQ(saves(), 1);
    EXPECT_TRUE(menu()->isVisible());

    // The menu is visible again, so this tap does reach the save button; neither a second message
    // nor a second camera sound may follow.
    tapSave();
    h.stepFrames(4);
    EXPECT_EQ(saves(), 1) << "one save a visit";
    EXPECT_EQ(sounds("sounds/camera.mp3"), 1);
}

TEST_F(SnapShotTest, AFailedCaptureBringsTheButtonsBackAndSaveMayBeTriedAgain) {
    writeCapture(480, 320);
    enter(); // no renderer: nothing is drawn, so the capture fails
    tapSave();
    EXPECT_FALSE(menu()->isVisible());
    h.stepFrames(4);
    EXPECT_EQ(saves(), 0);
    EXPECT_TRUE(menu()->isVisible());

    // Still the same visit: only the renderer is new. The second camera sound shows that the
    // failed attempt did not use up the one save.
    drawWithRenderer();
    tapSave();
    EXPECT_EQ(sounds("sounds/camera.mp3"), 2);
    h.stepFrames(4);
    EXPECT_EQ(saves(), 1);
}

TEST_F(SnapShotTest, HomeLeavesForTheMainMenu) {
    writeCapture(480, 320);
    enter();
    h.tap(worldCentre(item(0)));
    EXPECT_EQ(sounds("sounds/selection.mp3"), 1);
    h.stepFrames(1);
    EXPECT_NE(runningLayer<MainMenu>(), nullptr);
}

} // namespace
