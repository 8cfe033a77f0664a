#include "platform/desktop/Host.h"

#include "common/Design.h"
#include "common/Languages.h"
#include "engine/audio/recording/RecordingAudioPlayer.h"
#include "engine/audio/sdl/SdlAudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/SystemLibraryCall.h"
#include "engine/files/AssetIndex.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/Application.h"
#include "engine/platform/LanguageChoice.h"
#include "engine/scenario/ScenarioCommands.h"
#include "engine/scenario/ScenarioScript.h"
#include "engine/render/Png.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/system/UrlOpener.h"
#include "platform/desktop/EndSignals.h"
#include "platform/desktop/HostWords.h"
#include "platform/desktop/JavaVm.h"
#include "platform/desktop/LinkOpener.h"
#include "platform/desktop/Overlays.h"
#include "platform/desktop/PhotoNotice.h"
#include "platform/desktop/RunOutputs.h"
#include "platform/desktop/SdlView.h"
#include "platform/shared/HostLanguage.h"
#include "platform/shared/ScenarioRunner.h"

#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <utility>

namespace tg::desktop {

namespace {

using host::HostInput;

Director& director() {
    return Director::instance();
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

HostInput inputOf(HostInput::Type type) {
    HostInput input;
    input.type = type;
    return input;
}

// SDL falls back to an invisible off-screen "display" when there is none; a window there
// would be a window nobody sees. A video driver named by hand is taken at its word.
bool hasDisplay() {
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER");
}

// The whole script file into text; "" when read, else why not. Only a regular file is read (a
// folder or a device such as /dev/zero is refused before it is opened; a link is judged by what
// it leads to, so a linked script plays), and at most kMaxScriptBytes of it.
std::string readScript(const std::string& path, std::string& text) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec) return ec.message();
    if (!std::filesystem::is_regular_file(status)) return "it is not a regular file";
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::strerror(errno);
    text.clear();
    char buffer[64 * 1024];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
        if (text.size() > kMaxScriptBytes)
            return "it is larger than " + std::to_string(kMaxScriptBytes / (1024 * 1024)) + " MB";
    }
    if (file.bad()) return "it cannot be read";
    return "";
}
} // namespace

// The renderer back end the frames are drawn with.
struct Host::Drawing {
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<OverlayRenderer> overlaid; // the host's overlays over each frame
};

const char* versionText() {
    return TG_VERSION;
}

Host::Host(Options options, std::ostream& out)
    : options_(std::move(options)), out_(out), outputs_(std::make_unique<RunOutputs>(options_)) {}

Host::~Host() {
    quit();
}

SdlView* Host::window() const {
    return dynamic_cast<SdlView*>(director().getView());
}

std::int64_t Host::frameLimit() const {
    const double interval = director().getAnimationInterval();
    if (options_.frames >= 0) return options_.frames;
    double seconds = options_.seconds;
    if (seconds < 0 && options_.headless && options_.script.empty() && !options_.autoplay)
        seconds = kDefaultHeadlessSeconds;
    if (seconds < 0) return -1;
    return framesForSeconds(seconds, interval);
}

int Host::run(Application& app) {
    // The script is read first: a bad one ends the run before a window opens.
    const bool scripted = !options_.script.empty();
    std::string text = autoplay_, scriptName = "autoplay";
    if (scripted) {
        scriptName = options_.script;
        const std::string error = readScript(options_.script, text);
        if (!error.empty()) {
            TG_LOG_ERROR("cannot read the script %s: %s", options_.script.c_str(), error.c_str());
            return kExitUsage;
        }
    }
    int exitCode = kExitOk;
    if (!init(app, exitCode)) {
        quit();
        return exitCode;
    }

    const ScenarioParse parse =
        parseScenario(text, [](const std::string& name) { return ScenarioCommands::instance().has(name); });
    for (const auto& error : parse.errors)
        TG_LOG_ERROR("%s: %s", scriptName.c_str(), error.c_str());
    if (!parse.ok()) {
        quit();
        return kExitUsage;
    }
    if (!parse.steps.empty()) {
        host::ScenarioRunner runner(*this, out_);
        if (!runner.run(parse.steps)) exitCode = kExitFailed;
    }
    // A script ends the run, and so does the autoplay headless; in a window the game goes on.
    if (!scripted && !(options_.headless && options_.autoplay)) {
        while (stepFrame()) {
        }
    }
    if (outputs_->recordFailed()) exitCode = kExitFailed;
    quit();
    return exitCode;
}

