#include "platform/desktop/SdlView.h"

#include "engine/base/Log.h"
#include "engine/base/SystemLibraryCall.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Png.h"

#include <SDL.h>

#include <algorithm>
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
    std::string error = "no such file";
    if (bytes.empty() || !decodePng(bytes.data(), bytes.size(), icon, error)) {
        TG_LOG_INFO("window: no icon from %s (%s)", kIconFile, error.c_str());
        return;
    }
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
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

} // namespace

bool isSoftwareRasteriser(const std::string& glRenderer) {
    std::string name = glRenderer;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* software : {"llvmpipe", "softpipe", "swiftshader", "software rasterizer", "swrast",
                                 "gdi generic", "microsoft basic render"})
        if (name.find(software) != std::string::npos) return true;
    return false;
}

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

void SdlView::createRenderer(RendererChoice choice) {
    // The game's own drawing shows its frames through the window's surface, which no renderer may
    // share.
    drawsInSoftware_ = true;
    if (choice == RendererChoice::Software) return;
    // No vsync: the host paces frames at the director's interval.
    {
        SystemLibraryCall call;
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!renderer_) {
        TG_LOG_INFO("window: no accelerated renderer (%s); the game draws the frames itself", SDL_GetError());
        return;
    }
    if (choice == RendererChoice::Auto) {
        // SDL's GL renderers leave their context current: its renderer string tells a GPU from
        // Mesa's llvmpipe and its kind, which SDL counts as accelerated.
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        const std::string kind = info.name ? info.name : "";
        const std::string gl = kind.rfind("opengl", 0) == 0 ? currentGlRenderer() : "";
        if (isSoftwareRasteriser(gl)) {
            TG_LOG_INFO("window: OpenGL draws in software (%s); the game draws the frames itself",
                        gl.c_str());
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
            return;
        }
    }
    drawsInSoftware_ = false;
}

SdlView::~SdlView() {
    close();
}

void SdlView::close() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
}

bool SdlView::isFullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlView::toggleFullscreen() {
    if (!window_) return;
    const bool leaving = isFullscreen();
    if (!leaving) {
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
    if (w > 0 && h > 0) setFrameSize(static_cast<float>(w), static_cast<float>(h));
}

Vec2 SdlView::windowToFrame(float x, float y) const {
    int ww = 0, wh = 0;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    if (ww <= 0 || wh <= 0) return {x, y};
    return {x * frameSize_.width / static_cast<float>(ww), y * frameSize_.height / static_cast<float>(wh)};
}

} // namespace tg::desktop
