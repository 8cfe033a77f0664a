// The settings store shared by the Java side's thread (the native entry point writing answers)
// and the main loop (reading, writing its own keys, sending messages) at the same time. Run it
// under the debug build: a race shows there as a crash or a sanitizer report.
#include "bridge/Incoming.h"
#include "bridge/SendMessageWithParams.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "tests/bridge/BridgeFixture.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

using bridgetest::BridgeFixture;
using namespace tg;

namespace {

std::string answer(const std::string& name, const std::string& bundleId) {
    return R"({"calling_method_name":")" + name + R"(","calling_method_params":{"bundleid":")" + bundleId +
           "\"}}";
}

class SharedSettingsTest : public BridgeFixture {};

TEST_F(SharedSettingsTest, JavaThreadWritesWhileTheMainLoopReadsAndWrites) {
    constexpr int kAnswers = 400;
    const int codes[] = {10, 11, 12, 13, 20, 21, 22, 23, 30, 31, 32, 33};
    setLogLevel(LogLevel::Warning);
    harness_.run(Scene::create());
    SettingsStore& store = SettingsStore::instance();

    std::atomic<bool> done{false};
    std::thread java([&] {
        for (int i = 0; i < kAnswers; ++i) {
            bridge::receiveFromJava(answer("returnFromUnity", i % 2 ? "5" : "0"));
            bridge::receiveFromJava(answer("returnFromUnity", std::to_string(codes[i % 12])));
            bridge::receiveFromJava(answer("returnFromBanner", std::to_string(i)));
        }
        done = true;
    });
    int mainWrites = 0, seenHeight = 0;
    while (!done) {
        // Heights only grow on the Java side, so the main loop never reads one go backwards.
        const int height = store.getInt("adData");
        EXPECT_GE(height, seenHeight);
        seenHeight = height;
        store.setBool("touchState", mainWrites % 2 == 0);
        ++mainWrites;
        SendMessageWithParams("showAd", nullptr);
        harness_.stepFrames(1);
    }
    java.join();
    setLogLevel(LogLevel::Debug);

    EXPECT_EQ(store.getInt("adData"), kAnswers - 1);
    EXPECT_TRUE(store.getBool("scaleY"));
    EXPECT_FALSE(store.getBool("unityAdLoaded", true)); // the last code was 5
    for (int code : codes)
        EXPECT_TRUE(store.getBool("video" + std::to_string(code) + "Viewed")) << code;
    const std::vector<std::string> out = sent();
    EXPECT_EQ(std::count(out.begin(), out.end(), R"({"calling_method_name":"hideAd"})"), kAnswers);
    EXPECT_EQ(std::count(out.begin(), out.end(), R"({"calling_method_name":"showAd"})"), mainWrites);

    // The file holds the last state of both threads' writes.
    const auto inMemory = settings();
    store.reset();
    store.open(folder() + "settings.json");
    EXPECT_EQ(settings(), inMemory);
}

} // namespace
