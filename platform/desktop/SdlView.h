#pragma once
// The desktop's drawing view: an SDL window with its SDL renderer. The window's drawable size
// in pixels is the view's frame size; the design area is stretched onto it.

#include "engine/scene/View.h"

struct SDL_Window;
struct SDL_Renderer;

namespace tg::desktop {

class SdlView : public View {
  public:
    static constexpr int kDefaultWidth = 960, kDefaultHeight = 640;
    // Below this the game's words and buttons are too small to use.
    static constexpr int kMinimumWidth = 480, kMinimumHeight = 320;
    static constexpr const char* kTitle = "Twirl Gala";

    // Opens a resizable window of width × height pixels with an accelerated renderer (software
    // when there is none), hidden until the host shows it. Auto-released; nullptr when no window opens (the
    // reason is logged).
    static SdlView* create(const std::string& name, int width = kDefaultWidth, int height = kDefaultHeight);

    SDL_Window* window() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    // Whether the renderer draws in software.
    bool isSoftware() const { return software_; }

    bool isOpen() const override { return window_ != nullptr; }
    void close() override;

    void toggleFullscreen();
    bool isFullscreen() const;
    // Takes the renderer's output size in pixels as the frame size (after a resize or a toggle).
    void syncFrameSize();
    // A point in window coordinates (SDL's mouse units) in frame pixels: they differ on
    // high-density screens.
    Vec2 windowToFrame(float x, float y) const;

  protected:
    SdlView() = default;
    ~SdlView() override;
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);
    bool init(const std::string& name, int width, int height);

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
    int windowedW_ = 0, windowedH_ = 0, windowedX_ = 0, windowedY_ = 0; // before full screen
};

} // namespace tg::desktop
