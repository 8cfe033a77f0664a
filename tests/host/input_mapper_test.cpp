/*
 * Feeds hand-built SDL events to the input mapper and checks the host inputs that come back, with
 * no window or real device. Small builders make the events, and each test passes them to map(),
 * which returns a list that is empty when an event means nothing to the game. The mapper remembers
 * whether it is in the background and which pointer holds the single touch, so in the later tests
 * the order of the events matters and each step builds on the one before.
 */
#include "platform/shared/InputMapper.h"

#include <gtest/gtest.h>

namespace tg::host {
namespace {

using Type = HostInput::Type;

// Builds a key event; everything not set stays zero, so by default there is no modifier and no
// auto-repeat.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = 0, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}

// SDL_Event is a union and motion and button events are laid out differently, so the type decides
// which part is filled. A `which` of SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a
// finger.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
        e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
}

// Finger positions are fractions of the window from 0 to 1, not pixels as for the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

TEST(InputMapper, Keys) {
    // When produces is false the remaining fields are fillers that are not read.
    struct Case {
        SDL_Event event;
        bool produces;
        Type type;
        KeyCode code;
        bool pressed;
    };
    const Case cases[] = {
        {key(SDL_KEYUP, SDLK_ESCAPE), true, Type::Key, KeyCode::Back, false},
        {key(SDL_KEYDOWN, SDLK_ESCAPE), true, Type::Key, KeyCode::Back, true},
        {key(SDL_KEYUP, SDLK_BACKSPACE), true, Type::Key, KeyCode::Backspace, false},
        {key(SDL_KEYDOWN, SDLK_ESCAPE, 0, 1), false, Type::Key, KeyCode::None, false}, // auto-repeat
        {key(SDL_KEYDOWN, SDLK_F11), true, Type::ToggleFullscreen, KeyCode::None, false},
        {key(SDL_KEYUP, SDLK_F11), false, Type::Key, KeyCode::None, false},
        {key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), true, Type::ToggleFullscreen, KeyCode::None, false},
        {key(SDL_KEYDOWN, SDLK_RETURN), true, Type::Key, KeyCode::Enter, true},
        {key(SDL_KEYDOWN, SDLK_q), false, Type::Key, KeyCode::None, false},
    };
    for (const Case& c : cases) {
        // A new mapper for each case, so no state carries over from one row to the next.
        InputMapper mapper;
        const auto out = mapper.map(c.event);
        ASSERT_EQ(out.size(), c.produces ? 1u : 0u) << SDL_GetKeyName(c.event.key.keysym.sym);
        if (!c.produces) continue;
        EXPECT_EQ(out[0].type, c.type);
        // A fullscreen toggle is checked by its type alone; key and pressed matter only for key
        // inputs.
        if (c.type == Type::Key) {
            EXPECT_EQ(out[0].key, c.code);
            EXPECT_EQ(out[0].pressed, c.pressed);
        }
    }
}

TEST(InputMapper, BackgroundAndForegroundOnlyOnChange) {
    InputMapper mapper;
    EXPECT_TRUE(mapper.map(window(SDL_WINDOWEVENT_RESTORED)).empty()); // not in the background yet
    ASSERT_EQ(mapper.map(window(SDL_WINDOWEVENT_MINIMIZED)).size(), 1u);
    EXPECT_TRUE(mapper.map(window(SDL_WINDOWEVENT_HIDDEN)).empty()); // already there
    const auto back = mapper.map(window(SDL_WINDOWEVENT_RESTORED));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].type, Type::Foreground);
    // at() throws on an empty list, so a missing input fails the test instead of reading past the
    // end.
    EXPECT_EQ(mapper.map(window(SDL_WINDOWEVENT_CLOSE)).at(0).type, Type::Quit);
}

TEST(InputMapper, MouseAndFirstFingerAreTheOneTouch) {
    InputMapper mapper;
    EXPECT_TRUE(mapper.map(mouse(SDL_MOUSEMOTION, 5, 5)).empty()); // hovering is no touch
    auto down = mapper.map(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].phase, TouchPhase::Began);
    EXPECT_FALSE(down[0].normalized);
    EXPECT_FLOAT_EQ(down[0].point.y, 20);
    EXPECT_TRUE(mapper.map(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)).empty()); // the mouse has the touch
    EXPECT_EQ(mapper.map(mouse(SDL_MOUSEMOTION, 11, 21)).at(0).phase, TouchPhase::Moved);
    EXPECT_EQ(mapper.map(mouse(SDL_MOUSEBUTTONUP, 12, 22)).at(0).phase, TouchPhase::Ended);

    // SDL's mouse copy of a finger is ignored; the finger itself counts, the second one does not.
    EXPECT_TRUE(mapper.map(mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID)).empty());
    // The mouse was released above, so the touch is free again and this finger can claim it.
    auto first = mapper.map(finger(SDL_FINGERDOWN, 3, 0.25f, 0.75f));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(first[0].normalized);
    EXPECT_TRUE(mapper.map(finger(SDL_FINGERDOWN, 4, 0.1f, 0.1f)).empty());
    // Lifting the ignored second finger must not end the first one's touch, which the next line
    // still moves.
    EXPECT_TRUE(mapper.map(finger(SDL_FINGERUP, 4, 0.1f, 0.1f)).empty());
    EXPECT_EQ(mapper.map(finger(SDL_FINGERMOTION, 3, 0.3f, 0.7f)).at(0).phase, TouchPhase::Moved);

    // Losing focus mid-touch cancels it where it was.
    const auto lost = mapper.map(window(SDL_WINDOWEVENT_FOCUS_LOST));
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].phase, TouchPhase::Cancelled);
    // The cancel carries the last moved position, 0.3, not the 0.25 where the finger went down.
    EXPECT_FLOAT_EQ(lost[0].point.x, 0.3f);
    EXPECT_FALSE(mapper.isTouching());
}

} // namespace
} // namespace tg::host
