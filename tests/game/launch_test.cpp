// Launch: the handler's steps, the launch defaults, the privacy-policy scene and the loading bar,
// background and foreground.
#include "app/AppDelegate.h"
#include "common/SettingsKeys.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/ProgressBar.h"
#include "scenes/Policy.h"
#include "scenes/Splash.h"
#include "tests/game/GameHarness.h"

#include <gtest/gtest.h>

using namespace tg;

namespace {

template <class T> T* runningLayer() {
    Scene* scene = Director::instance().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<T*>(scene->getChildren().front());
}

struct LaunchTest : ::testing::Test {
    GameHarness h;
    AppDelegate app;
    SettingsStore& store = SettingsStore::instance();
    void SetUp() override {
        FileUtils::instance().setSearchPaths({});
        Director::instance().setView(nullptr);
    }
    void TearDown() override { Director::instance().setView(nullptr); }
    void launch() {
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        h.stepFrames(1);
    }
};

} // namespace

TEST_F(LaunchTest, LaunchSetsUpTheViewFoldersKeysAndTheFirstScene) {
    launch();
    Director& d = Director::instance();
    ASSERT_NE(d.getView(), nullptr);
    EXPECT_EQ(d.getView()->getName(), "thisGame");
    EXPECT_EQ(d.getView()->getDesignResolutionSize(), Size(960, 640));
    EXPECT_EQ(d.getView()->getResolutionPolicy(), ResolutionPolicy::ExactFit);
    EXPECT_DOUBLE_EQ(d.getAnimationInterval(), 1.0 / 30);
    EXPECT_FALSE(d.isDisplayStats());
    EXPECT_EQ(FileUtils::instance().getSearchPaths(),
              (std::vector<std::string>{"Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"}));
    EXPECT_TRUE(store.getBool(keys::justOnce, false));
    EXPECT_FALSE(store.getBool(keys::isAdLoaded, true));
    EXPECT_FALSE(store.getBool(keys::unityAdLoaded, true));
    EXPECT_EQ(BridgeHarness::bridgeMessages(),
              (std::vector<std::string>{R"({"calling_method_name":"loadAdMobBanner"})"}));
    EXPECT_NE(runningLayer<Policy>(), nullptr);
    EXPECT_FALSE(d.isInTransition()) << "the first scene runs without a transition";
}

TEST_F(LaunchTest, AnExistingViewIsKept) {
    View* mine = View::create("window");
    Director::instance().setView(mine);
    launch();
    EXPECT_EQ(Director::instance().getView(), mine);
}

TEST_F(LaunchTest, LaunchDefaultsOverwriteWhatWasStored) {
    store.setBool(keys::soundState, false);
    store.setBool(keys::effectState, false);
    store.setBool(keys::scaleY, true);
    store.setInt(keys::adData, 120);
    store.setBool(keys::bannerAllowed, true);
    store.setBool(keys::touchState, false);
    launch();
    EXPECT_TRUE(store.getBool(keys::soundState, false));
    EXPECT_TRUE(store.getBool(keys::effectState, false));
    EXPECT_TRUE(store.getBool(keys::firstStart, false));
    EXPECT_FALSE(store.getBool(keys::scaleY, true));
    EXPECT_EQ(store.getInt(keys::adData, -1), 0);
    EXPECT_FALSE(store.getBool(keys::bannerAllowed, true));
    EXPECT_TRUE(store.getBool(keys::touchState, false));
    EXPECT_EQ(store.getInt(keys::useCase, 0), 2);
    EXPECT_EQ(store.getInt(keys::load, 0), 5);
    EXPECT_EQ(store.getInt(keys::show, 0), 1);
}

TEST_F(LaunchTest, PolicyGivesWayToTheLoadingBarWhichFillsInSixtySevenSteps) {
    launch(); // frame 1: entered, and its entry transition finished at once
    int frames = 1;
    while (!runningLayer<Splash>() && frames < 100) {
        h.stepFrames(1);
        ++frames;
    }
    // 0.4 s after the entry, at the end of frame 12, the loading scene is built; it runs from frame 13.
    EXPECT_EQ(frames, 12 + 1);
    Splash* splash = runningLayer<Splash>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(store.getString(keys::rulesMetaResponce, ""), "NULL");
    EXPECT_TRUE(store.getBool(keys::laodingImages, false));
    EXPECT_FALSE(store.getBool(keys::touchState, true)) << "the loading screen closes the gate";

    // The first step was taken when the scene was built; 66 waits of 0.1 s later the bar is full
    // (the 67th step, clamped from 100.5) and the main menu is on its way.
    frames = 0;
    while (runningLayer<Splash>() == splash && frames < 400) {
        h.stepFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 66 * 3); // from the frame after the build to the one the menu arrives in
    EXPECT_TRUE(store.getBool(keys::touchState, false)) << "a full bar opens the gate";
}

TEST_F(LaunchTest, BackgroundStopsTheLoopAndForegroundStartsIt) {
    launch();
    app.applicationDidEnterBackground();
    EXPECT_FALSE(Director::instance().isAnimating());
    app.applicationWillEnterForeground();
    EXPECT_TRUE(Director::instance().isAnimating());
}
