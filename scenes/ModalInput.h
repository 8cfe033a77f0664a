#pragma once
// Every touch and every key, taken by a layer drawn over the running scene (the grown-ups'
// question, the video stand-in, the break card): while it holds them nothing below sees one.
// The layer says what a touch's start, a key's press and a key's release do; release() in its
// onExit lets go (the director's reset may have let go of them first: the references are kept here).

#include "engine/base/Ref.h"
#include "engine/events/Events.h"

#include <functional>

class ModalInput {
public:
    using KeyHandler = std::function<void(tg::KeyCode)>;

    // Takes them at a fixed priority (before the scenes' own listeners): touchBegan gets the
    // touch's design point, the key handlers the key's code; any of them may be empty.
    void take(int priority, std::function<void(tg::Vec2)> touchBegan, KeyHandler pressed,
              KeyHandler released = {});
    void release();

private:
    tg::RefPtr<tg::EventListenerTouchOneByOne> touches_;
    tg::RefPtr<tg::EventListenerKeyboard> keys_;
};
