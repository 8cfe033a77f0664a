/*
 * Turns each SDL event into at most one HostInput, or an empty list when the event means nothing
 * to the game. Mouse and fingers share a single touch, and window and app notices share a single
 * background flag. Both are remembered between calls, so events must be handed in the order they
 * arrived.
 */
#include "platform/shared/InputMapper.h"

#include <SDL_touch.h>

namespace tg::host {

namespace {

// A normalized point is a finger's, which SDL gives as a fraction of the window (0 to 1);
// otherwise it is the mouse's, in window coordinates. The flag has to travel with the point, as
// the numbers alone do not tell which it is.
HostInput touch(TouchPhase phase, Vec2 point, bool normalized) {
    HostInput in;
    in.type = HostInput::Type::Touch;
    in.phase = phase;
    in.point = point;
    in.normalized = normalized;
    return in;
}

HostInput simple(HostInput::Type type) {
    HostInput in;
    in.type = type;
    return in;
}

KeyCode keyCodeOf(SDL_Keycode sym, Uint16 mod) {
    // The digit keycodes are consecutive, so SDLK_7 - SDLK_0 is 7.
    if (sym >= SDLK_0 && sym <= SDLK_9) return digitKey(sym - SDLK_0);
    // SDL's keypad codes run from 1 to 9 with 0 after them, hence the + 1 (SDLK_KP_3 gives 2 + 1 =
    // 3) and the separate case for SDLK_KP_0 below.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return digitKey(sym - SDLK_KP_1 + 1);
    switch (sym) {
    case SDLK_KP_0:
        return KeyCode::Digit0;
    case SDLK_TAB:
        return mod & KMOD_SHIFT ? KeyCode::BackTab : KeyCode::Tab;
    case SDLK_LEFT:
        return KeyCode::Left;
    case SDLK_RIGHT:
        return KeyCode::Right;
    case SDLK_UP:
        return KeyCode::Up;
    case SDLK_DOWN:
        return KeyCode::Down;
    case SDLK_ESCAPE:
        return KeyCode::Back;
    case SDLK_AC_BACK:
        return KeyCode::Back;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Enter;
    case SDLK_SPACE:
    case SDLK_KP_SPACE:
        return KeyCode::Space;
    default:
        return KeyCode::None;
    }
}

} // namespace

std::vector<HostInput> InputMapper::map(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return {simple(HostInput::Type::Quit)};
    case SDL_WINDOWEVENT:
        return mapWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
        // mapWindow sets and clears the same flag, so when minimizing also sends the app to the
        // background, only the first notice gets through and the game is not paused twice.
        if (background_) return {};
        background_ = true;
        return {simple(HostInput::Type::Background)};
    case SDL_APP_WILLENTERFOREGROUND:
        if (!background_) return {};
        background_ = false;
        return {simple(HostInput::Type::Foreground)};
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        return {simple(HostInput::Type::RenderReset)};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return mapKey(event.key);

    // The mouse; SDL's copies of finger events are left out, the fingers come on their own.
    case SDL_MOUSEBUTTONDOWN:
        // A press made while a touch is under way leaves mouseDown_ unset, so its later motion and
        // release are dropped as well.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || isTouching())
            return {};
        mouseDown_ = true;
        last_ = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
        // Kept beside last_ so that a cancel in mapWindow reports the point in the units it was
        // recorded in.
        lastNormalized_ = false;
        return {touch(TouchPhase::Began, last_, false)};
    case SDL_MOUSEMOTION:
        // Motion counts only while the button is held; plain hovering gives no input.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return {};
        last_ = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
        return {touch(TouchPhase::Moved, last_, false)};
    case SDL_MOUSEBUTTONUP:
        // After a cancel on focus loss mouseDown_ is already false, so the late release does not
        // add an Ended to a touch that was Cancelled.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_)
            return {};
        mouseDown_ = false;
        last_ = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
        return {touch(TouchPhase::Ended, last_, false)};

    // The first finger down is the touch until it lifts; other fingers are ignored.
    case SDL_FINGERDOWN:
        if (isTouching()) return {};
        fingerDown_ = true;
        // Motion and lift are matched against this id. A second finger still down when the first
        // lifts stays ignored; it must be lifted and put down again to start a touch.
        finger_ = event.tfinger.fingerId;
        last_ = {event.tfinger.x, event.tfinger.y};
        lastNormalized_ = true;
        return {touch(TouchPhase::Began, last_, true)};
    case SDL_FINGERMOTION:
        if (!fingerDown_ || event.tfinger.fingerId != finger_) return {};
        last_ = {event.tfinger.x, event.tfinger.y};
        return {touch(TouchPhase::Moved, last_, true)};
    case SDL_FINGERUP:
        if (!fingerDown_ || event.tfinger.fingerId != finger_) return {};
        fingerDown_ = false;
        last_ = {event.tfinger.x, event.tfinger.y};
        return {touch(TouchPhase::Ended, last_, true)};
    default:
        return {};
    }
}

std::vector<HostInput> InputMapper::mapWindow(const SDL_WindowEvent& event) {
    std::vector<HostInput> out;
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        out.push_back(simple(HostInput::Type::Quit));
        break;
    // SDL sends this for every change of size, including those the program makes itself.
    // SDL_WINDOWEVENT_RESIZED accompanies it for outside changes only, and falls to the default so
    // that one resize is not reported twice.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        out.push_back(simple(HostInput::Type::Resized));
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        if (!background_) {
            background_ = true;
            out.push_back(simple(HostInput::Type::Background));
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        if (background_) {
            background_ = false;
            out.push_back(simple(HostInput::Type::Foreground));
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // A touch cut off by another window never ends; cancel it so no button stays pressed.
        if (isTouching()) {
            // The focus event carries no position, so the cancel reuses the last point. Clearing
            // both flags makes the rest of the gesture, its motion and release, go unreported.
            mouseDown_ = fingerDown_ = false;
            out.push_back(touch(TouchPhase::Cancelled, last_, lastNormalized_));
        }
        break;
    default:
        break;
    }
    return out;
}

std::vector<HostInput> InputMapper::mapKey(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Keycode sym = event.keysym.sym;
    const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
    // Tested before keyCodeOf, which would otherwise report Alt+Enter as a plain Enter. The press
    // toggles once; repeats and the release are swallowed, so holding the keys does not flip the
    // window back and forth.
    if (sym == SDLK_F11 || (enter && (event.keysym.mod & KMOD_ALT))) {
        if (down && !event.repeat) return {simple(HostInput::Type::ToggleFullscreen)};
        return {};
    }
    // A held key gives one press and one release, with no repeats in between.
    if (event.repeat) return {};
    const KeyCode code = keyCodeOf(sym, event.keysym.mod);
    if (code == KeyCode::None) return {};
    HostInput in;
    in.type = HostInput::Type::Key;
    in.key = code;
    in.pressed = down;
    return {in};
}

} // namespace tg::host
