/*
 * Registers one touch listener and one keyboard listener at the same fixed priority and keeps
 * references to both, so that release() removes exactly those two. The callbacks handed to take()
 * are moved into the listeners and run from there.
 */
#include "scenes/ModalInput.h"

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

using namespace tg;

namespace {
EventDispatcher& dispatcher() {
    return Director::instance().getEventDispatcher();
}
} // namespace

void ModalInput::take(int priority, std::function<void(Vec2)> touchBegan, KeyHandler pressed,
                      KeyHandler released) {
    touches_ = EventListenerTouchOneByOne::create();
    touches_->setSwallowTouches(true);
    touches_->onTouchBegan = [began = std::move(touchBegan)](Touch* touch, Event*) {
        if (began) began(touch->getLocation());
        // True claims the touch even when no callback was given; swallowing works only on a
        // claimed touch.
        return true;
    };
    dispatcher().addEventListenerWithFixedPriority(touches_.get(), priority);
    keys_ = EventListenerKeyboard::create();
    keys_->onKeyPressed = [pressed = std::move(pressed)](KeyCode code, Event* event) {
        // Stopped before the handler is looked at, so an empty handler still keeps the key from
        // later listeners.
        event->stopPropagation();
        if (pressed) pressed(code);
    };
    keys_->onKeyReleased = [released = std::move(released)](KeyCode code, Event* event) {
        event->stopPropagation();
        if (released) released(code);
    };
    dispatcher().addEventListenerWithFixedPriority(keys_.get(), priority);
}

void ModalInput::release() {
    // Both are null before take() and after a release, so a repeated call does nothing.
    for (auto* listener :
         {static_cast<EventListener*>(touches_.get()), static_cast<EventListener*>(keys_.get())})
        if (listener) dispatcher().removeEventListener(listener);
    touches_ = nullptr;
    keys_ = nullptr;
}
