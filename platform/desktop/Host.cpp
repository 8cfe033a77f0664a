#include "platform/desktop/Host.h"

#include "engine/audio/recording/RecordingAudioPlayer.h"
#include "engine/audio/sdl/SdlAudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/Application.h"
#include "engine/platform/ScenarioCommands.h"
#include "engine/platform/ScenarioScript.h"
#include "engine/render/Png.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "platform/desktop/PictureSizeRenderer.h"
#include "platform/desktop/ScenarioRunner.h"
#include "platform/desktop/SdlView.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace tg::desktop {

namespace {

// Blocks from this size up are mapped on their own (a 128 × 64 picture's pixels and larger).
constexpr int kLargeBlockBytes = 128 * 1024;

// Taken while the program's statics are made, before main: the start of the start-up measurement.
const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

// Seconds of CPU time the calling thread has used: on a busy machine it varies less than the wall
// clock.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
Director& director() {
    return Director::instance();
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// SDL falls back to an invisible off-screen "display" when there is none; a window there
// would be a window nobody sees. A video driver named by hand is taken at its word.
HostInput inputOf(HostInput::Type type) {
    HostInput input;
    input.type = type;
    return input;
}

bool hasDisplay() {
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER");
}
} // namespace

// The renderer back end the frames are drawn with.
struct Host::Drawing {
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<PictureSizeRenderer> measuring; // --picture-sizes: in front of renderer
};

const char* versionText() {
    return TG_VERSION;
}

Host::Host(Options options, std::ostream& out) : options_(std::move(options)), out_(out) {
    // Pictures are decoded on the worker pool, so their pixels are allocated in the workers' heaps;
    // glibc's moving mmap threshold would soon keep such large blocks there after a scene lets go
    // of them. A fixed threshold maps every large block on its own and hands it back when freed, so
    // a level's pictures leave the process with the level.
    static const bool tuned = ::mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes) == 1;
    (void)tuned;
}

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
    int exitCode = kExitOk;
    if (!init(app, exitCode)) {
        quit();
        return exitCode;
    }

    const bool scripted = !options_.script.empty();
    std::string text = autoplay_, scriptName = "autoplay";
    if (scripted) {
        scriptName = options_.script;
        std::ifstream file(options_.script, std::ios::binary);
        if (!file) {
            TG_LOG_ERROR("cannot read the script %s", options_.script.c_str());
            quit();
            return kExitUsage;
        }
        std::stringstream buffer;
        buffer << file.rdbuf();
        text = buffer.str();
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
        ScenarioRunner runner(*this, out_);
        if (!runner.run(parse.steps)) exitCode = kExitFailed;
    }
    // A script ends the run, and so does the autoplay headless; in a window the game goes on.
    if (!scripted && !(options_.headless && options_.autoplay)) {
        while (stepFrame()) {
        }
    }
    if (recordFailed_) exitCode = kExitFailed;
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