// The writable folder from --data-dir; the asset root from $TWIRLGALA_ASSETS, else a tree beside
// the game, else the installed one (<prefix>/share/twirlgala/assets for <prefix>/bin/twirlgala),
// else the one the build writes (build/<preset>/assets, two folders above the executable).
void Host::setupFolders() {
    FileUtils& files = FileUtils::instance();
    if (!options_.dataDir.empty()) files.setWritablePath(options_.dataDir);
    if (isSet("TWIRLGALA_ASSETS")) {
        files.setDefaultRoot(std::getenv("TWIRLGALA_ASSETS"));
        return;
    }
    char* base = SDL_GetBasePath();
    if (!base) return;
    const std::filesystem::path exe(base);
    SDL_free(base);
    for (const auto& candidate :
         {exe / "assets", exe / ".." / "share" / "twirlgala" / "assets", exe / ".." / ".." / "assets"}) {
        std::error_code ec;
        if (std::filesystem::is_directory(candidate, ec)) {
            files.setDefaultRoot(std::filesystem::weakly_canonical(candidate, ec).string());
            return;
        }
    }
    TG_LOG_INFO("no asset folder beside the game; set TWIRLGALA_ASSETS to use one");
}

// One line and the end of the run, before anything opens, when the asset folder is not the game's:
// an empty or wrong TWIRLGALA_ASSETS would otherwise play a black window with a line a picture.
bool Host::checkAssetTree() const {
    if (!requireAssetTree_) return true;
    const std::string root = FileUtils::instance().getDefaultRoot();
    AssetIndex index;
    std::string why;
    if (AssetIndex::read(root, index, why)) return true;
    TG_LOG_ERROR(
        "%s is not the game's asset folder (%s); set TWIRLGALA_ASSETS to the folder the build writes",
        printable(root).c_str(), why.c_str());
    return false;
}

// One game a data folder: a second copy on the same folder would overwrite the first one's
// progress with its own. A second window says so to the player and ends well; a second script or
// headless run ends with one line.
bool Host::takeFolderLock(int& exitCode) {
    const std::string folder = FileUtils::instance().getWritablePath();
    std::string why;
    folderLock_ = FolderLock::take(folder, why);
    if (folderLock_) return true;
    if (!folderLock_.heldElsewhere()) {
        // A folder the lock cannot be made in cannot keep the settings either: the store says so
        // itself, and the game plays on without saving rather than not at all.
        TG_LOG_WARN("%s", why.c_str());
        return true;
    }
    if (!options_.playerRun()) {
        TG_LOG_ERROR("%s; end it first, or give this run a --data-dir of its own", why.c_str());
        exitCode = kExitInUse;
        return false;
    }
    // The player is told in the player's language.
    chooseLanguage();
    const AlreadyOpenWords words = alreadyOpenWords();
    // With the video started, SDL draws the box itself instead of asking a helper program to.
    const bool told = [&words] {
        SystemLibraryCall call;
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        const bool ok = SDL_Init(SDL_INIT_VIDEO) == 0 &&
                        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, words.title.c_str(),
                                                 words.text.c_str(), nullptr) == 0;
        SDL_Quit();
        return ok;
    }();
    if (told)
        TG_LOG_INFO("%s: told the player", why.c_str());
    else
        TG_LOG_ERROR("%s (the message to the player could not be shown: %s)", why.c_str(), SDL_GetError());
    exitCode = kExitOk;
    return false;
}

bool Host::prepare(int& exitCode) {
    if (prepared_) return true;
    setupFolders();
    if (!checkAssetTree()) {
        exitCode = kExitNoAssets;
        return false;
    }
    if (!takeFolderLock(exitCode)) return false;
    chooseLanguage();
    prepared_ = true;
    return true;
}

// --language, else the first language of the environment the game has, else English. The
// language's folder is searched before the shared tree.
void Host::chooseLanguage() {
    language_ = host::useLanguage(host::hostLanguage(
        options_.language, wantedLanguages([](const char* name) { return std::getenv(name); })));
}

