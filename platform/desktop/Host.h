#pragma once
// The desktop host: init / event / iterate / quit around the engine's director.
//
//   init     the writable folder, the audio back end, the view factory (a window, or memory when
//            headless), then the app's launch handler
//   event    SDL events through the InputMapper: touches in design units, back keys, full screen,
//            background and foreground, the end
//   iterate  in a window the player plays, as many Director steps as the wall clock asks with only
//            the last drawn (FramePacer); in scripts, the autoplay and headless runs exactly one
//            step a frame, paced at the director's interval in a window (headless runs go as fast
//            as they can)
//   quit     Director::reset, then the view, the renderer, the audio and SDL go

#include "engine/base/HeapPolicy.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/InputMapper.h"
#include "platform/desktop/ScenarioHost.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace tg {
class Application;
struct Image;
} // namespace tg

namespace tg::desktop {

class FramePacer;
class Overlays;
class SdlView;

// "0.1.0".
const char* versionText();

// Process exit codes.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;   // a scenario step failed, or a frame could not be recorded
constexpr int kExitUsage = 2;    // bad command line or bad script
constexpr int kExitNoWindow = 3; // no window could be opened (no display)

// The largest scenario script the host reads.
constexpr std::size_t kMaxScriptBytes = 16 * 1024 * 1024;

class Host : public ScenarioHost {
public:
    // out receives the scenario runner's JSON lines and the demo's report.
    Host(Options options, std::ostream& out);
    ~Host() override;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Launches app and runs it to the end. Answers a process exit code.
    int run(Application& app);
    // A scenario played after launch when no --script is given (--autoplay); the run then goes
    // on until its frame limit or the end of the game.
    void setAutoplayScript(std::string script) { autoplay_ = std::move(script); }

    // --- for the scenario runner
    // One frame: pending events, one director step, the frame shown and recorded. False once
    // the game has ended (window closed, Director::end, the frame limit reached).
    bool stepFrame() override;
    // The last drawn frame as a PNG file; false with why.
    bool saveFrame(const std::string& path, std::string& error) override;

    std::uint64_t framesRun() const override { return framesRun_; }
    bool isHeadless() const { return options_.headless; }

private:
    struct Drawing;

    bool init(Application& app, int& exitCode);
    void setupFolders();
    void chooseLanguage();
    void registerCommands();
    void handleEvents();
    void takeJavaRequests();
    void holdSound();
    void handle(const HostInput& input);
    void iterate();
    void pace();
    static double secondsNow();
    void quit();
    bool attachDrawing();
    void record(std::uint64_t before);
    void writeFrameTimes() const;
    void takeSoundCommands();
    void writeSoundLog() const;
    void writePictureSizes() const;
    bool readFrame(Image& out);
    SdlView* window() const;
    std::int64_t frameLimit() const;

    Options options_;
    std::string autoplay_;
    std::ostream& out_;
    Application* app_ = nullptr;
    InputMapper input_;
    std::unique_ptr<Overlays> overlays_;
    std::unique_ptr<Drawing> drawing_;
    // What the Java side asked the host to show, from its thread.
    std::mutex requestsMutex_;
    std::vector<std::pair<std::string, std::string>> requests_;
    bool inBackground_ = false;
    bool soundHeld_ = false;
    bool backTaken_ = false; // the back key's press went to an overlay, so does its release
    bool sdlStarted_ = false;
    bool done_ = false;
    bool recordFailed_ = false;
    bool quitDone_ = false;
    std::uint64_t framesRun_ = 0;
    std::uint64_t nextFrameAt_ = 0;     // performance-counter ticks, for one step a frame
    std::unique_ptr<FramePacer> pacer_; // real time: a window the player plays
    int slowFrameMs_ = 0;               // $TWIRLGALA_SLOW_FRAME_MS
    // --frame-times: each frame's wall-clock and main-thread CPU milliseconds (the input before it
    // and its mainLoop), the scene it ran and the process's minor page faults; seconds from the
    // start of the process to the end of the first drawn frame.
    struct FrameTime {
        double ms;
        double cpuMs;
        std::string scene;
        long faults;
    };
    std::vector<FrameTime> frameTimes_;
    // --sound-log: every sound command with the game time of the frame it was given in.
    std::vector<std::pair<double, std::string>> soundCommands_;
    std::size_t soundCommandsTaken_ = 0;
    double soundClock_ = 0; // seconds of game time before this frame
    double firstFrameAfter_ = -1;
    std::chrono::steady_clock::time_point lastFrameEnd_;
    double lastFrameEndCpu_ = 0; // seconds of main-thread CPU time
    long lastFrameEndFaults_ = 0;
    HeapPolicy heap_; // the heaps: what they keep, and where the scenes change they give back
};

} // namespace tg::desktop
