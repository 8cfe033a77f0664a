// The bridge with a real Java VM and the Java side's jar, under -Xcheck:jni: the envelopes Java
// receives, its answers from its own thread while the main loop runs, the photo it saves, and a
// burst both ways that must leave no local references or threads behind. Every JNI warning the
// VM prints fails the test. Skipped when the machine has no JVM.
#include "bridge/NDKHelper.h"
#include "bridge/SendMessageWithParams.h"
#include "bridge/jni/JniLayer.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/JavaVm.h"
#include "tests/bridge/BridgeFixture.h"
#include "tests/harness/Harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

using bridgetest::BridgeFixture;
using namespace tg;
namespace fs = std::filesystem;

namespace {

// Runs the bridge against a real VM shared by the tests here: envelopes go out through
// SendMessageWithParams, and the Java helper's static methods are called over JNI to read what
// arrived, to send envelopes back and to wait until Java is idle. Java answers from its own
// thread, so a test waits with awaitJavaIdle before it judges results or lets go of objects its
// callbacks use. Behaviour is switched by system properties, which outlive a test. SetUp puts back
// the silent mode and the writable folder; a test that changes another property resets it itself.
constexpr const char* kHelper = "co/mopsalt/twirlgala/AndroidNDKHelper";

// One VM for the process (a VM cannot be started twice), with a home of its own so that the
// pictures folder comes from a user-dirs file of the test's making.
struct Vm {
    desktop::JavaVm vm;
    std::string home;
    // Stays false when the temporary folder cannot be made or the VM does not start; SetUp then
    // skips the test.
    bool started = false;

