#pragma once
// The app's Java side in an embedded Java VM: the JVM library loaded at run time, a VM started
// with the Java side's jar on its class path, the game's native entry point bound to it and the
// VM handed to the bridge. Without a JVM the game runs on: the bridge finds no receiver.

#include <functional>
#include <string>
#include <vector>

namespace tg::desktop {

struct Options;

class JavaVm {
public:
    struct Settings {
        std::string jarPath;              // the Java side's jar ("" : defaultJarPath())
        std::string writablePath;         // handed to the Java side (it finds the capture file there)
        std::vector<std::string> options; // more VM options, e.g. "-Xcheck:jni", "-Dname=value"
    };

    JavaVm() = default;
    ~JavaVm() { stop(); }
    JavaVm(const JavaVm&) = delete;
    JavaVm& operator=(const JavaVm&) = delete;

    // What the host starts for its options: the writable folder of --data-dir or the default
    // one; a scripted run gets a silent Java side (scripts answer for it with `message`), so that
    // no answer arrives at a wall-clock moment. $TWIRLGALA_JAVA overrides: "off" (no VM),
    // "silent", "answer". A scripted run or the autoplay saves its photos into "Pictures" of the
    // writable folder instead of the player's pictures folder. The rewarded video is the host's
    // stand-in only in a window the player plays (elsewhere it counts as watched after a while);
    // --ads simulate and --verbose are handed on.
    static Settings settingsFor(const Options& options);

    // Starts the VM on the calling thread (the main thread). Logs one line either way; false
    // when no JVM library, no VM or no Java side class could be had, or $TWIRLGALA_JAVA is "off".
    // A process can start one VM in its life: a second start after stop() fails.
    bool start(const Settings& settings);
    // Stops the Java side's thread (no answer comes in after this), takes the VM from the bridge
    // and destroys it.
    void stop();
    bool isRunning() const { return vm_ != nullptr; }

    // What the Java side asks the host to show (what, value): "banner" with a height in device
    // pixels (0: hidden), "video" with the code to hand to videoFinished, "saved" with a saved
    // photo's path. Called on the Java side's thread; without a handler the asks are dropped.
    using HostRequests = std::function<void(const std::string& what, const std::string& value)>;
    static void setHostRequests(HostRequests handler);
    // The player has watched the video stand-in: the Java side answers code as watched.
    static void videoFinished(const std::string& code);

    // The JVM libraries tried, in order: under javaHome (when given), then the default JDK.
    static std::vector<std::string> libraryCandidates(const char* javaHome);
    // The jar beside the executable, else where the install puts it (<exe>/../share/twirlgala),
    // else the one the build made.
    static std::string defaultJarPath();

private:
    void* vm_ = nullptr; // JavaVM*
};

} // namespace tg::desktop
