#include "platform/desktop/SdlView.h"

#include "engine/base/Log.h"
#include "engine/base/SystemLibraryCall.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Png.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace tg::desktop {

namespace {
// The window's own icon (title bar, task switcher), from the asset tree.
constexpr const char* kIconFile = "host/windowIcon.png";

void setWindowIcon(SDL_Window* window) {
    const std::vector<std::uint8_t> bytes = FileUtils::instance().getDataFromFile(kIconFile);
    Image icon;
    // The reason logged when no bytes were read; decodePng is not called then and cannot give its
    // own.
    std::string error = "no such file";
    if (bytes.empty() || !decodePng(bytes.data(), bytes.size(), icon, error)) {
        TG_LOG_INFO("window: no icon from %s (%s)", kIconFile, error.c_str());
        return;
    }
    // The surface borrows icon's pixels without copying them, so icon must live until the surface
    // is freed. The row length is in bytes: 64 pixels take 256.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface); // copies the pixels
    SDL_FreeSurface(surface);
}

// The GL_RENDERER string of the OpenGL context current on this thread ("" without one).
std::string currentGlRenderer() {
    if (!SDL_GL_GetCurrentContext()) return "";
    using GetString = const unsigned char* (*)(unsigned);
    // Fetched at run time through SDL. Without the function or a name the answer is empty, which
    // isSoftwareRasteriser does not take for software.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

} // namespace

SdlView* SdlView::create(const std::string& name, RendererChoice choice, int width, int height) {
    return makeAutoreleased<SdlView>(name, choice, width, height);
}

bool SdlView::init(const std::string& name, RendererChoice choice, int width, int height) {
    name_ = name;
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        TG_LOG_ERROR("window: no video: %s", SDL_GetError());
        return false;
    }
    {
        SystemLibraryCall call;
        window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    }
    if (!window_) {
        TG_LOG_ERROR("window: cannot open one: %s", SDL_GetError());
        return false;
    }
    setWindowIcon(window_);
    createRenderer(choice);
    // After the renderer: an OpenGL renderer makes the window again on X11, and the new one
    // carries no size hints of the old (a window manager then lets it shrink to nothing).
    SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
    syncFrameSize();
    return true;
}

namespace {

// The program run as the probing child; empty: none.
std::string& probeProgram() {
    static std::string path;
    return path;
}

// The probing child's answer: one line, "found DESCRIPTION" or "none WHY".
constexpr const char* kFound = "found ";
constexpr const char* kNone = "none ";
// A child that has not answered by then (a display that hangs) counts as no accelerated renderer.
constexpr int kProbeTimeoutMs = 10000;

} // namespace

void SdlView::setProbeProgram(const std::string& path) {
    probeProgram() = path;
}

int SdlView::probeMain() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::printf("%s%s\n", kNone, SDL_GetError());
        return 0;
    }
    std::string why;
    const std::string found = probeAccelerated(why);
    std::printf("%s%s\n", found.empty() ? kNone : kFound, found.empty() ? why.c_str() : found.c_str());
    SDL_Quit();
    return 0;
}