    Vm() {
        // mkdtemp writes the final name over the X characters, hence a string of our own and not a
        // literal.
        std::string pattern = (fs::temp_directory_path() / "twirlgala-java-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        home = pattern;
        fs::create_directories(home + "/config");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the VM starts. $HOME is written literally, for the reader of the file to expand.
        std::ofstream(home + "/config/user-dirs.dirs") << "# test\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
        // The environment is changed before the start, so the VM comes up with the test's home and
        // not the user's.
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        started =
            vm.start({TG_TEST_JAVA_JAR,
                      home,
                      {"-Xcheck:jni", "-Dtwirlgala.answerDelayMs=30", "-Dtwirlgala.videoMs=60",
                       "-Dtwirlgala.bannerHeight=120",
                       // Fixed numbers of compiler and collector threads, so a thread count means something.
                       "-XX:-UseDynamicNumberOfCompilerThreads", "-XX:+UseSerialGC"}});
    }
    ~Vm() {
        // The VM is stopped before its home is deleted. The home is empty if mkdtemp failed, and
        // then there is nothing to remove.
        vm.stop();
        if (!home.empty()) fs::remove_all(home);
    }
};

Vm& theVm() {
    // Started on first use and destroyed at process exit, so the tests share one VM and one home.
    static Vm vm;
    return vm;
}

// A JNIEnv belongs to one thread, so it is asked for anew on each use instead of being kept.
JNIEnv* env() {
    return bridge::jni::currentEnv();
}

// The old value is null when the property was not set before. An ASSERT in a helper leaves just
// the helper, so the calling test runs on after a failure here.
void setProperty(const std::string& name, const std::string& value) {
    JNIEnv* e = env();
    jclass system = e->FindClass("java/lang/System");
    jmethodID set = e->GetStaticMethodID(system, "setProperty",
                                         "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    jstring n = bridge::jni::newString(e, name), v = bridge::jni::newString(e, value);
    jobject old = e->CallStaticObjectMethod(system, set, n, v);
    // Checking right after the call is also what -Xcheck:jni demands: a further JNI call without
    // it prints a warning, and TearDown fails on that.
    ASSERT_FALSE(e->ExceptionCheck());
    for (jobject ref : {static_cast<jobject>(system), static_cast<jobject>(n), static_cast<jobject>(v), old})
        bridge::jni::deleteLocalRef(e, ref);
}

// Reading also empties Java's list: SetUp relies on this to drop leftovers, and the burst test to
// leave its warm-up out of the count.
std::vector<std::string> takeReceived() {
    JNIEnv* e = env();
    jclass helper = e->FindClass(kHelper);
    jmethodID take = e->GetStaticMethodID(helper, "takeReceived", "()[Ljava/lang/String;");
    auto texts = static_cast<jobjectArray>(e->CallStaticObjectMethod(helper, take));
    EXPECT_FALSE(e->ExceptionCheck());
    std::vector<std::string> out;
    const jsize count = texts ? e->GetArrayLength(texts) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto text = static_cast<jstring>(e->GetObjectArrayElement(texts, i));
        out.push_back(bridge::jni::readString(e, text));
        // Released inside the loop because the burst test reads 5400 texts, and as many live local
        // references would exceed what -Xcheck:jni accepts without a warning.
        e->DeleteLocalRef(text);
    }
    bridge::jni::deleteLocalRef(e, texts);
    e->DeleteLocalRef(helper);
    return out;
}

bool awaitJavaIdle() {
    JNIEnv* e = env();
    jclass helper = e->FindClass(kHelper);
    jmethodID await = e->GetStaticMethodID(helper, "awaitIdle", "(J)Z");
    // The argument travels through C varargs, where nothing converts it to the (J) of the
    // signature; a plain int would have the wrong width.
    const bool idle = e->CallStaticBooleanMethod(helper, await, static_cast<jlong>(20000));
    EXPECT_FALSE(e->ExceptionCheck());
    e->DeleteLocalRef(helper);
    return idle;
}

// Java hands envelope to the game `times` times from its own thread.
void sendFromJava(const std::string& envelope, int times) {
    JNIEnv* e = env();
    jclass helper = e->FindClass(kHelper);
    jmethodID send = e->GetStaticMethodID(helper, "sendToNative", "(Ljava/lang/String;I)V");
    jstring text = bridge::jni::newString(e, envelope);
    // Returning from this call does not mean the envelopes have been handled; the burst test waits
    // with awaitJavaIdle afterwards.
    e->CallStaticVoidMethod(helper, send, text, static_cast<jint>(times));
    EXPECT_FALSE(e->ExceptionCheck());
    e->DeleteLocalRef(text);
    e->DeleteLocalRef(helper);
}

// Thread.activeCount covers the calling thread's group and its subgroups, so it shows attached
// threads that were never detached. VM-internal threads show up in processThreads instead.
int javaThreads() {
    JNIEnv* e = env();
    jclass thread = e->FindClass("java/lang/Thread");
    jmethodID count = e->GetStaticMethodID(thread, "activeCount", "()I");
    const int n = e->CallStaticIntMethod(thread, count);
    EXPECT_FALSE(e->ExceptionCheck());
    e->DeleteLocalRef(thread);
    return n;
}

// Linux keeps one entry in this folder per thread of the process, native and Java alike.
int processThreads() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

Dictionary* loadAdMobParams() {
    Dictionary* d = Dictionary::create();
    d->setObject(String::create("loadADMob"), "bundleid");
    return d;
}

class JavaSideTest : public BridgeFixture {
protected:
    // The skip returns from SetUp before capturing begins. Otherwise silence comes first, then the
    // wait, then the emptying of the list: in another order, a late answer from the previous test
    // could still add an envelope to this one's.
    void SetUp() override {
        BridgeFixture::SetUp();
        if (!theVm().started) GTEST_SKIP() << "no Java VM on this machine";
        ::testing::internal::CaptureStdout();
        setProperty("twirlgala.bridge.silent", "true");
        setProperty("twirlgala.writable", folder());
        awaitJavaIdle();
        takeReceived();
    }
    // Runs after a skip too, so it repeats the started check: there is no capture to fetch then.
    // Waiting first lets late answers finish while the fixture still stands and brings their
    // warnings into the captured output.
    void TearDown() override {
        if (theVm().started) {
            EXPECT_TRUE(awaitJavaIdle());
            const std::string vmOutput = ::testing::internal::GetCapturedStdout();
            EXPECT_EQ(vmOutput.find("WARNING"), std::string::npos) << vmOutput;
        }
        BridgeFixture::TearDown();
    }
};

TEST_F(JavaSideTest, JavaReceivesTheExactEnvelopeText) {
    SendMessageWithParams("savePhoto", nullptr);
    SendMessageWithParams("loadAdMobBanner", loadAdMobParams());
    Dictionary* accented = Dictionary::create();
    // The text is UTF-8 with one two-byte and one four-byte character. The second, U+1F600, does
    // not fit one UTF-16 unit: less 0x10000 it is 0xF600, whose upper ten bits give D83D and lower
    // ten DE00, the pair expected below.
    accented->setObject(String::create("caf\xc3\xa9 \xf0\x9f\x98\x80"), "bundleid");
    SendMessageWithParams("showAd", accented);
    const std::vector<std::string> expected = {
        R"({"calling_method_name":"savePhoto"})",
        R"({"calling_method_name":"loadAdMobBanner","calling_method_params":{"bundleid":"loadADMob"}})",
        R"({"calling_method_name":"showAd","calling_method_params":{"bundleid":"caf\u00E9 \uD83D\uDE00"}})",
    };
    // Both ends are compared with the same list, so the record the other tests read is shown to
    // match what Java got.
    EXPECT_EQ(takeReceived(), expected);
    EXPECT_EQ(sent(), expected);
}

TEST_F(JavaSideTest, AnswersFromJavasThreadSetTheKeysWhileTheMainLoopRuns) {
    std::mutex mutex;
    std::vector<std::thread::id> answeredOn;
    // The sink runs on whichever thread logs, here Java's as well as the main one, so the list
    // needs the lock. rfind with position 0 is a prefix test.
    setLogSink([&](LogLevel, const std::string& line) {
        if (line.rfind("returnFromUnity", 0) == 0 || line == "in helper") {
            std::lock_guard lock(mutex);
            answeredOn.push_back(std::this_thread::get_id());
        }
    });
    setProperty("twirlgala.bridge.silent", "false");
    setProperty("twirlgala.ads", "simulate");
    harness_.run(Scene::create());
    SendMessageWithParams("loadAdMobBanner", loadAdMobParams());
    SendMessageWithParams("callUnityAd10", nullptr);

    SettingsStore& store = SettingsStore::instance();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Polls the two flags the answers end in, one per request, and steps frames meanwhile. The
    // deadline turns a lost answer into failed checks instead of a hang.
    while (!(store.getBool("video10Viewed") && store.getBool("scaleY")) &&
           std::chrono::steady_clock::now() < deadline) {
        harness_.stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The sink refers to locals of this test, so Java must be idle before it is taken away.
    EXPECT_TRUE(awaitJavaIdle());
    setLogSink({});
    EXPECT_EQ(store.getInt("adData"), 120);
    EXPECT_TRUE(store.getBool("scaleY"));
    EXPECT_TRUE(store.getBool("unityAdLoaded"));
    EXPECT_TRUE(store.getBool("video10Viewed"));
    const std::vector<std::string> received = takeReceived();
    // An ASSERT, because the next line indexes the list. The third envelope is the hideAd that the
    // banner's answer triggers, after the two requests.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[2], R"({"calling_method_name":"hideAd"})");
    ASSERT_EQ(answeredOn.size(), 3u); // the banner, then the video's two codes
    for (std::thread::id id : answeredOn)
        EXPECT_NE(id, std::this_thread::get_id());
    setProperty("twirlgala.ads", "none");
}

// A desktop has no advertisements: no banner is reported, so no scene is squeezed. With the host
// the video is its stand-in, watched when the host says so; the banner the game shows under
// --ads simulate is the host's to draw.
TEST_F(JavaSideTest, TheHostShowsWhatAPhoneWould) {
    std::mutex mutex;
    std::vector<std::string> asked;
    // The callback may run on Java's thread while the test reads the list, so both sides take the
    // lock.
    desktop::JavaVm::setHostRequests([&](const std::string& what, const std::string& value) {
        std::lock_guard lock(mutex);
        asked.push_back(what + " " + value);
    });
    const auto askedSoFar = [&] {
        std::lock_guard lock(mutex);
        return asked;
    };
    setProperty("twirlgala.bridge.silent", "false");
    setProperty("twirlgala.video", "host");
    harness_.run(Scene::create());
    SendMessageWithParams("loadAdMobBanner", loadAdMobParams());
    SendMessageWithParams("showAd", nullptr);
    SendMessageWithParams("callUnityAd10", nullptr);
    ASSERT_TRUE(awaitJavaIdle());
    SettingsStore& store = SettingsStore::instance();
    EXPECT_FALSE(store.getBool("scaleY"));
    EXPECT_EQ(store.getInt("adData"), 0);
    EXPECT_TRUE(store.getBool("unityAdLoaded"));
    EXPECT_FALSE(store.getBool("video10Viewed")) << "not before the player has watched it";
    // The showAd above leaves no trace here because advertisements are not simulated yet.
    EXPECT_EQ(askedSoFar(), (std::vector<std::string>{"video 10"}));

    desktop::JavaVm::videoFinished("10");
    ASSERT_TRUE(awaitJavaIdle());
    EXPECT_TRUE(store.getBool("video10Viewed"));

    setProperty("twirlgala.ads", "simulate");
    SendMessageWithParams("showAd", nullptr);
    SendMessageWithParams("hideAd", nullptr);
    ASSERT_TRUE(awaitJavaIdle());
    // The shown banner carries the height the VM was started with, 120; hiding it is a request for
    // height 0.
    EXPECT_EQ(askedSoFar(), (std::vector<std::string>{"video 10", "banner 120", "banner 0"}));
    // Dropped before the list and mutex it refers to go out of scope.
    desktop::JavaVm::setHostRequests({});
    setProperty("twirlgala.ads", "none");
    setProperty("twirlgala.video", "");
}

TEST_F(JavaSideTest, SavePhotoCopiesIntoThePicturesFolderWithoutOverwriting) {
    const std::string capture = "\x89PNG not really, but bytes";
    std::ofstream(folder() + "GalleryImageName.png", std::ios::binary) << capture;
    setProperty("twirlgala.bridge.silent", "false");
    // Two requests back to back would most likely share a time stamp, so the second file must
    // still get a name of its own.
    SendMessageWithParams("savePhoto", nullptr);
    SendMessageWithParams("savePhoto", nullptr);
    ASSERT_TRUE(awaitJavaIdle());

    const fs::path pictures = theVm().home + "/Bilder";
    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator(pictures))
        saved.push_back(entry.path());
    // The exact count holds because the other photo test saves to a folder of its own.
    ASSERT_EQ(saved.size(), 2u);
    for (const fs::path& file : saved) {
        EXPECT_EQ(file.extension(), ".png");
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), capture) << file;
    }
}

