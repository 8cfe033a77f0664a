#pragma once
// The web build's drawing view: SDL's window on the page's canvas, drawn through SDL's renderer
// on WebGL (the same drawing code as the desktop window), or, where WebGL runs on the CPU, with
// no renderer: the game's own blending into memory shown through the window's surface (a
// putImageData a frame; SdlRenderer's presenting form). The page sizes the canvas to the 3:2 box
// it letterboxes into the browser window and tells the host (resize); on WebGL the drawing buffer
// has the screen's own density, so the picture stays sharp on high-density screens; drawn by the
// CPU it has one pixel a CSS pixel (a quarter of the work at two device pixels to one).

#include "engine/scene/View.h"

struct SDL_Window;
struct SDL_Renderer;

namespace tg::web {

class WebView : public View {
public:
    // The canvas at width × height CSS pixels, drawn through WebGL, or by the game itself when
    // ownDrawing. Auto-released; nullptr when there is no canvas or no WebGL renderer (the reason
    // is logged).
    static WebView* create(const std::string& name, int width, int height, bool ownDrawing);

    // nullptr when the game draws itself.
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    // The canvas at a new size in CSS pixels; the frame size follows.
    void resize(int width, int height);
    // A point in CSS pixels of the canvas in frame pixels.
    Vec2 windowToFrame(float x, float y) const;

protected:
    WebView() = default;
    ~WebView() override;
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);
    bool init(const std::string& name, int width, int height, bool ownDrawing);

private:
    void syncFrameSize();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace tg::web
