#pragma once
// The desktop host: init / event / iterate / quit around the engine's director.
//
//   init     the writable folder, the audio back end, the view factory (a window, or memory when
//            headless), then the app's launch handler
//   event    SDL events through the InputMapper: touches in design units, back keys, full screen,
//            background and foreground, the end
//   iterate  the paced loop (platform/shared/PacedLoop.h) on SDL's clock: in a window the player
//            plays, as many Director steps as the wall clock asks with only the last drawn; in
//            scripts, the autoplay and headless runs exactly one step a frame, paced at the
//            director's interval in a window (headless runs go as fast as they can); what the run
//            writes beside (--record, --frame-times, --sound-log, --picture-sizes) is RunOutputs
//   quit     the run's files written, Director::reset, then the view, the renderer, the audio and
//            SDL go

#include "engine/base/HeapPolicy.h"
#include "engine/files/FolderLock.h"
#include "platform/desktop/CommandLine.h"
#include "platform/shared/Clock.h"
#include "platform/shared/InputMapper.h"
#include "platform/shared/PacedLoop.h"
#include "platform/shared/ScenarioHost.h"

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

class Overlays;
class RunOutputs;
class SdlView;

// "0.1.0".
const char* versionText();

// Process exit codes.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;   // a scenario step failed, or a frame could not be recorded
constexpr int kExitUsage = 2;    // bad command line or bad script
constexpr int kExitInUse = 2;    // a script or headless run on a data folder another copy is using
constexpr int kExitNoWindow = 3; // no window could be opened (no display)
constexpr int kExitNoAssets = 3; // the asset folder is not the game's (empty, wrong, missing)

// The largest scenario script the host reads.
constexpr std::size_t kMaxScriptBytes = 16 * 1024 * 1024;

class Host : public host::ScenarioHost {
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
    // The game's own run: its asset folder must be the game's asset tree (the index the build
    // writes), or the run ends before anything opens. Examples with no assets run without.
    void requireAssetTree() { requireAssetTree_ = true; }
    // Before anything else starts (the Java side, a window): the folders, the asset tree's check,
    // the data folder's lock and the language. False with the process exit code when the run
    // must end here. run() prepares too when this was not called.
    bool prepare(int& exitCode);

    // --- for the scenario runner
    // One frame: pending events, one director step, the frame shown and recorded. False once
    // the game has ended (window closed, Director::end, the frame limit reached).
    bool stepFrame() override;
    // The last drawn frame as a PNG file; false with why.
    bool saveFrame(const std::string& path, std::string& error) override;

    std::uint64_t framesRun() const override { return loop_ ? loop_->stepsRun() : 0; }
    bool isHeadless() const { return options_.headless; }

private:
    struct Drawing;

    bool init(Application& app, int& exitCode);
    void setupFolders();
    bool checkAssetTree() const;
    void chooseLanguage();
    bool takeFolderLock(int& exitCode);
    void registerCommands();
    void handleEvents();
    void takeJavaRequests();
    void holdSound();
    void handle(const host::HostInput& input);
    void iterate();
    void quit();
    bool attachDrawing();
    bool readFrame(Image& out);
    SdlView* window() const;
    std::int64_t frameLimit() const;

    Options options_;
    std::string autoplay_;
    std::ostream& out_;
    Application* app_ = nullptr;
    host::InputMapper input_;
    host::SdlClock clock_;
    std::unique_ptr<host::PacedLoop> loop_; // from the launch on, at the director's interval
    std::unique_ptr<RunOutputs> outputs_;
    std::unique_ptr<Overlays> overlays_;
    std::string language_; // the language the host found, handed to the app at launch
    std::unique_ptr<Drawing> drawing_;
    // What the Java side asked the host to show, from its thread.
    std::mutex requestsMutex_;
    std::vector<std::pair<std::string, std::string>> requests_;
    bool inBackground_ = false;
    bool sdlStarted_ = false;
    bool done_ = false;
    bool quitDone_ = false;
    bool requireAssetTree_ = false;
    bool prepared_ = false;
    FolderLock folderLock_; // held from the start to the end of the run
    int slowFrameMs_ = 0;   // $TWIRLGALA_SLOW_FRAME_MS
    HeapPolicy heap_;       // the heaps: what they keep, and where the scenes change they give back
};

} // namespace tg::desktop
