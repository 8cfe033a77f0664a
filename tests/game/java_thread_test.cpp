// The bridge's native entry point called from a Java-side thread a thousand times a second while
// the main loop runs frames and polls the keys those calls write, as the map and the eating level
// do. Meant for the thread sanitizer (the tsan preset, docs/reliability.md); in the other builds it
// still checks that every answer lands and that the main loop never reads a height go backwards.
//
// The thread hands the entry point a JNI environment of our own that serves just the string calls
// it makes (a real VM's thread would hand its own); without a VM the "hideAd" it sends on takes the
// "receiver not found" path, as in a game without its Java side.
#include "app/SettingsKeys.h"
#include "bridge/NativeEntry.h"
#include "bridge/SendMessageWithParams.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "scenes/RewardedVideos.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

using namespace tg;

namespace {

// Java strings of this environment are UTF-16 texts of ours.
struct FakeString {
    std::u16string chars;
};

JNIEnv* fakeEnv() {
    static JNINativeInterface_ table = [] {
        JNINativeInterface_ t{};
        t.ExceptionCheck = [](JNIEnv*) -> jboolean { return JNI_FALSE; };
        t.GetStringLength = [](JNIEnv*, jstring s) -> jsize {
            return static_cast<jsize>(reinterpret_cast<FakeString*>(s)->chars.size());
        };
        t.GetStringChars = [](JNIEnv*, jstring s, jboolean* isCopy) -> const jchar* {
            if (isCopy) *isCopy = JNI_FALSE;
            return reinterpret_cast<const jchar*>(reinterpret_cast<FakeString*>(s)->chars.data());
        };
        t.ReleaseStringChars = [](JNIEnv*, jstring, const jchar*) {};
        return t;
    }();
    static JNIEnv env{&table};
    return &env;
}

std::u16string envelope(const char* name, const std::string& bundleId) {
    const std::string text = std::string(R"({"calling_method_name":")") + name +
                             R"(","calling_method_params":{"bundleid":")" + bundleId + "\"}}";
    return std::u16string(text.begin(), text.end());
}

TEST(JavaThread, EntryPointAThousandTimesASecondWhileTheMainLoopPollsTheKeys) {
    constexpr int kCalls = 1000;
    constexpr auto kPeriod = std::chrono::milliseconds(1);
    Harness h;
    setLogLevel(LogLevel::Error);
    SettingsStore& store = h.settings();

    // The main loop's side: a node that polls the video keys every 0.2 s as the game's scenes do.
    Scene* scene = Scene::create();
    RewardedVideos polled;
    int polls = 0;
    RewardedVideos::startPolling(scene, [&](float) {
        polled.read();
        ++polls;
    });
    h.run(scene);

    std::atomic<bool> done{false};
    std::chrono::steady_clock::duration javaTime{};
    std::thread java([&] {
        // Every code the Java side answers with, a banner height that only grows, and now and then
        // text that is not an envelope. Answers that change a key write the file before the call
        // returns (about a millisecond on a disk), so the heights come every 20th call.
        std::vector<std::string> unityCodes = {"0", "5"};
        for (int code : keys::kVideoCodes)
            unityCodes.push_back(std::to_string(code));
        const auto start = std::chrono::steady_clock::now();
        auto next = start;
        for (int i = 0; i < kCalls; ++i) {
            FakeString text;
            if (i % 20 == 0)
                text.chars = envelope("returnFromBanner", std::to_string(i));
            else if (i % 250 == 1)
                text.chars = u"{not an envelope";
            else
                text.chars =
                    envelope("returnFromUnity", unityCodes[static_cast<std::size_t>(i) % unityCodes.size()]);
            Java_co_mopsalt_twirlgala_AndroidNDKHelper_CPPNativeCallHandler(fakeEnv(), nullptr,
                                                                            reinterpret_cast<jstring>(&text));
            next += kPeriod;
            std::this_thread::sleep_until(next);
        }
        javaTime = std::chrono::steady_clock::now() - start;
        done = true;
    });

    // The main loop: frames, the keys read directly, its own writes and sends, as a level does.
    int frames = 0, seenHeight = 0;
    while (!done) {
        const int height = store.getInt(keys::adData, 0);
        EXPECT_GE(height, seenHeight) << "frame " << frames;
        seenHeight = height;
        RewardedVideos direct;
        direct.read();
        if (frames % 10 == 0) store.setBool(keys::touchState, frames % 20 == 0);
        if (frames % 30 == 0) SendMessageWithParams("showAd", nullptr);
        h.stepFrames(1);
        ++frames;
    }
    java.join();
    setLogLevel(LogLevel::Debug);

    const int lastBanner = (kCalls - 1) / 20 * 20;
    EXPECT_EQ(store.getInt(keys::adData, 0), lastBanner);
    EXPECT_TRUE(store.getBool(keys::scaleY, false));
    RewardedVideos after;
    after.read();
    for (int code : keys::kVideoCodes)
        EXPECT_TRUE(after.viewed(code)) << code;
    EXPECT_GT(polls, 1);
    std::printf("%d calls in %.2f s on the Java thread; %d frames and %d polls on the main loop\n", kCalls,
                std::chrono::duration<double>(javaTime).count(), frames, polls);
}

} // namespace
