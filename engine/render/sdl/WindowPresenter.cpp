#include "engine/render/sdl/WindowPresenter.h"

#include "engine/base/Log.h"
#include "engine/base/SystemLibraryCall.h"

#include <cstring>

namespace tg {

namespace {

// A window's XRGB8888 holds our ARGB8888 byte for byte (its fourth byte unread): row copies, at a
// fraction of SDL's converting blit. False when the two differ in size or layout.
bool copyRows(const SDL_Surface* from, SDL_Surface* to) {
    const SDL_PixelFormat &a = *from->format, &b = *to->format;
    if (from->w != to->w || from->h != to->h || a.BytesPerPixel != 4 || b.BytesPerPixel != 4 ||
        a.Rmask != b.Rmask || a.Gmask != b.Gmask || a.Bmask != b.Bmask || SDL_MUSTLOCK(to))
        return false;
    const std::size_t bytes = static_cast<std::size_t>(from->w) * 4;
    for (int y = 0; y < from->h; ++y)
        std::memcpy(static_cast<std::uint8_t*>(to->pixels) + static_cast<std::ptrdiff_t>(y) * to->pitch,
                    static_cast<const std::uint8_t*>(from->pixels) +
                        static_cast<std::ptrdiff_t>(y) * from->pitch,
                    bytes);
    return true;
}

} // namespace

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

void WindowPresenter::show(SDL_Surface* frame) {
    waitIdle(); // the window surface is ours again: it may even be made anew now (a resize)
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) {
        if (!failed_) TG_LOG_ERROR("cannot show the frame: %s", SDL_GetError());
        failed_ = true;
        return;
    }
    if (!copyRows(frame, target)) {
        SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
        const bool same = frame->w == target->w && frame->h == target->h;
        if ((same ? SDL_BlitSurface(frame, nullptr, target, nullptr)
                  : SDL_BlitScaled(frame, nullptr, target, nullptr)) != 0)
            return;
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
