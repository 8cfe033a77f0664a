#pragma once
// Turns SDL events into what a host does with them (the desktop's window and the web's canvas
// alike): the mouse and the first finger on a touch screen become the single touch (id 0), Escape
// and Backspace the back keys, F11 and Alt+Enter the full-screen toggle, a minimised or hidden
// window the background.

#include "engine/base/Types.h"
#include "engine/events/EventDispatcher.h"

#include <SDL_events.h>

#include <vector>

namespace tg::host {

struct HostInput {
    enum class Type {
        Touch, // phase at point
        Key,   // key, pressed or released
        ToggleFullscreen,
        Quit,
        Background,
        Foreground,
        Resized,     // the window's size changed
        RenderReset, // the renderer lost its textures or targets
    };
    Type type = Type::Quit;
    TouchPhase phase = TouchPhase::Began;
    // Window coordinates (SDL's mouse units); 0..1 across the window when normalized (fingers).
    Vec2 point;
    bool normalized = false;
    KeyCode key = KeyCode::None;
    bool pressed = false;
};

class InputMapper {
public:
    // What one event means; usually nothing or one thing.
    std::vector<HostInput> map(const SDL_Event& event);

    bool isTouching() const { return mouseDown_ || fingerDown_; }
    bool isInBackground() const { return background_; }

private:
    std::vector<HostInput> mapWindow(const SDL_WindowEvent& event);
    std::vector<HostInput> mapKey(const SDL_KeyboardEvent& event);

    bool mouseDown_ = false;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    Vec2 last_;
    bool lastNormalized_ = false;
    bool background_ = false;
};

} // namespace tg::host