TEST_F(JavaSideTest, SavePhotoFollowsNoLinkAndLeavesNoSideFile) {
    const fs::path pictures = theVm().home + "/Fotos";
    fs::create_directories(pictures);
    // This property takes precedence over the folder from the user-dirs file, so the emptiness
    // check is not upset by photos of the previous test.
    setProperty("twirlgala.pictures", pictures.string());
    setProperty("twirlgala.bridge.silent", "false");
    const std::string capture = folder() + "GalleryImageName.png";
    const std::string victim = theVm().home + "/victim.txt";
    std::ofstream(victim) << "private";
    // create_symlink fails if something already has that name.
    fs::remove(capture);
    fs::create_symlink(victim, capture);
    SendMessageWithParams("savePhoto", nullptr);
    ASSERT_TRUE(awaitJavaIdle());
    EXPECT_TRUE(fs::is_empty(pictures)) << "a capture that is a link was copied";

    // A real capture is copied whole under its stamped name, and nothing else is left.
    fs::remove(capture);
    std::ofstream(capture, std::ios::binary) << "\x89PNG bytes";
    SendMessageWithParams("savePhoto", nullptr);
    ASSERT_TRUE(awaitJavaIdle());
    // Reset ahead of the size check, whose failure would leave the test and let the next one
    // inherit the folder.
    setProperty("twirlgala.pictures", "");
    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator(pictures))
        saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].filename().string().rfind("TwirlGala-", 0), 0u) << saved[0];
    std::ifstream in(saved[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "\x89PNG bytes");
}

