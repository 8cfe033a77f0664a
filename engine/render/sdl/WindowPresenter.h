#pragma once
// Shows frames drawn in memory in a window, through the window's own surface (no SDL_Renderer):
// drawn straight into it where its pixels are laid out as the frame's, else one unblended copy
// into it, then SDL_UpdateWindowSurface. Where the host says the video driver allows it (X11),
// the update runs on a thread of its own: it waits for the display server to take the pixels, a
// few milliseconds on a busy machine that the game's thread spends on the next frame instead.

#include <SDL.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tg {

// Copies an ARGB8888 frame into a window surface of its size by rows: byte for byte into
// XRGB8888 or ARGB8888 (the fourth byte unread), red and blue swapped into XBGR8888 or
// ABGR8888 (a browser's canvas) by a row kernel of SurfaceBlend; at a fraction of SDL's converting
// blit. False (nothing copied) for another size or layout, which SDL's blit handles.
bool copyFrameRows(const SDL_Surface* from, SDL_Surface* to);

class WindowPresenter {
public:
    WindowPresenter(SDL_Window* window, bool inBackground);
    ~WindowPresenter();
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    // Whether an ARGB8888 frame may be drawn straight into a window surface: four bytes a pixel
    // with ARGB8888's red, green and blue bytes (XRGB8888 or ARGB8888), and no lock.
    static bool takesFramesInPlace(const SDL_Surface* windowSurface);

    // The window's drawable size in pixels.
    void outputSize(int& width, int& height) const;
    // The window's surface, once the last frame's update is done with it: a frame may be drawn
    // into it until the next show. nullptr (said once) when the window has none. After a resize
    // it is made anew, and the one before is gone.
    SDL_Surface* surface();
    // Shows frame in the window: copied in first (stretched when the sizes differ) unless it is
    // drawn in the window's surface already; in the background, returns once copied. Waits for
    // the last frame's update first.
    void show(SDL_Surface* frame);

private:
    void waitIdle();
    void run();

    SDL_Window* window_;
    bool inBackground_;
    bool failed_ = false;  // the window surface was refused: said once
    void* lent_ = nullptr; // the pixels of the window surface surface() answered last
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool due_ = false, quit_ = false;
};

} // namespace tg
