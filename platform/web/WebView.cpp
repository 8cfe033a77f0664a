/*
 * Opens an SDL window on the page's canvas and keeps the view's frame size equal to the pixels
 * drawn. Both init and resize end in syncFrameSize, and windowToFrame scales pointer positions by
 * the size it set. A renderer exists only when the game does not draw for itself, so sizing has
 * one path for each case.
 */
#include "platform/web/WebView.h"

#include "engine/base/Log.h"

#include <SDL.h>

namespace tg::web {

WebView* WebView::create(const std::string& name, int width, int height, bool ownDrawing) {
    return makeAutoreleased<WebView>(name, width, height, ownDrawing);
}

bool WebView::init(const std::string& name, int width, int height, bool ownDrawing) {
    name_ = name;
    // Not resizable: SDL would then stretch the canvas over the whole page. The page letterboxes
    // it and calls resize.
    window_ = SDL_CreateWindow("Twirl Gala", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                               ownDrawing ? 0 : SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        TG_LOG_ERROR("web: no canvas: %s", SDL_GetError());
        return false;
    }
    if (ownDrawing) {
        syncFrameSize();
        return true;
    }
    // Frames are paced by the browser's frame callback, not by vsync.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) {
        TG_LOG_ERROR("web: no WebGL renderer: %s", SDL_GetError());
        return false;
    }
    syncFrameSize();
    return true;
}

WebView::~WebView() {
    // The renderer goes before the window it draws into. Either is null when init stopped early.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void WebView::resize(int width, int height) {
    if (!window_ || width <= 0 || height <= 0) return;
    SDL_SetWindowSize(window_, width, height);
    syncFrameSize();
}

// The size is measured after the fact, not taken from the request. A failed query or an empty size
// leaves the last frame size standing.
void WebView::syncFrameSize() {
    int w = 0, h = 0;
    if (renderer_) {
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return;
    } else if (window_) {
        SDL_GetWindowSizeInPixels(window_, &w, &h);
    }
    if (w > 0 && h > 0) setFrameSize(static_cast<float>(w), static_cast<float>(h));
}

Vec2 WebView::windowToFrame(float x, float y) const {
    int ww = 0, wh = 0;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    if (ww <= 0 || wh <= 0) return {x, y};
    // With a 960-wide window and a 1920-wide frame, x = 100 becomes 200.
    return {x * frameSize_.width / static_cast<float>(ww), y * frameSize_.height / static_cast<float>(wh)};
}

} // namespace tg::web