TEST_F(JavaSideTest, BurstBothWaysLeavesNoReferencesOrThreadsBehind) {
    constexpr int kBurst = 5000;
    // Code 14 writes no key and gets no reply, so this half of the burst measures the crossing
    // alone.
    const std::string ignored =
        R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":"14"}})";
    const std::string banner =
        R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"90"}})";
    const auto burst = [&](int times) {
        for (int i = 0; i < times; ++i)
            SendMessageWithParams("loadAdMobInterstitial", loadAdMobParams());
        // A thread of ours is attached for its sends and detached when it ends.
        std::thread([&] {
            for (int i = 0; i < times / 25; ++i)
                SendMessageWithParams("showAd", nullptr);
        }).join();
        sendFromJava(ignored, times);
        sendFromJava(banner, times / 25); // each answered by a "hideAd" from inside the native call
        // No frames are stepped in this test, so the pool with the parameter dictionaries is
        // emptied by hand.
        AutoreleasePool::instance().drain();
        EXPECT_TRUE(awaitJavaIdle());
    };
    burst(200); // the VM's own threads settle
    takeReceived();
    // Baselines are taken after the warm-up, so threads the VM starts on first use do not count as
    // leaks.
    const int threadsBefore = processThreads();
    const int javaThreadsBefore = javaThreads();

    // Keeps thousands of log lines out of the output; the level is put back afterwards because it
    // is shared by the process.
    setLogLevel(LogLevel::Warning);
    burst(kBurst);
    setLogLevel(LogLevel::Debug);
    EXPECT_EQ(processThreads(), threadsBefore);
    EXPECT_EQ(javaThreads(), javaThreadsBefore);
    const std::vector<std::string> received = takeReceived();
    // 5000 interstitial requests, 200 showAd from our own thread and 200 hideAd replies to the
    // banners make 5400.
    EXPECT_EQ(received.size(), static_cast<std::size_t>(kBurst + 2 * (kBurst / 25)));
    EXPECT_EQ(SettingsStore::instance().getInt("adData"), 90);
}

} // namespace