bool Host::init(Application& app, int& exitCode) {
    app_ = &app;
    quitDone_ = false;
    if (!prepare(exitCode)) return false;
    // The game may have a language of its own chosen (its grown-ups' corner), unless named here.
    app.setSystemLanguage(language_, !options_.language.empty());
    catchEndSignals();
    if (!outputs_->prepare()) {
        exitCode = kExitFailed;
        return false;
    }

    if (!options_.headless) {
        if (!hasDisplay()) {
            TG_LOG_ERROR("no display (DISPLAY and WAYLAND_DISPLAY are empty); try --headless");
            exitCode = kExitNoWindow;
            return false;
        }
        // The end signals are the host's own (catchEndSignals): SDL's would turn them into a quit
        // event only while it polls.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        const bool started = [] {
            SystemLibraryCall call;
            return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        }();
        if (!started) {
            TG_LOG_ERROR("no display: %s", SDL_GetError());
            exitCode = kExitNoWindow;
            return false;
        }
        sdlStarted_ = true;
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (!isSet("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
            TG_LOG_ERROR("no display could be reached (SDL fell back to \"%s\"); try --headless",
                         driver.c_str());
            exitCode = kExitNoWindow;
            return false;
        }
        // A finger is handled as a finger; its mouse copy would be a second touch.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        View::setFactory([choice = options_.renderer](const std::string& name) -> View* {
            SdlView* view = SdlView::create(name, choice);
            if (view) view->retain(); // View::create autoreleases what the factory hands back
            return view;
        });
    } else {
        View::setFactory({});
    }

    // Headless runs record every audio call (the scenario's sound log); a window plays real
    // sound, or none when no device opens (SdlAudioPlayer says so in one line).
    if (options_.headless) {
        AudioPlayer::install(std::make_unique<RecordingAudioPlayer>());
    } else if (auto player = SdlAudioPlayer::open()) {
        AudioPlayer::install(std::move(player));
    }

    // The banner stand-in over the game, and the way out of it. The game's grown-ups' questions
    // are random for a player and the same every time in a script or the autoplay.
    overlays_ = std::make_unique<Overlays>();
    if (options_.playerRun()) setPlayerSeed(std::random_device{}());
    UrlOpener::install(std::make_unique<LinkOpener>());
    JavaVm::setHostRequests([this](const std::string& what, const std::string& value) {
        std::lock_guard lock(requestsMutex_);
        requests_.emplace_back(what, value);
    });

    registerCommands();
    if (!app.applicationDidFinishLaunching()) {
        exitCode = kExitOk;
        return false;
    }
    // An app that made no view of its own gets one.
    if (!director().getView()) director().setView(View::create(design::kViewName));
    if (!director().getView() || (!options_.headless && !window())) {
        TG_LOG_ERROR("no window could be opened");
        exitCode = kExitNoWindow;
        return false;
    }
    if (!attachDrawing()) {
        exitCode = kExitFailed;
        return false;
    }
    if (window()) SDL_ShowWindow(window()->window());
    // Real time for the player's window; scripts and the autoplay keep one step a frame, so they
    // play the same on every machine.
    using Pacing = host::PacedLoop::Pacing;
    const Pacing pacing = options_.playerRun() ? Pacing::RealTime
                          : options_.headless  ? Pacing::Unpaced
                                               : Pacing::OneStepAFrame;
    loop_ = std::make_unique<host::PacedLoop>(clock_, pacing, director().getAnimationInterval());
    loop_->start();
    // A hidden setting for testing the pacing: every drawn frame takes this many more milliseconds.
    if (const char* slow = std::getenv("TWIRLGALA_SLOW_FRAME_MS"))
        slowFrameMs_ = std::max(0, std::atoi(slow));
    return true;
}

