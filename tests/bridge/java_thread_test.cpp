// The bridge's native entry point called from a Java-side thread a thousand times a second while
// the main loop runs frames and polls the keys those calls write, as the map and the eating level
// do. Meant for the thread sanitizer (the tsan preset, docs/reliability.md); in the other builds it
// still checks that every answer lands and that the main loop never reads a height go backwards.
//
// Two Java-side threads: one of ours handing the entry point a JNI environment that serves just the
// string calls it makes, and, when the machine has a Java VM, a thread attached to the VM that
// calls the Java side's deliverNow, which calls the entry point through the VM as an answer does.
#include "common/SettingsKeys.h"
#include "bridge/NativeEntry.h"
#include "bridge/SendMessageWithParams.h"
#include "bridge/jni/JniLayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "platform/desktop/JavaVm.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace tg;

namespace {

// One call of the entry point with an envelope text, made on the Java-side thread.
using Deliver = std::function<void(const std::string& text)>;
// Runs on the Java-side thread: sets it up, hands over its way of calling, tears it down.
using JavaThreadBody = std::function<void(const std::function<void(const Deliver&)>& calls)>;

// Java strings of the stand-in environment are UTF-16 texts of ours.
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

void standInThread(const std::function<void(const Deliver&)>& calls) {
    calls([](const std::string& text) {
        FakeString s{std::u16string(text.begin(), text.end())};
        Java_co_mopsalt_twirlgala_AndroidNDKHelper_CPPNativeCallHandler(fakeEnv(), nullptr,
                                                                        reinterpret_cast<jstring>(&s));
    });
}

// One VM for the process (a VM cannot be started twice); its Java side records what it is sent
// and answers nothing.
desktop::JavaVm* javaVm() {
    static desktop::JavaVm vm;
    static const bool started = [] {
        const std::string writable = std::filesystem::temp_directory_path().string();
        return vm.start({TG_TEST_JAVA_JAR, writable, {"-Dtwirlgala.bridge.silent=true"}});
    }();
    return started ? &vm : nullptr;
}

void vmThread(const std::function<void(const Deliver&)>& calls) {
    // The thread is attached to the VM on first use and detached when it ends.
    JNIEnv* env = bridge::jni::currentEnv();
    ASSERT_NE(env, nullptr);
    jclass helper = env->FindClass("co/mopsalt/twirlgala/AndroidNDKHelper");
    ASSERT_NE(helper, nullptr);
    jmethodID deliverNow = env->GetStaticMethodID(helper, "deliverNow", "(Ljava/lang/String;)V");
    ASSERT_NE(deliverNow, nullptr);
    calls([&](const std::string& text) {
        jstring s = bridge::jni::newString(env, text);
        env->CallStaticVoidMethod(helper, deliverNow, s);
        EXPECT_FALSE(env->ExceptionCheck());
        env->DeleteLocalRef(s);
    });
    env->DeleteLocalRef(helper);
}

std::string envelope(const char* name, const std::string& bundleId) {
    return std::string(R"({"calling_method_name":")") + name + R"(","calling_method_params":{"bundleid":")" +
           bundleId + "\"}}";
}

// Reads what the game's 0.2 s poll reads: the ad flag and the twelve video flags.
int readVideoKeys(const SettingsStore& store) {
    int viewed = store.getBool(keys::unityAdLoaded, false) ? 1 : 0;
    for (int code : keys::kVideoCodes)
        viewed += store.getBool(keys::videoViewed(code), false) ? 1 : 0;
    return viewed;
}

void runJavaThreadAgainstTheMainLoop(const JavaThreadBody& body) {
    constexpr int kCalls = 1000;
    constexpr auto kPeriod = std::chrono::milliseconds(1);
    Harness h;
    setLogLevel(LogLevel::Error);
    SettingsStore& store = h.settings();

    // The main loop's side: a node that polls the video keys every 0.2 s as the game's scenes do.
    Scene* scene = Scene::create();
    int polls = 0;
    scene->schedule(
        [&](float) {
            readVideoKeys(store);
            ++polls;
        },
        0.2f, "collectDataKey");
    h.run(scene);

    std::atomic<bool> done{false};
    std::chrono::steady_clock::duration javaTime{};
    std::thread java([&] {
        body([&](const Deliver& deliver) {
            // Every code the Java side answers with, a banner height that only grows, and now and
            // then text that is not an envelope. An answer that changes a key writes the file
            // before the call returns (a millisecond or more on a disk), so those come now and
            // then: a height every 20th call, "not ready" (5) every 100th.
            std::vector<std::string> unityCodes = {"0"};
            for (int code : keys::kVideoCodes)
                unityCodes.push_back(std::to_string(code));
            const auto start = std::chrono::steady_clock::now();
            auto next = start;
            for (int i = 0; i < kCalls; ++i) {
                if (i % 20 == 0)
                    deliver(envelope("returnFromBanner", std::to_string(i)));
                else if (i % 100 == 7)
                    deliver(envelope("returnFromUnity", "5"));
                else if (i % 250 == 1)
                    deliver("{not an envelope");
                else
                    deliver(envelope("returnFromUnity",
                                     unityCodes[static_cast<std::size_t>(i) % unityCodes.size()]));
                next += kPeriod;
                std::this_thread::sleep_until(next);
            }
            javaTime = std::chrono::steady_clock::now() - start;
        });
        done = true;
    });

    // The main loop: frames, the keys read directly, its own writes and sends, as a level does.
    int frames = 0, seenHeight = 0;
    while (!done) {
        const int height = store.getInt(keys::adData, 0);
        EXPECT_GE(height, seenHeight) << "frame " << frames;
        seenHeight = height;
        readVideoKeys(store);
        if (frames % 10 == 0) store.setBool(keys::touchState, frames % 20 == 0);
        if (frames % 30 == 0) SendMessageWithParams("showAd", nullptr);
        h.stepFrames(1);
        ++frames;
    }
    java.join();
    setLogLevel(LogLevel::Debug);

    EXPECT_EQ(store.getInt(keys::adData, 0), (kCalls - 1) / 20 * 20);
    EXPECT_TRUE(store.getBool(keys::scaleY, false));
    for (int code : keys::kVideoCodes)
        EXPECT_TRUE(store.getBool(keys::videoViewed(code), false)) << code;
    EXPECT_GT(polls, 1);
    std::printf("%d calls in %.2f s on the Java-side thread; %d frames and %d polls on the main loop\n",
                kCalls, std::chrono::duration<double>(javaTime).count(), frames, polls);
}

TEST(JavaThread, EntryPointAThousandTimesASecondWhileTheMainLoopPollsTheKeys) {
    runJavaThreadAgainstTheMainLoop(standInThread);
}

TEST(JavaThread, ThroughTheJavaVmAThousandTimesASecondWhileTheMainLoopPollsTheKeys) {
    if (!javaVm()) GTEST_SKIP() << "no Java VM on this machine";
    runJavaThreadAgainstTheMainLoop(vmThread);
}

} // namespace