bool SdlView::probeInChild(std::string& found, std::string& why) {
    int out[2];
    if (probeProgram().empty() || pipe2(out, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<std::string> environment{std::string(kProbeVariable) + "=1"};
    for (char** e = environ; *e; ++e)
        environment.emplace_back(*e);
    std::vector<char*> envp, argv{probeProgram().data(), nullptr};
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, probeProgram().c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return false;
    }
    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kProbeTimeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{out[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
            kill(child, SIGKILL);
            answer.clear();
            why = "the probe did not answer";
            break;
        }
        char buffer[512];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (const std::size_t end = answer.find('\n'); end != std::string::npos) answer.resize(end);
    if (answer.rfind(kFound, 0) == 0) {
        found = answer.substr(std::strlen(kFound));
    } else if (answer.rfind(kNone, 0) == 0) {
        why = answer.substr(std::strlen(kNone));
    } else if (why.empty()) {
        why = "the probe gave no answer";
    }
    return true;
}

// What SDL's accelerated renderer would draw with, read from a renderer made for a hidden window
// of its own and closed again: "" when there is none (why says why), else the renderer's kind
// and, behind OpenGL, its GL_RENDERER string (a GPU's, or Mesa's llvmpipe, which SDL counts as
// accelerated).
std::string SdlView::probeAccelerated(std::string& why) {
    SystemLibraryCall call;
    SDL_Window* probe = SDL_CreateWindow("probe", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    if (!probe) {
        why = SDL_GetError();
        return "";
    }
    std::string found;
    if (SDL_Renderer* renderer = SDL_CreateRenderer(probe, -1, SDL_RENDERER_ACCELERATED)) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        const std::string kind = info.name ? info.name : "accelerated";
        // SDL's GL renderers leave their context current.
        found = kind.rfind("opengl", 0) == 0 ? kind + ": " + currentGlRenderer() : kind;
        SDL_DestroyRenderer(renderer);
    } else {
        why = SDL_GetError();
    }
    SDL_DestroyWindow(probe);
    return found;
}

void SdlView::createRenderer(RendererChoice choice) {
    // The game's own drawing shows its frames through the window's surface, which no renderer may
    // share.
    drawsInSoftware_ = true;
    if (choice == RendererChoice::Software) return;
    if (choice == RendererChoice::Auto) {
        std::string found, why;
        if (!probeInChild(found, why)) found = probeAccelerated(why);
        if (found.empty()) {
            TG_LOG_INFO("window: no accelerated renderer (%s); the game draws the frames itself",
                        why.c_str());
            return;
        }
        if (isSoftwareRasteriser(found)) {
            TG_LOG_INFO("window: OpenGL draws in software (%s); the game draws the frames itself",
                        found.c_str());
            return;
        }
    }
    // No vsync: the host paces frames at the director's interval.
    {
        SystemLibraryCall call;
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!renderer_) {
        TG_LOG_INFO("window: no accelerated renderer (%s); the game draws the frames itself", SDL_GetError());
        return;
    }
    drawsInSoftware_ = false;
}

SdlView::~SdlView() {
    close();
}

// The renderer goes before its window. The cleared pointers make a second call harmless, as when
// the destructor follows an explicit close.
void SdlView::close() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
}

bool SdlView::isFullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the mode set below is found too.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlView::toggleFullscreen() {
    if (!window_) return;
    const bool leaving = isFullscreen();
    if (!leaving) {
        // Read before the switch, as the window afterwards reports its full-screen size.
        SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
        SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
    }
    // The desktop's own mode: no mode switch, so the renderer and its textures stay as they are.
    if (SDL_SetWindowFullscreen(window_, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        TG_LOG_WARN("window: full screen toggle failed: %s", SDL_GetError());
    } else if (leaving && windowedW_ > 0) {
        // Without a window manager nobody gives the window its old size back.
        SDL_SetWindowSize(window_, windowedW_, windowedH_);
        SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    }
    syncFrameSize();
}

void SdlView::syncFrameSize() {
    int w = 0, h = 0;
    if (renderer_) {
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) w = h = 0;
    } else if (window_) {
        SDL_GetWindowSizeInPixels(window_, &w, &h);
    }
    // A size that is zero or cannot be read leaves the last good one in place.
    if (w > 0 && h > 0) setFrameSize(static_cast<float>(w), static_cast<float>(h));
}

Vec2 SdlView::windowToFrame(float x, float y) const {
    int ww = 0, wh = 0;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    if (ww <= 0 || wh <= 0) return {x, y};
    // A 960 x 640 window with a 1920 x 1280 frame turns (100, 50) into (200, 100). The check above
    // keeps a window without a size from dividing by zero.
    return {x * frameSize_.width / static_cast<float>(ww), y * frameSize_.height / static_cast<float>(wh)};
}

} // namespace tg::desktop
