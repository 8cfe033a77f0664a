// What the host asks of the Java VM: where the JVM library is looked for, which runs get a silent
// Java side, and that a run without a VM says so in one line and goes on.
#include "engine/base/Log.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/JavaVm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using tg::desktop::JavaVm;
using tg::desktop::Options;

namespace {

// Checks the decisions made around starting the VM, without starting one: the library search list,
// the options settingsFor derives from the command line and the TWIRLGALA_JAVA variable, and a
// refused start. The option tests search the resulting list for a -D entry, so its order does not
// matter. The environment belongs to the whole process, so a test that sets the variable also
// unsets it.
bool silent(const JavaVm::Settings& settings) {
    const auto& o = settings.options;
    return std::find(o.begin(), o.end(), "-Dtwirlgala.bridge.silent=true") != o.end();
}

TEST(JavaVm, LibraryCandidatesPutJavaHomeFirst) {
    EXPECT_EQ(JavaVm::libraryCandidates("/opt/jdk"),
              (std::vector<std::string>{"/opt/jdk/lib/server/libjvm.so", "/opt/jdk/jre/lib/server/libjvm.so",
                                        "/usr/lib/jvm/default-java/lib/server/libjvm.so",
                                        "/usr/lib/jvm/default-java/jre/lib/server/libjvm.so"}));
    // A null and an empty Java home count as the same: the two candidates under it drop out and
    // the two fixed ones remain.
    EXPECT_EQ(JavaVm::libraryCandidates(nullptr), JavaVm::libraryCandidates(""));
    EXPECT_EQ(JavaVm::libraryCandidates(nullptr).size(), 2u);
}

TEST(JavaVm, ScriptedRunsGetASilentJavaSideUnlessTold) {
    struct Case {
        const char* mode; // TWIRLGALA_JAVA, nullptr: unset
        bool scripted;
        bool silent;
    };
    // "answer" keeps a scripted run talking and "silent" hushes an interactive one. An unknown
    // word acts as if the variable were unset, so the script decides.
    const Case cases[] = {
        {nullptr, false, false}, {nullptr, true, true},     {"answer", true, false},
        {"silent", false, true}, {"something", true, true},
    };
    for (const Case& c : cases) {
        if (c.mode)
            setenv("TWIRLGALA_JAVA", c.mode, 1);
        else
            unsetenv("TWIRLGALA_JAVA");
        Options options;
        options.dataDir = "/data";
        if (c.scripted) options.script = "play.txt";
        const JavaVm::Settings settings = JavaVm::settingsFor(options);
        EXPECT_EQ(silent(settings), c.silent) << (c.mode ? c.mode : "unset") << " scripted=" << c.scripted;
        EXPECT_EQ(settings.writablePath, "/data");
    }
    unsetenv("TWIRLGALA_JAVA");
}

TEST(JavaVm, OnlyAPlayerSavesPhotosIntoTheirPicturesFolder) {
    const auto pictures = [](const JavaVm::Settings& s) {
        for (const std::string& o : s.options)
            if (o.rfind("-Dtwirlgala.pictures=", 0) == 0) return o.substr(o.find('=') + 1);
        return std::string();
    };
    Options options;
    options.dataDir = "/data";
    EXPECT_EQ(pictures(JavaVm::settingsFor(options)), "") << "a player's photos go to the gallery";
    options.autoplay = true;
    EXPECT_EQ(pictures(JavaVm::settingsFor(options)), "/data/Pictures");
    // Switched off again so that the script alone has to redirect the photos.
    options.autoplay = false;
    options.script = "play.txt";
    EXPECT_EQ(pictures(JavaVm::settingsFor(options)), "/data/Pictures");
}

TEST(JavaVm, WithoutAVmTheRunGoesOnAfterOneLine) {
    std::vector<std::string> lines;
    tg::setLogSink([&](tg::LogLevel, const std::string& line) { lines.push_back(line); });
    // "off" makes the start fail even on a machine that has a JVM, so the outcome is the same
    // everywhere.
    setenv("TWIRLGALA_JAVA", "off", 1);
    JavaVm vm;
    EXPECT_FALSE(vm.start({}));
    EXPECT_FALSE(vm.isRunning());
    unsetenv("TWIRLGALA_JAVA");
    // The sink writes to a local vector and must be gone before that is.
    tg::setLogSink({});
    EXPECT_EQ(lines.size(), 1u);
}

} // namespace