// What a window does to the game, for scripts: going to the background and back, full screen.
void Host::registerCommands() {
    ScenarioCommands& commands = ScenarioCommands::instance();
    const auto noArguments = [](const std::vector<std::string>& args) {
        return args.empty() ? std::string() : std::string("takes no arguments");
    };
    commands.add("background", "background", [this, noArguments](const std::vector<std::string>& args) {
        if (auto why = noArguments(args); !why.empty()) return why;
        handle(inputOf(HostInput::Type::Background));
        return std::string();
    });
    commands.add("foreground", "foreground", [this, noArguments](const std::vector<std::string>& args) {
        if (auto why = noArguments(args); !why.empty()) return why;
        handle(inputOf(HostInput::Type::Foreground));
        return std::string();
    });
    commands.add("window", "window", [this, noArguments](const std::vector<std::string>& args) {
        if (auto why = noArguments(args); !why.empty()) return why;
        SdlView* view = window();
        if (!view) return std::string("there is no window");
        int w = 0, h = 0, minW = 0, minH = 0;
        SDL_GetWindowSize(view->window(), &w, &h);
        SDL_GetWindowMinimumSize(view->window(), &minW, &minH);
        char line[160];
        std::snprintf(line, sizeof line,
                      "{\"dump\":\"window\",\"size\":[%d,%d],\"minimum\":[%d,%d],\"fullscreen\":%s}", w, h,
                      minW, minH, view->isFullscreen() ? "true" : "false");
        ScenarioCommands::instance().write(line);
        return std::string();
    });
    commands.add("fullscreen", "fullscreen", [this, noArguments](const std::vector<std::string>& args) {
        if (auto why = noArguments(args); !why.empty()) return why;
        if (!window()) return std::string("there is no window");
        handle(inputOf(HostInput::Type::ToggleFullscreen));
        return std::string();
    });
}

bool Host::attachDrawing() {
    drawing_ = std::make_unique<Drawing>();
    if (SdlView* view = window()) {
        // X11 (Xlib is made thread-safe by SDL) lets the frame be handed to the display server
        // from a thread of its own.
        const char* driver = SDL_GetCurrentVideoDriver();
        drawing_->renderer =
            view->drawsInSoftware()
                ? SdlRenderer::createPresenting(view->window(), driver && std::strcmp(driver, "x11") == 0)
                : std::make_unique<SdlRenderer>(view->sdlRenderer());
    } else {
        const Size frame = director().getView()->getFrameSize();
        drawing_->renderer =
            SdlRenderer::createHeadless(static_cast<int>(frame.width), static_cast<int>(frame.height));
    }
    if (!drawing_->renderer) return false;
    drawing_->renderer->setPaintsEveryFrame(!options_.noPaint);
    drawing_->overlaid = std::make_unique<OverlayRenderer>(drawing_->renderer.get(), overlays_.get());
    director().setRenderer(outputs_->measuring(drawing_->overlaid.get()));
    return true;
}

bool Host::readFrame(Image& out) {
    SdlRenderer* renderer = drawing_ ? drawing_->renderer.get() : nullptr;
    if (!renderer) return false;
    // Without painting every frame the surface still holds the last frame that was painted.
    SDL_Surface* surface = renderer->paintsEveryFrame() ? renderer->surface() : nullptr;
    if (surface) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        if (!rgba) return false;
        out.width = rgba->w;
        out.height = rgba->h;
        out.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&out.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                        static_cast<const std::uint8_t*>(rgba->pixels) +
                            static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                        static_cast<std::size_t>(rgba->w) * 4);
        SDL_FreeSurface(rgba);
        return true;
    }
    // A window's shown frame cannot be read back, nor an unpainted one: draw the same frame again
    // and keep it.
    renderer->keepNextFrame();
    director().drawFrame();
    return renderer->takeKeptFrame(out);
}

bool Host::stepFrame() {
    const std::int64_t limit = frameLimit();
    if (limit >= 0 && static_cast<std::int64_t>(framesRun()) >= limit) done_ = true;
    if (done_) return false;
    if (!options_.headless) handleEvents();
    if (endSignalled()) done_ = true;
    if (done_) return false;
    takeJavaRequests();
    iterate();
    return !done_;
}

// What the Java side asked for since the last frame (its thread queued them).
void Host::takeJavaRequests() {
    std::vector<std::pair<std::string, std::string>> requests;
    {
        std::lock_guard lock(requestsMutex_);
        requests.swap(requests_);
    }
    for (const auto& [what, value] : requests) {
        if (what == "banner") {
            overlays_->setBanner(std::atoi(value.c_str()));
        } else if (what == "video") {
            if (app_) app_->showRewardedVideo([code = value] { JavaVm::videoFinished(code); });
        } else if (what == "saved") {
            announceSavedPhoto(value, options_.playerRun());
        } else {
            TG_LOG_WARN("the Java side asked for \"%s\", which the host does not know", what.c_str());
        }
    }
    holdSound();
}

// Sound is held while the window is away (the game's video stand-in holds it for a reason of its
// own, so coming back under a video gives nothing back).
void Host::holdSound() {
    AudioPlayer::instance().hold(AudioPlayer::Hold::Away, inBackground_);
}

