// The services every scene inherits: the sound service and its button, the touch gate, the two
// repeating animations, the banner squeeze and the ad hooks, the exit popup.
#include "common/SettingsKeys.h"
#include "bridge/NDKHelper.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "services/exitMenu.h"
#include "tests/game/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace tg;

namespace {

// The smallest scene layer: the service chain alone.
struct ProbeLayer : loadAd {
    static ProbeLayer* create() { return makeAutoreleased<ProbeLayer>(); }
};

struct ServicesTest : ::testing::Test {
    GameHarness h;
    Scene* scene = nullptr;
    ProbeLayer* layer = nullptr;
    SettingsStore& store = SettingsStore::instance();

    // A running scene holding a fresh layer; keys written before are read by its construction.
    void enter() {
        scene = Scene::create();
        layer = ProbeLayer::create();
        scene->addChild(layer);
        h.run(scene);
    }
    int count(const std::string& line) const {
        return static_cast<int>(std::count(h.soundLog().begin(), h.soundLog().end(), line));
    }
    void pressSoundButton() {
        const Vec2 p =
            layer->getSoundButton()->getParent()->convertToWorldSpace(layer->getSoundButton()->getPosition());
        h.tap(p);
    }
};

int recordsIn(const std::string& group) {
    return static_cast<int>(std::count_if(NDKHelper::selectorList.begin(), NDKHelper::selectorList.end(),
                                          [&](const NDKCallbackNode& r) { return r.getGroup() == group; }));
}

} // namespace

TEST_F(ServicesTest, ConstructionOpensTheGateAndTakesTheMusicSwitch) {
    store.setBool(keys::touchState, false);
    store.setBool(keys::soundState, false);
    enter();
    EXPECT_TRUE(store.getBool(keys::touchState, false));
    EXPECT_TRUE(layer->isSceneTouchEnable());
    EXPECT_FALSE(layer->isMusicOn());
    EXPECT_EQ(h.soundLog().back(), "setBackgroundMusicVolume 0");
}

TEST_F(ServicesTest, EffectsPlayAtFullGainWithTheMusicOff) {
    store.setBool(keys::soundState, false);
    enter();
    layer->playEffect("sounds/selection.mp3");
    layer->playbackGroundMusic("bg.mp3");
    EXPECT_EQ(h.soundLog().back(), "playEffect sounds/selection.mp3 loop=0 pitch=1 pan=0 gain=1");
    EXPECT_EQ(count("playBackgroundMusic bg.mp3 loop=1"), 0);
}

TEST_F(ServicesTest, SoundButtonFlipsTheMusicByVolumeOnly) {
    store.setBool(keys::soundState, true);
    enter();
    layer->playbackGroundMusic("bg.mp3");
    layer->addSoundButton(110, 560, layer);
    EXPECT_EQ(layer->getSoundButton()->getPosition(), Vec2(110, 560));

    pressSoundButton();
    EXPECT_FALSE(store.getBool(keys::soundState, true));
    EXPECT_EQ(h.soundLog().back(), "setBackgroundMusicVolume 0");
    pressSoundButton();
    EXPECT_TRUE(store.getBool(keys::soundState, false));
    EXPECT_EQ(h.soundLog().back(), "setBackgroundMusicVolume 1");
    // The music was started once and never stopped or restarted.
    EXPECT_EQ(count("playBackgroundMusic bg.mp3 loop=1"), 1);
    EXPECT_EQ(count("stopBackgroundMusic"), 0);
}

TEST_F(ServicesTest, PressWithTheGateClosedOnlyBounces) {
    store.setBool(keys::soundState, true);
    enter();
    layer->addSoundButton(110, 560, layer);
    MenuItemImage* button = layer->getSoundButton();
    Node* picture = button->getNormalImage();
    layer->disableSceneTouch();
    const auto sounds = h.soundLog().size();
    pressSoundButton();
    h.stepSeconds(0.2);
    EXPECT_NEAR(button->getScale(), 0.8f, 1e-3) << "it bounces";
    h.stepSeconds(0.2);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    EXPECT_TRUE(store.getBool(keys::soundState, false));
    EXPECT_EQ(h.soundLog().size(), sounds);
    EXPECT_EQ(button->getNormalImage(), picture);
}

TEST_F(ServicesTest, HiddenSoundButtonIsDeafAndShownAgainAnswers) {
    store.setBool(keys::soundState, true);
    enter();
    layer->hideSoundBtn(); // before the button exists: nothing
    layer->addSoundButton(110, 560, layer);
    layer->hideSoundBtn();
    EXPECT_FALSE(layer->getSoundButton()->getParent()->isVisible());
    pressSoundButton();
    EXPECT_TRUE(store.getBool(keys::soundState, false));
    layer->showSoundBtn();
    pressSoundButton();
    EXPECT_FALSE(store.getBool(keys::soundState, true));
}