bool Host::init(Application& app, int& exitCode) {
    app_ = &app;
    setupFolders();
    if (!options_.recordDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.recordDir, ec);
        if (ec) {
            TG_LOG_ERROR("cannot make the folder %s: %s", options_.recordDir.c_str(), ec.message().c_str());
            exitCode = kExitFailed;
            return false;
        }
    }

    if (!options_.headless) {
        if (!hasDisplay()) {
            TG_LOG_ERROR("no display (DISPLAY and WAYLAND_DISPLAY are empty); try --headless");
            exitCode = kExitNoWindow;
            return false;
        }
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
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
        View::setFactory([](const std::string& name) -> View* {
            SdlView* view = SdlView::create(name);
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

    registerCommands();
    if (!app.applicationDidFinishLaunching()) {
        exitCode = kExitOk;
        return false;
    }
    // An app that made no view of its own gets one.
    if (!director().getView()) director().setView(View::create("thisGame"));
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
    nextFrameAt_ = SDL_GetPerformanceCounter();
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
        drawing_->renderer = std::make_unique<SdlRenderer>(view->sdlRenderer());
    } else {
        const Size frame = director().getView()->getFrameSize();
        drawing_->renderer =
            SdlRenderer::createHeadless(static_cast<int>(frame.width), static_cast<int>(frame.height));
    }
    if (!drawing_->renderer) return false;
    if (!options_.pictureSizes.empty()) {
        drawing_->measuring = std::make_unique<PictureSizeRenderer>(drawing_->renderer.get());
        director().setRenderer(drawing_->measuring.get());
    } else {
        director().setRenderer(drawing_->renderer.get());
    }
    return true;
}

bool Host::readFrame(Image& out) {
    SdlRenderer* renderer = drawing_ ? drawing_->renderer.get() : nullptr;
    if (!renderer) return false;
    if (SDL_Surface* surface = renderer->surface()) {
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
    // A window's shown frame cannot be read back: draw the same frame again and keep it.
    renderer->keepNextFrame();
    director().drawFrame();
    return renderer->takeKeptFrame(out);
}

bool Host::stepFrame() {
    const std::int64_t limit = frameLimit();
    if (limit >= 0 && static_cast<std::int64_t>(framesRun_) >= limit) done_ = true;
    if (done_) return false;
    if (!options_.headless) handleEvents();
    if (done_) return false;
    iterate();
    return !done_;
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
        done_ = true;
        break;
    case HostInput::Type::Background:
        if (app_) app_->applicationDidEnterBackground();
        break;
    case HostInput::Type::Foreground:
        if (app_) app_->applicationWillEnterForeground();
        nextFrameAt_ = SDL_GetPerformanceCounter(); // no burst of catch-up frames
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
    // Measured only: the game's time advances by the director's steps, never by this clock. A
    // frame counts from the end of the last one (after its pacing), so the input handled between
    // them, and the scene a touch builds, is part of it.
    const auto start = framesRun_ ? lastFrameEnd_ : std::chrono::steady_clock::now();
    const double startCpu = framesRun_ ? lastFrameEndCpu_ : threadCpuSeconds();
    director().mainLoop();
    const auto end = std::chrono::steady_clock::now();
    if (firstFrameAfter_ < 0) firstFrameAfter_ = std::chrono::duration<double>(end - processStart).count();
    if (!options_.frameTimes.empty())
        frameTimes_.push_back({std::chrono::duration<double, std::milli>(end - start).count(),
                               (threadCpuSeconds() - startCpu) * 1000, runningSceneClass()});
    takeSoundCommands();
    ++framesRun_;
    record();
    if (director().hasEnded()) done_ = true;
    View* view = director().getView();
    if (view && !view->isOpen()) done_ = true;
    const std::int64_t limit = frameLimit();
    if (limit >= 0 && static_cast<std::int64_t>(framesRun_) >= limit) done_ = true;
    if (!options_.headless && !done_) pace();
    lastFrameEnd_ = std::chrono::steady_clock::now();
    lastFrameEndCpu_ = threadCpuSeconds();
}

void Host::pace() {
    // Deadlines, not sleeps of one interval: the frame's own work does not slow the game down.
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const auto interval =
        static_cast<std::uint64_t>(director().getAnimationInterval() * static_cast<double>(frequency));
    nextFrameAt_ += interval;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (now >= nextFrameAt_) {
        // More than a frame late (a stall, a dragged window): start afresh instead of racing.
        if (now - nextFrameAt_ > interval) nextFrameAt_ = now;
        return;
    }
    SDL_Delay(static_cast<Uint32>((nextFrameAt_ - now) * 1000 / frequency));
}

void Host::record() {
    if (options_.recordDir.empty() || framesRun_ % static_cast<std::uint64_t>(options_.recordEvery) != 0)
        return;
    char name[32];
    std::snprintf(name, sizeof name, "frame-%06llu.png", static_cast<unsigned long long>(framesRun_));
    std::string error;
    if (!saveFrame((std::filesystem::path(options_.recordDir) / name).string(), error)) {
        if (!recordFailed_) TG_LOG_ERROR("recording stopped: %s", error.c_str());
        recordFailed_ = true;
        options_.recordDir.clear();
    }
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

void Host::writeFrameTimes() const {
    if (options_.frameTimes.empty()) return;
    std::ofstream file(options_.frameTimes);
    if (!file) {
        TG_LOG_ERROR("cannot write the frame times to %s", options_.frameTimes.c_str());
        return;
    }
    file << "# first drawn frame " << firstFrameAfter_ << " s after the start\n# frame ms scene\n";
    for (std::size_t i = 0; i < frameTimes_.size(); ++i)
        file << i + 1 << ' ' << frameTimes_[i].ms << ' ' << frameTimes_[i].cpuMs << ' '
             << frameTimes_[i].scene << '\n';
}

void Host::takeSoundCommands() {
    if (options_.soundLog.empty()) return;
    const auto* recording = dynamic_cast<const RecordingAudioPlayer*>(&AudioPlayer::instance());
    if (!recording) return;
    const std::vector<std::string>& log = recording->log();
    for (; soundCommandsTaken_ < log.size(); ++soundCommandsTaken_)
        soundCommands_.emplace_back(soundClock_, log[soundCommandsTaken_]);
    soundClock_ += director().getAnimationInterval();
}

void Host::writeSoundLog() const {
    if (options_.soundLog.empty()) return;
    std::ofstream file(options_.soundLog);
    if (!file) {
        TG_LOG_ERROR("cannot write the sound log to %s", options_.soundLog.c_str());
        return;
    }
    file << "# seconds of game time, command\n" << std::fixed << std::setprecision(4);
    for (const auto& [seconds, command] : soundCommands_)
        file << seconds << ' ' << command << '\n';
}

void Host::writePictureSizes() const {
    if (!drawing_ || !drawing_->measuring) return;
    std::ofstream file(options_.pictureSizes);
    if (!file) {
        TG_LOG_ERROR("cannot write the picture sizes to %s", options_.pictureSizes.c_str());
        return;
    }
    drawing_->measuring->writeTable(file, FileUtils::instance().getDefaultRoot());
}

void Host::quit() {
    writeFrameTimes();
    writePictureSizes();
    writeSoundLog();
    if (app_ || sdlStarted_) {
        director().reset();
        director().setRenderer(nullptr);
        drawing_.reset();
        director().setView(nullptr);
        View::setFactory({});
        AudioPlayer::install(nullptr);
        for (const char* name : {"background", "foreground", "fullscreen"})
            ScenarioCommands::instance().remove(name);
        app_ = nullptr;
    }
    if (sdlStarted_) {
        SDL_Quit();
        sdlStarted_ = false;
    }
}

} // namespace tg::desktop
