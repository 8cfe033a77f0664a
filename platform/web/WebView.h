#pragma once
// The web build's drawing view: SDL's window on the page's canvas, drawn through SDL's renderer
// on WebGL (the same drawing code as the desktop window). The page sizes the canvas to the 3:2
// box it letterboxes into the browser window and tells the host (resize); the drawing buffer has
// the screen's own density, so the picture stays sharp on high-density screens.

#include "engine/scene/View.h"

struct SDL_Window;
struct SDL_Renderer;

namespace tg::web {

class WebView : public View {
public:
    // The canvas at width × height CSS pixels. Auto-released; nullptr when there is no WebGL
    // (the reason is logged).
    static WebView* create(const std::string& name, int width, int height);

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    // The canvas at a new size in CSS pixels; the frame size follows.
    void resize(int width, int height);
    // A point in CSS pixels of the canvas in frame pixels.
    Vec2 windowToFrame(float x, float y) const;

protected:
    WebView() = default;
    ~WebView() override;
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);
    bool init(const std::string& name, int width, int height);

private:
    void syncFrameSize();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace tg::web
