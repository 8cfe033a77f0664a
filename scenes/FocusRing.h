#pragma once
// Keyboard play on a screen: a visible ring round the button or item in focus. Tab and the arrows
// move it through the screen's controls (Shift+Tab, Left and Up go back), Enter or Space presses
// the one in focus, and on a screen with a home button the back keys press that. A control may
// take Left and Right itself (a slider). The ring shows from the first key that moves it, so touch
// players never see it. Keys reach it only while its screen runs (and no grown-ups' question or
// video is over it).
//
// Every screen uses this one ring: the corner gives a fixed list in its own order, the menu, the
// map and the levels a source asked afresh at every frame (what can be pressed changes as
// panels slide in and out), walked in reading order. A control without a press of its own is
// pressed by a tap on its middle through the touch dispatcher, so a key does exactly what a finger
// does there, gates and all.

#include "engine/base/Ref.h"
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
        tg::Node* node;                         // the ring goes round its box; skipped while not on screen
        std::function<void()> press{};          // Enter, Space; none: a tap on the node's middle
        std::function<void(int step)> adjust{}; // Left (-1) and Right (+1); none: they move the ring
        tg::Node* dropOn = nullptr; // pressing drags the node onto this one (a dress onto the girl)
    };
    using Source = std::function<std::vector<Control>()>;

    // The touch id of the ring's taps, apart from the pointer's (0).
    static constexpr int kTouchId = 9;

    // Auto-released; add it to the screen's layer (it draws above the screen's pictures).
    static FocusRing* create();
    bool init() override;

    // A fixed list in the order given; the focus starts on the first.
    void setControls(std::vector<Control> controls);
    // Controls asked for again at every frame and key, walked in reading order (rows from the top,
    // left to right in a row). Those hidden, folded to nothing or off the screen are passed over.
    void setSource(Source source);
    // The button the back keys press (home), or none: the keys are left to the screen.
    void setBack(tg::Node* home) { back_ = home; }

    // The control in focus (index into the reachable controls), or -1 before the first key.
    int focused() const;
    tg::Node* focusedNode() const { return focused_; }
    // What a key does; true when it was the ring's.
    bool key(tg::KeyCode code);

    // Whether a player could press node now: shown with every parent, of some size, on screen.
    static bool reachable(const tg::Node* node);
    // The world box of node (design units).
    static tg::Rect worldBox(const tg::Node* node);
    // Sorts controls into reading order by their world boxes.
    static void sortInReadingOrder(std::vector<Control>& controls);

    void onEnter() override;
    void onExit() override;

private:
    void refresh(); // the reachable controls now; the ring follows its node or hides
    void move(int step);
    void place();
    void tap(const Control& control);

    Source source_;
    bool reading_ = false;
    std::vector<Control> controls_; // reachable now, in walking order
    tg::Node* focused_ = nullptr;   // compared only, never reached through, unless in controls_
    int lastIndex_ = -1;            // where the focus was, for when its control goes
    tg::Node* back_ = nullptr;
    tg::Sprite* ring_ = nullptr;
    // Kept here too: the director's reset lets go of every listener before the screen exits.
    tg::RefPtr<tg::EventListenerKeyboard> listener_;
};
