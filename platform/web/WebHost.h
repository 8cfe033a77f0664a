#pragma once
// The web host: the same init / event / iterate loop as the desktop host, run by the browser.
//
//   start     the folders (assets preloaded by the page under /assets, the writable folder under
//             /data, kept in IndexedDB by the page), the language (the browser's first that the
//             game speaks; the page then fetches that language's folder), sound, the canvas
//             view, the app's launch
//   play      the real-time loop in the browser's frame callback: the desktop window's paced loop
//             (platform/shared/PacedLoop.h), the steps the clock asks with only the last drawn
//             and a stall forgotten after half a second; the browser stops calling it while the
//             page is hidden
//   scenario  a scenario script played as fast as the page can draw (the autoplay), yielding to
//             the browser every few frames so the page shows it and stays responsive; with
//             ?paint=shown only the frames shown then (and those a step keeps) are painted
//
// The main loop suspends wasm between frames (Emscripten's asyncify), so a scenario runs in the
// same loop as play without a second copy of the runner.

#include "engine/render/sdl/SdlRenderer.h"
#include "platform/shared/Clock.h"
#include "platform/shared/InputMapper.h"
#include "platform/shared/PacedLoop.h"
#include "platform/shared/ScenarioHost.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

namespace tg {
class Application;
}

namespace tg::web {

class WebView;

class WebHost : public host::ScenarioHost {
public:
    static WebHost& instance();

    // False when the game cannot run here (no WebGL); the page then says so.
    bool start(Application& app);
    // Plays a scenario script, writing its JSON lines to out. False when a step failed or the
    // script does not parse.
    bool runScenario(const std::string& script, std::ostream& out);
    // The paced loop; never returns.
    [[noreturn]] void play();

    // Plays a script of dump steps at once (no frames), for tests: its JSON lines.
    std::string query(const std::string& script);

    bool stepFrame() override;
    bool saveFrame(const std::string& path, std::string& error) override;
    std::uint64_t framesRun() const override { return loop_ ? loop_->stepsRun() : 0; }

    // From the page: the canvas's CSS size; whether the game is covered (the portrait picture).
    void resize(int width, int height);
    void setCovered(bool covered);
    // From the page: the rewarded video is wanted; the game plays it in the next frame.
    void showVideo();

private:
    void chooseDrawing();
    WebHost() = default;
    WebView* view() const;
    void chooseLanguage();
    void fitTargets(int cssHeight);
    void handleEvents();
    void handle(const host::HostInput& input);
    // After a loop: the page hears of the first drawn frame, once.
    void tellPageOfFirstFrame();

    Application* app_ = nullptr;
    host::InputMapper input_;
    host::SdlClock clock_;
    std::unique_ptr<host::PacedLoop> loop_; // from the launch on, at the director's interval
    std::unique_ptr<SdlRenderer> renderer_;
    bool ownDrawing_ = false; // frames blended by the game and put on the canvas (no WebGL)
    bool firstFrameShown_ = false;
    bool videoAsked_ = false;
    bool covered_ = false;
    bool inBackground_ = false;
    bool toldBackground_ = false; // the app heard of the background (not when covered before its launch)
    double lastYield_ = 0;        // ms, the page's clock
    // A scenario paints only the frames the page shows (?paint=shown).
    bool paintsShownOnly_ = false;
};

} // namespace tg::web
