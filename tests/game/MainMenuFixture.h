#pragma once
// The main menu entered through the harness with the generated assets, and helpers to read
// what it did.

#include "common/SettingsKeys.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "scenes/MainMenu.h"
#include "scenes/mainAd.h"
#include "tests/game/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

class MainMenuFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // What the launch scenes leave behind: the music on, no promotion reply.
        store().setBool(keys::soundState, true);
        store().setString(keys::rulesMetaResponce, "NULL");
    }
    // Builds the menu and runs it as the first scene (entered, entry transition finished).
    void enterMenu() {
        h.run(MainMenu::createScene());
        menuScene = tg::Director::instance().getRunningScene();
        menu = dynamic_cast<MainMenu*>(h.find("MainMenu"));
        ASSERT_NE(menu, nullptr);
        panel = menu->getPromotionPanel();
        ASSERT_NE(panel, nullptr);
    }

    tg::SettingsStore& store() { return h.settings(); }
    bool gateOpen() { return store().getBool(keys::touchState, true); }
    bool leftMenu() { return tg::Director::instance().getRunningScene() != menuScene; }

    // The names of the bridge messages sent since the last clear, in order.
    std::vector<std::string> sentMessages() const { return tg::BridgeHarness::bridgeMessageNames(); }
    int sentCount(const std::string& name) const {
        const auto names = sentMessages();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    void clearSent() { tg::BridgeHarness::clearBridgeMessages(); }

    // How often the sound log holds a line starting with prefix.
    int soundCount(const std::string& prefix) const {
        const auto& log = h.soundLog();
        return static_cast<int>(std::count_if(
            log.begin(), log.end(), [&](const std::string& line) { return line.starts_with(prefix); }));
    }

    // Steps frame by frame until done() holds; the frames it took, or -1 within limit frames.
    int framesUntil(const std::function<bool()>& done, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            h.stepFrames(1);
            if (done()) return frame;
        }
        return -1;
    }

    // Taps the middle of a node of the menu, wherever its parents put it.
    void tapAt(const std::string& path) { ASSERT_TRUE(h.tapNode(path)) << path; }

    tg::GameHarness h;
    tg::Scene* menuScene = nullptr;
    MainMenu* menu = nullptr;
    mainAd* panel = nullptr;
};

// Names parameterized cases after their table row's name.
struct CaseName {
    template <class P> std::string operator()(const ::testing::TestParamInfo<P>& row) const {
        return row.param.name;
    }
};

// Paths of the nodes the player touches, from the running scene.
namespace paths {
inline const std::string menuRoot = "MainMenu/mainMenu/";
inline const std::string play = menuRoot + "playBtn";
inline const std::string moreFun = menuRoot + "moreFun";
inline const std::string title = menuRoot + "title";
inline const std::string panelRoot = "MainMenu/promotion/mainAd/";
inline const std::string privacy = panelRoot + "privacyBtn";
inline const std::string modalCross = panelRoot + "modal/cross";
inline const std::string modalOk = panelRoot + "modal/btnOk";
inline const std::string exitText = "MainMenu/promotion/exitMenu/text/";
inline const std::string yes = exitText + "yes";
inline const std::string no = exitText + "no";
} // namespace paths
