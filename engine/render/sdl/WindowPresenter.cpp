#include "engine/render/sdl/WindowPresenter.h"

#include "engine/base/Log.h"
#include "engine/base/SystemLibraryCall.h"
#include "engine/render/sdl/SurfaceBlend.h"

#include <cstdint>
#include <cstring>

namespace tg {

bool copyFrameRows(const SDL_Surface* from, SDL_Surface* to) {
    const SDL_PixelFormat &a = *from->format, &b = *to->format;
    if (from->w != to->w || from->h != to->h || a.BytesPerPixel != 4 || b.BytesPerPixel != 4 ||
        a.Gmask != b.Gmask || SDL_MUSTLOCK(to))
        return false;
    const bool same = a.Rmask == b.Rmask && a.Bmask == b.Bmask;
    if (!same && !(a.Rmask == b.Bmask && a.Bmask == b.Rmask && a.Rmask == 0x00ff0000u && a.Bmask == 0xffu))
        return false;
    const std::size_t bytes = static_cast<std::size_t>(from->w) * 4;
    for (int y = 0; y < from->h; ++y) {
        auto* out = static_cast<std::uint8_t*>(to->pixels) + static_cast<std::ptrdiff_t>(y) * to->pitch;
        const auto* in =
            static_cast<const std::uint8_t*>(from->pixels) + static_cast<std::ptrdiff_t>(y) * from->pitch;
        if (same) {
            std::memcpy(out, in, bytes);
            continue;
        }
        surfaceblend::swapRedBlue(reinterpret_cast<const std::uint32_t*>(in),
                                  reinterpret_cast<std::uint32_t*>(out), from->w);
    }
    return true;
}

bool WindowPresenter::takesFramesInPlace(const SDL_Surface* windowSurface) {
    const SDL_PixelFormat& f = *windowSurface->format;
    return f.BytesPerPixel == 4 && f.Rmask == 0x00ff0000u && f.Gmask == 0x0000ff00u && f.Bmask == 0xffu &&
           !SDL_MUSTLOCK(windowSurface);
}

WindowPresenter::WindowPresenter(SDL_Window* window, bool inBackground)
    : window_(window), inBackground_(inBackground) {
    // The window system's own framebuffer: SDL would otherwise back the window surface with a
    // renderer of its own on some systems, which no second thread may touch.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

WindowPresenter::~WindowPresenter() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void WindowPresenter::outputSize(int& width, int& height) const {
    SDL_GetWindowSizeInPixels(window_, &width, &height);
}

void WindowPresenter::waitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !due_; });
}

void WindowPresenter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return due_ || quit_; });
        if (quit_) return;
        lock.unlock();
        {
            // A failure sets SDL's error text in a buffer SDL keeps for this thread, which it
            // never frees for a thread it did not make.
            SystemLibraryCall call;
            SDL_UpdateWindowSurface(window_); // fails harmlessly once a resize made the surface stale
        }
        lock.lock();
        due_ = false;
        changed_.notify_all();
    }
}

SDL_Surface* WindowPresenter::surface() {
    waitIdle(); // the window surface is ours again: it may even be made anew now (a resize)
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target && !failed_) TG_LOG_ERROR("cannot show the frame: %s", SDL_GetError());
    failed_ = failed_ || !target;
    lent_ = target ? target->pixels : nullptr;
    return target;
}

void WindowPresenter::show(SDL_Surface* frame) {
    if (lent_ && frame->pixels == lent_) {
        // Drawn in the surface lent for it: not asked for again, which after a resize would free
        // those pixels before they are shown (the update then fails harmlessly).
        waitIdle();
    } else {
        SDL_Surface* target = surface();
        if (!target) return;
        if (!copyFrameRows(frame, target)) {
            SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
            const bool same = frame->w == target->w && frame->h == target->h;
            if ((same ? SDL_BlitSurface(frame, nullptr, target, nullptr)
                      : SDL_BlitScaled(frame, nullptr, target, nullptr)) != 0)
                return;
        }
    }
    if (!inBackground_) {
        SDL_UpdateWindowSurface(window_);
        return;
    }
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    {
        std::lock_guard<std::mutex> lock(mutex_);
        due_ = true;
    }
    changed_.notify_all();
}

} // namespace tg