void Host::handleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        for (const HostInput& input : input_.map(event))
            handle(input);
    }
}

void Host::handle(const HostInput& input) {
    SdlView* view = window();
    switch (input.type) {
    case HostInput::Type::Quit:
        // The game may hold its window open (the exit lock) and end itself later.
        if (!app_ || app_->applicationShouldQuit()) done_ = true;
        break;
    case HostInput::Type::Background:
        // As a phone does for an app that leaves the screen: no sound while away.
        inBackground_ = true;
        holdSound();
        if (app_) app_->applicationDidEnterBackground();
        break;
    case HostInput::Type::Foreground:
        inBackground_ = false;
        holdSound();
        if (app_) app_->applicationWillEnterForeground();
        if (loop_) loop_->resume(); // no burst of catch-up steps
        break;
    case HostInput::Type::ToggleFullscreen:
        if (view) view->toggleFullscreen();
        break;
    case HostInput::Type::Resized:
        if (view) view->syncFrameSize();
        break;
    case HostInput::Type::RenderReset:
        // The renderer notices lost textures itself; the output size may have changed with them.
        if (view) view->syncFrameSize();
        break;
    case HostInput::Type::Key:
        director().getEventDispatcher().dispatchKey(input.key, input.pressed);
        break;
    case HostInput::Type::Touch: {
        if (!view) break;
        const Size frame = view->getFrameSize();
        const Vec2 pixels = input.normalized ? Vec2{input.point.x * frame.width, input.point.y * frame.height}
                                             : view->windowToFrame(input.point.x, input.point.y);
        const Vec2 design = view->convertFrameToDesign(pixels.x, pixels.y);
        director().getEventDispatcher().dispatchTouch(input.phase, 0, design);
        break;
    }
    }
}

void Host::iterate() {
    const std::uint64_t before = framesRun();
    outputs_->loopBegins(before == 0);
    const std::int64_t limit = frameLimit();
    const std::int64_t left =
        limit >= 0 ? limit - static_cast<std::int64_t>(before) : host::FramePacer::kMaxCatchUpSteps;
    const double interval = director().getAnimationInterval();
    const int steps = loop_->runDueSteps(left, {{}, [this, interval] { outputs_->stepRun(interval); }});
    if (slowFrameMs_ > 0 && steps > 0) clock_.sleep(slowFrameMs_ / 1000.0);
    heap_.afterFrame(director().getRunningScene(), director().getOutgoingScene());
    if (steps > 0)
        outputs_->frameDrawn(before, framesRun(), [this](const std::string& path, std::string& error) {
            return saveFrame(path, error);
        });
    if (director().hasEnded()) done_ = true;
    View* view = director().getView();
    if (view && !view->isOpen()) done_ = true;
    if (limit >= 0 && static_cast<std::int64_t>(framesRun()) >= limit) done_ = true;
    if (!done_) loop_->waitForNextStep();
    outputs_->loopEnds();
}

bool Host::saveFrame(const std::string& path, std::string& error) {
    Image frame;
    if (!readFrame(frame)) {
        error = "the frame could not be read back";
        return false;
    }
    // The fast level: a recorded run writes many frames.
    return writePng(path, frame.rgba.data(), frame.width, frame.height, 1, error);
}

void Host::quit() {
    // Runs from run() and again from the destructor: the second time there is nothing left to do.
    if (quitDone_) return;
    quitDone_ = true;
    outputs_->write(loop_ && loop_->pacing() == host::PacedLoop::Pacing::RealTime ? &loop_->pacer()
                                                                                  : nullptr);
    if (app_ || sdlStarted_) {
        director().reset();
        director().setRenderer(nullptr);
        drawing_.reset();
        director().setView(nullptr);
        View::setFactory({});
        AudioPlayer::install(nullptr);
        JavaVm::setHostRequests({});
        UrlOpener::install(nullptr);
        overlays_.reset();
        for (const char* name : {"background", "foreground", "fullscreen", "window"})
            ScenarioCommands::instance().remove(name);
        app_ = nullptr;
    }
    if (sdlStarted_) {
        SDL_Quit();
        sdlStarted_ = false;
    }
    releaseEndSignals();
    folderLock_ = FolderLock();
    prepared_ = false;
}

} // namespace tg::desktop