TEST_F(ServicesTest, RepeatingAnimations) {
    enter();
    Node* shaken = Node::create();
    shaken->setPosition(100, 100);
    layer->addChild(shaken);
    layer->shakeNodeEase(shaken, 6, -4, 0.25f);
    Node* still = Node::create();
    layer->addChild(still);
    layer->shakeNodeEase(still, 0, 0, 0.25f);
    Node* pulsing = Node::create();
    layer->addChild(pulsing);
    layer->scaleUpDown(pulsing, 0.3f, 1.1f, 1.1f);
    for (int cycle = 0; cycle < 4; ++cycle) {
        h.stepFrames(15); // one shake cycle: 2 × 0.25 s
        EXPECT_NEAR(shaken->getPositionX(), 100, 1e-3);
        EXPECT_NEAR(shaken->getPositionY(), 100, 1e-3);
        EXPECT_EQ(still->getPosition(), Vec2(0, 0));
    }
    // Past the first pulse cycle (4 × 0.3 s) the equal scales hold.
    EXPECT_FLOAT_EQ(pulsing->getScaleX(), 1.1f);
}

TEST_F(ServicesTest, BannerSqueezeFollowsTheKnownHeight) {
    enter();
    // Right after the launch defaults: nothing is requested or squeezed.
    store.setBool(keys::scaleY, false);
    store.setBool(keys::bannerAllowed, false);
    layer->setSceneScale(layer);
    EXPECT_TRUE(BridgeHarness::bridgeMessageNames().empty());
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);

    // Banners allowed, height unknown: a request, one record for the banner group however often.
    store.setBool(keys::bannerAllowed, true);
    layer->setSceneScale(layer);
    layer->setSceneScale(layer);
    EXPECT_EQ(
        BridgeHarness::bridgeMessages().back(),
        R"({"calling_method_name":"loadAdMobBanner","calling_method_params":{"bundleid":"loadADMob"}})");
    EXPECT_EQ(recordsIn("bannerSel"), 1);

    // The height is known: shown and squeezed at once; 100 pixels of a 1280-pixel-high design area.
    View* view = View::create("thisGame");
    view->setFrameSize(1920, 1280);
    view->setDesignResolutionSize(960, 640, ResolutionPolicy::ExactFit);
    Director::instance().setView(view);
    BridgeHarness::clearBridgeMessages();
    store.setBool(keys::scaleY, true);
    store.setInt(keys::adData, 100);
    layer->setSceneScale(layer);
    EXPECT_EQ(BridgeHarness::bridgeMessageNames(), (std::vector<std::string>{"showAd"}));
    EXPECT_FLOAT_EQ(layer->getScaleY(), 0.921875f);
    EXPECT_FLOAT_EQ(layer->getScaleX(), 1.0f);
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0, 0));

    // A height no banner has (a bad answer from the Java side) squeezes nothing.
    for (int nonsense : {-1, -2147483647 - 1, 1280, 2147483647}) {
        store.setInt(keys::adData, nonsense);
        layer->setSceneScale(layer);
        EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f) << nonsense;
    }

    // No height stored: a scale of 1, but the banner is still shown.
    store.removeKey(keys::adData);
    layer->setSceneScale(layer);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);
    EXPECT_EQ(BridgeHarness::bridgeMessageNames().back(), "showAd");
    Director::instance().setView(nullptr);
}

TEST_F(ServicesTest, LoadBannerAdRequestsEvenWhenBannersAreNotAllowed) {
    enter();
    store.setBool(keys::scaleY, false);
    store.setBool(keys::bannerAllowed, false);
    layer->loadBannerAd(layer);
    EXPECT_EQ(BridgeHarness::bridgeMessageNames(), (std::vector<std::string>{"loadAdMobBanner"}));
}

TEST_F(ServicesTest, RepeatedInterstitialRequestsKeepOneRecord) {
    enter();
    for (int i = 0; i < 5; ++i)
        layer->loadInterAd(layer, nullptr);
    EXPECT_EQ(recordsIn("AdSelectors"), 1);
    EXPECT_EQ(BridgeHarness::bridgeMessageNames(), std::vector<std::string>(5, "loadAdMobInterstitial"));
}

TEST_F(ServicesTest, ExitPopupSqueezesItsOwnerOnlyOnceTheHeightIsKnown) {
    enter();
    store.setBool(keys::scaleY, false);
    store.setBool(keys::bannerAllowed, false);
    layer->addChild(exitMenu::createExitMenu(nullptr, layer), 1);
    EXPECT_TRUE(BridgeHarness::bridgeMessageNames().empty());
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);
    store.setBool(keys::scaleY, true);
    store.setInt(keys::adData, 64);
    layer->addChild(exitMenu::createExitMenu(nullptr, layer), 1); // 640 screen pixels without a view
    EXPECT_FLOAT_EQ(layer->getScaleY(), 0.9f);
    // The back key does nothing here.
    h.pressKey(KeyCode::Back);
    EXPECT_EQ(Director::instance().getRunningScene(), scene);
}
