#pragma once
// A touch container: holds MenuItems and presses them through its own swallowing single-touch
// listener, ranked by the menu's place in the draw order. An item is pressed when a touch begins
// on it and ends on it. A hidden menu (or one under a hidden parent) or a disabled one is deaf:
// touches pass through it to whatever lies behind.
//
// It covers the visible area with its lower-left corner at its position (0, 0 by default), so its
// items' positions are positions in the menu's parent.

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <initializer_list>

namespace tg {

class EventListenerTouchOneByOne;
class MenuItem;
class Touch;

class Menu : public Node {
public:
    // Null items are skipped. Auto-released.
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithItem(MenuItem* item);
    bool init() override;
    bool init(std::initializer_list<MenuItem*> items);

    // A disabled menu takes no touches (it still shows).
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // The front-most visible, enabled item whose box holds the design point; nullptr when none.
    MenuItem* itemAt(Vec2 worldPoint) const;

    void onEnter() override;
    void onExit() override;

protected:
    Menu() = default;
    ~Menu() override;
    template <class T, class... Args> friend T* makeAutoreleased(Args&&...);

private:
    bool canTakeTouches() const;
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch, bool cancelled);

    bool enabled_ = true;
    RefPtr<EventListenerTouchOneByOne> listener_;
    RefPtr<MenuItem> pressed_; // the item under the finger of the touch in progress
};

} // namespace tg
