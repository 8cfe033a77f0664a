#pragma once
// Keyboard play on a screen: a visible ring round the button or item in focus. Tab and the arrows
// move it through the screen's controls in reading order (Shift+Tab, Left and Up go back), Enter
// or Space presses the one in focus. A control may take Left and Right itself (a slider). The
// ring shows from the first key that moves it, so touch players never see it. Keys reach it only
// while its screen runs (and no grown-ups' question or video is over it).

#include "engine/base/Types.h"
#include "engine/events/Events.h"
#include "engine/scene/Node.h"

#include <functional>
#include <vector>

namespace tg {
class EventListenerKeyboard;
class Sprite;
} // namespace tg

class FocusRing : public tg::Node {
public:
    struct Control {
        tg::Node* node;                         // the ring goes round its box; skipped while hidden
        std::function<void()> press;            // Enter, Space
        std::function<void(int step)> adjust{}; // Left (-1) and Right (+1); none: they move the ring
    };

    // Auto-released; add it to the screen's layer (it draws above the screen's pictures).
    static FocusRing* create();
    bool init() override;

    // The controls in reading order; the focus starts on the first.
    void setControls(std::vector<Control> controls);
    // The control in focus (index into the controls), or -1 before the first key.
    int focused() const { return focused_; }
    tg::Node* focusedNode() const;
    // What a key does; true when it was the ring's.
    bool key(tg::KeyCode code);

    void onEnter() override;
    void onExit() override;

private:
    void move(int step);
    void place();

    std::vector<Control> controls_;
    int focused_ = -1;
    tg::Sprite* ring_ = nullptr;
    tg::EventListenerKeyboard* listener_ = nullptr; // owned by the dispatcher
};
