#include "platform/web/WebHost.h"

#include "common/Languages.h"
#include "common/SettingsKeys.h"
#include "engine/audio/sdl/SdlAudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/Application.h"
#include "engine/scenario/ScenarioCommands.h"
#include "engine/scenario/ScenarioScript.h"
#include "engine/render/Png.h"
#include "engine/scene/Director.h"
#include "engine/storage/SettingsStore.h"
#include "engine/system/UrlOpener.h"
#include "engine/ui/TouchTarget.h"
#include "platform/shared/HostLanguage.h"
#include "platform/shared/Rasteriser.h"
#include "platform/shared/ScenarioRunner.h"
#include "platform/shared/WebLinkOpener.h"
#include "platform/web/WebView.h"

#include <SDL.h>
#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <sstream>
#include <vector>

namespace tg::web {

namespace {

// How long a scenario runs frames before it lets the browser handle events and show one (ms).
constexpr double kScenarioSliceMs = 50;

// Each suspension goes through the page's sleep, which marks that the game sleeps: a call from
// the page meanwhile is not inside a frame and cannot suspend it again.
// Suspends until the browser's next frame callback; answers its time (ms).
// JavaScript inside, which the formatter would break:
// clang-format off
EM_ASYNC_JS(double, tg_web_next_frame, (), {
    return await Module["twirlPage"].sleep(new Promise(resolve => requestAnimationFrame(resolve)));
});
// Suspends until the browser has run its pending tasks (a message to ourselves: no timer clamp,
// no wait for the display); answers the time (ms).
EM_ASYNC_JS(double, tg_web_yield, (), {
    return await Module["twirlPage"].sleep(new Promise(resolve => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve(performance.now());
        channel.port2.postMessage(0);
    }));
});

// The browser's languages, best first, one a line.
EM_JS(char*, tg_web_wanted_languages, (), {
    const text = (navigator.languages || [navigator.language || ""]).join("\n");
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
// Suspends while the page fetches the first packs of a language's folder into /assets ("": English).
EM_ASYNC_JS(void, tg_web_load_folder, (const char* folder), {
    await Module["twirlPage"].sleep(Module["twirlPage"].loadFolder(UTF8ToString(folder)));
});
// Whether an asset that is not there is in a pack the page has not placed yet, and the game can
// wait for it here; then the wait itself, while the page fetches that pack.
EM_JS(int, tg_web_asset_wanted, (const char* path), { return Module["twirlPage"].assetWanted(UTF8ToString(path)); });
EM_ASYNC_JS(void, tg_web_fetch_asset, (const char* path), {
    await Module["twirlPage"].sleep(Module["twirlPage"].fetchAsset(UTF8ToString(path)));
});

// The page's side of things the host does (platform/web/page/twirlgala.js).
EM_JS(int, tg_web_canvas_width, (), { return Module["twirlPage"].box().width; });
EM_JS(int, tg_web_canvas_height, (), { return Module["twirlPage"].box().height; });
EM_JS(void, tg_web_settings_written, (), { Module["twirlPage"].settingsWritten(); });
EM_JS(void, tg_web_first_frame, (), { Module["twirlPage"].firstFrame(); });
EM_JS(void, tg_web_toggle_fullscreen, (), { Module["twirlPage"].toggleFullscreen(); });
EM_JS(void, tg_web_open_link, (const char* url), { Module["twirlPage"].openLink(UTF8ToString(url)); });
EM_JS(void, tg_web_video_finished, (), { Module["twirlPage"].videoFinished(); });
EM_JS(void, tg_web_exit_lock, (int on), { Module["twirlPage"].setExitLock(!!on); });
// Three lines: "software", "accelerated" or "auto" (the page's ?renderer=); "1" when the browser
// gives WebGL only with a major performance caveat; the WebGL renderer's name.
EM_JS(char*, tg_web_drawing, (), {
    const text = Module["twirlPage"].drawing();
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
EM_JS(void, tg_web_drawing_chosen, (int own), { Module["twirlPage"].drawingChosen(own ? "software" : "accelerated"); });
// Whether a scenario paints only the frames the page shows (?paint=shown).
EM_JS(int, tg_web_paints_shown_only, (), { return Module["twirlPage"].paintsShownOnly() ? 1 : 0; });
// clang-format on

// Links leave the game through the page, once the game's grown-ups' question was answered: the
// page opens the web address in a new tab.
class PageUrlOpener : public host::WebLinkOpener {
protected:
    bool openAddress(const std::string& address) override {
        tg_web_open_link(address.c_str());
        return true;
    }
};

using host::HostInput;

HostInput inputOf(HostInput::Type type) {
    HostInput input;
    input.type = type;
    return input;
}

Director& director() {
    return Director::instance();
}

void tellPageOfExitLock() {
    tg_web_exit_lock(SettingsStore::instance().getBool(keys::exitLock, false) ? 1 : 0);
}

} // namespace

WebHost& WebHost::instance() {
    static WebHost host;
    return host;
}

WebView* WebHost::view() const {
    return dynamic_cast<WebView*>(director().getView());
}

// The browser's first language the game speaks, else English; only that language's folder is
// fetched (the page loaded the shared tree before the game started).
void WebHost::chooseLanguage() {
    char* list = tg_web_wanted_languages();
    std::istringstream lines(list);
    std::free(list);
    std::vector<std::string> wanted;
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) wanted.push_back(line);
    const std::string code = host::hostLanguage("", wanted);
    // A language's folder is fetched the first time it is used: this one, or one the game's
    // corner switches to.
    FileUtils::instance().setFolderFetcher(
        [](const std::string& folder) { tg_web_load_folder(folder.c_str()); });
    app_->setSystemLanguage(host::useLanguage(code), false);
}

// As the desktop's `--renderer auto`: where WebGL runs on the CPU (the browser says it has a major
// performance caveat, or its renderer is a software rasteriser such as SwiftShader), every draw
// would be emulated; the game's own blending into memory, shown once a frame, is far cheaper.
void WebHost::chooseDrawing() {
    char* text = tg_web_drawing();
    std::istringstream lines(text);
    std::free(text);
    std::string mode, caveat, name;
    std::getline(lines, mode);
    std::getline(lines, caveat);
    std::getline(lines, name);
    ownDrawing_ =
        mode == "software" || (mode != "accelerated" && (caveat == "1" || host::isSoftwareRasteriser(name)));
    TG_LOG_INFO("web: %s (WebGL renderer \"%s\"%s, %s)",
                ownDrawing_ ? "the game's own drawing" : "drawing on WebGL", name.c_str(),
                caveat == "1" ? " with a major performance caveat" : "",
                mode == "auto" ? "chosen by it" : "as the page asked");
    tg_web_drawing_chosen(ownDrawing_ ? 1 : 0);
}

bool WebHost::start(Application& app) {
    app_ = &app;
    FileUtils& files = FileUtils::instance();
    files.setDefaultRoot("/assets");
    files.setWritablePath("/data");
    // The page places the first screens' packs before the start and each level's later: a file
    // of a pack still on its way is waited for.
    files.setMissingFileHandler([](const std::string& path) {
        if (!tg_web_asset_wanted(path.c_str())) return false;
        tg_web_fetch_asset(path.c_str());
        return true;
    });
    chooseLanguage();
    // Each write of the settings file is copied into the browser's storage by the page, which
    // also hears whether the exit lock is on.
    SettingsStore::instance().setWrittenListener([] {
        tg_web_settings_written();
        tellPageOfExitLock();
    });

    // The page's frame callback already hands the browser its turn; SDL's own yield after each
    // present would also suspend a frame drawn for the page between frames (a query's frame
    // dump), which cannot be suspended and broke the game's memory.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
    // A finger is handled as a finger; its mouse copy would be a second touch.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        TG_LOG_ERROR("web: SDL could not start: %s", SDL_GetError());
        return false;
    }
    chooseDrawing();
    // The start is a few long steps (Web Audio's context, the launch's scenes, the canvas): the
    // browser gets its turn between them, so the page goes on answering while the game starts.
    tg_web_yield();
    View::setFactory([own = ownDrawing_](const std::string& name) -> View* {
        WebView* view = WebView::create(name, tg_web_canvas_width(), tg_web_canvas_height(), own);
        if (view) view->retain(); // View::create autoreleases what the factory hands back
        return view;
    });
    // Web Audio; the page resumes it at the first touch, as browsers only allow sound after one.
    if (auto player = SdlAudioPlayer::open()) AudioPlayer::install(std::move(player));
    UrlOpener::install(std::make_unique<PageUrlOpener>());
    tg_web_yield();

    app.applicationDidFinishLaunching();
    tellPageOfExitLock();
    tg_web_yield();
    if (!director().getView()) director().setView(View::create("thisGame"));
    WebView* canvas = view();
    if (!canvas) return false;
    fitTargets(tg_web_canvas_height());
    renderer_ = ownDrawing_ ? SdlRenderer::createPresenting(canvas->window(), false)
                            : std::make_unique<SdlRenderer>(canvas->sdlRenderer());
    if (!renderer_) return false;
    director().setRenderer(renderer_.get());
    loop_ = std::make_unique<host::PacedLoop>(clock_, host::PacedLoop::Pacing::RealTime,
                                              director().getAnimationInterval());
    return true;
}

void WebHost::resize(int width, int height) {
    if (WebView* canvas = view()) canvas->resize(width, height);
    fitTargets(height);
}

// On a picture shorter than kSmallPicture CSS pixels (a phone) the buttons and arrows are drawn
// at least kSmallestTarget CSS pixels, a child's fingertip; larger pictures keep the layout's
// sizes. A change reaches the controls of the scenes already built (engine/ui/TouchTarget.h).
void WebHost::fitTargets(int cssHeight) {
    constexpr float kSmallPicture = 500, kSmallestTarget = 48;
    const View* canvas = director().getView();
    if (!canvas || cssHeight <= 0 || cssHeight >= kSmallPicture) {
        setSmallestTarget(0);
        return;
    }
    setSmallestTarget(kSmallestTarget * canvas->getDesignResolutionSize().height /
                      static_cast<float>(cssHeight));
}

void WebHost::setCovered(bool covered) {
    if (covered == covered_) return;
    covered_ = covered;
    handle(inputOf(covered ? HostInput::Type::Background : HostInput::Type::Foreground));
}

void WebHost::showVideo() {
    videoAsked_ = true;
}

void WebHost::handleEvents() {
    // The page's side asked for the rewarded video: the game plays its stand-in, as for the
    // desktop's Java side, in a frame.
    if (videoAsked_ && app_) {
        videoAsked_ = false;
        app_->showRewardedVideo([] { tg_web_video_finished(); });
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        for (const HostInput& input : input_.map(event))
            handle(input);
    }
}

void WebHost::handle(const HostInput& input) {
    using Type = HostInput::Type;
    switch (input.type) {
    case Type::Quit: // a page is closed by the browser, never by the game
    case Type::Resized:
    case Type::RenderReset:
        break;
    case Type::Background:
        // Hidden tab, or the page's cover over the game (even before the launch): the frame
        // loop stops.
        if (!inBackground_ && app_) {
            app_->applicationDidEnterBackground();
            toldBackground_ = true;
        }
        inBackground_ = true;
        break;
    case Type::Foreground:
        if (covered_ || !inBackground_) break;
        inBackground_ = false;
        if (toldBackground_) app_->applicationWillEnterForeground();
        toldBackground_ = false;
        if (loop_) loop_->resume(); // no burst of catch-up steps
        break;
    case Type::ToggleFullscreen:
        tg_web_toggle_fullscreen();
        break;
    case Type::Key:
        director().getEventDispatcher().dispatchKey(input.key, input.pressed);
        break;
    case Type::Touch: {
        WebView* canvas = view();
        if (!canvas || covered_) break;
        const Size frame = canvas->getFrameSize();
        const Vec2 pixels = input.normalized ? Vec2{input.point.x * frame.width, input.point.y * frame.height}
                                             : canvas->windowToFrame(input.point.x, input.point.y);
        director().getEventDispatcher().dispatchTouch(input.phase, 0,
                                                      canvas->convertFrameToDesign(pixels.x, pixels.y));
        break;
    }
    }
}

void WebHost::tellPageOfFirstFrame() {
    if (!firstFrameShown_ && loop_->stepsRun() > 0) {
        firstFrameShown_ = true;
        tg_web_first_frame();
    }
}

bool WebHost::stepFrame() {
    handleEvents();
    // The step before the browser's turn draws the frame the page shows; with ?paint=shown the
    // steps between paint nothing (the frames a step keeps are painted all the same).
    const bool shown = emscripten_get_now() - lastYield_ >= kScenarioSliceMs;
    if (paintsShownOnly_) renderer_->setPaintsEveryFrame(shown || !firstFrameShown_);
    loop_->runSteps(1);
    tellPageOfFirstFrame();
    if (shown) lastYield_ = tg_web_yield();
    return true;
}

bool WebHost::saveFrame(const std::string& path, std::string& error) {
    Image frame;
    renderer_->keepNextFrame();
    director().drawFrame();
    if (!renderer_->takeKeptFrame(frame)) {
        error = "the frame could not be read back";
        return false;
    }
    return writePng(path, frame.rgba.data(), frame.width, frame.height, 1, error);
}

bool WebHost::runScenario(const std::string& script, std::ostream& out) {
    const ScenarioParse parse =
        parseScenario(script, [](const std::string& name) { return ScenarioCommands::instance().has(name); });
    for (const auto& error : parse.errors)
        TG_LOG_ERROR("scenario: %s", error.c_str());
    if (!parse.ok()) return false;
    lastYield_ = emscripten_get_now();
    paintsShownOnly_ = tg_web_paints_shown_only() != 0;
    host::ScenarioRunner runner(*this, out);
    const bool ok = runner.run(parse.steps);
    // The game played afterwards paints every frame.
    paintsShownOnly_ = false;
    renderer_->setPaintsEveryFrame(true);
    return ok;
}

void WebHost::play() {
    // The browser's frame callback is the loop's wait (usually 60 a second for a 30-step game, so
    // every other callback has a step due); each runs the steps due by then, only the last drawn.
    tg_web_next_frame();
    loop_->start();
    for (;;) {
        handleEvents();
        if (inBackground_) {
            loop_->resume();
        } else {
            loop_->runDueSteps();
            tellPageOfFirstFrame();
        }
        tg_web_next_frame();
    }
}

std::string WebHost::query(const std::string& script) {
    // While the game starts (it hands the browser its turn on the way) there is nothing to read.
    if (!loop_) return nlohmann::json({{"error", "the game has not started"}}).dump() + '\n';
    // Reads only: a step that would run a frame ends the run instead.
    struct Reader : host::ScenarioHost {
        explicit Reader(WebHost& host) : host_(host) {}
        bool stepFrame() override { return false; }
        bool saveFrame(const std::string& path, std::string& error) override {
            return host_.saveFrame(path, error);
        }
        std::uint64_t framesRun() const override { return host_.framesRun(); }
        WebHost& host_;
    } reader(*this);
    const ScenarioParse parse =
        parseScenario(script, [](const std::string& name) { return ScenarioCommands::instance().has(name); });
    std::ostringstream out;
    for (const auto& error : parse.errors)
        out << nlohmann::json({{"error", error}}).dump() << '\n';
    if (parse.ok()) host::ScenarioRunner(reader, out).run(parse.steps);
    return out.str();
}

} // namespace tg::web

extern "C" {
// Tests and the page read the game's state through scenario dump steps (one JSON line each);
// the caller frees the text.
EMSCRIPTEN_KEEPALIVE char* tg_web_query(const char* script) {
    const std::string lines = tg::web::WebHost::instance().query(script ? script : "");
    char* copy = static_cast<char*>(std::malloc(lines.size() + 1));
    if (copy) std::memcpy(copy, lines.c_str(), lines.size() + 1);
    return copy;
}
EMSCRIPTEN_KEEPALIVE void tg_web_resize(int width, int height) {
    tg::web::WebHost::instance().resize(width, height);
}
EMSCRIPTEN_KEEPALIVE void tg_web_cover(int covered) {
    tg::web::WebHost::instance().setCovered(covered != 0);
}
// The page's side wants the rewarded video played (it hears videoFinished once it is watched).
EMSCRIPTEN_KEEPALIVE void tg_web_show_video() {
    tg::web::WebHost::instance().showVideo();
}
// The browser's back gesture: the back key, pressed and released.
EMSCRIPTEN_KEEPALIVE void tg_web_back() {
    tg::Director::instance().getEventDispatcher().dispatchKey(tg::KeyCode::Back, true);
    tg::Director::instance().getEventDispatcher().dispatchKey(tg::KeyCode::Back, false);
}
}
