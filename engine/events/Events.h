#pragma once
// Input events and the listeners that receive them.

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <functional>
#include <set>

namespace tg {

class Node;
class PhysicsContact;

// One finger (or the mouse). Locations are design units, origin at the lower-left.
class Touch {
public:
    Touch(int id, Vec2 location, Vec2 start, Vec2 previous, float designHeight)
        : id_(id), location_(location), start_(start), previous_(previous), designHeight_(designHeight) {}
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getPreviousLocation() const { return previous_; }
    // The same point with the origin at the top-left of the view (y down).
    Vec2 getLocationInView() const { return {location_.x, designHeight_ - location_.y}; }
    Vec2 getDelta() const { return location_ - previous_; }

private:
    int id_;
    Vec2 location_, start_, previous_;
    float designHeight_;
};

enum class KeyCode {
    None = 0,
    Back = 6, // the device back key; the desktop's Escape
    Escape = Back,
    Backspace = 7,
    Enter = 35,
    Space = 59,
    F11 = 57,
    // Moving the keyboard's focus: Tab, Shift+Tab (BackTab) and the arrows.
    Tab = 100,
    BackTab = 101,
    Left = 102,
    Right = 103,
    Up = 104,
    Down = 105,
    // The digit keys of the main row and the number pad alike, Digit0 + n for n.
    Digit0 = 110,
    Digit9 = 119,
};

// The digit of a digit key (0 to 9); -1 for any other key.
constexpr int digitOf(KeyCode code) {
    const int n = static_cast<int>(code) - static_cast<int>(KeyCode::Digit0);
    return n >= 0 && n <= 9 ? n : -1;
}
constexpr KeyCode digitKey(int digit) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + digit);
}

struct Acceleration {
    double x = 0, y = 0, z = 0, timestamp = 0;
};

class Event {
public:
    enum class Type { Touch, Keyboard, Acceleration, PhysicsContact };
    explicit Event(Type type) : type_(type) {}
    Type getType() const { return type_; }
    // Stops the event from reaching later listeners.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    Type type_;
    bool stopped_ = false;
};

class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard, Acceleration, PhysicsContact };
    Type getType() const { return type_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Set by the dispatcher.
    Node* getSceneGraphNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    bool isRegistered() const { return registered_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned long order_ = 0;
};

// Single-touch listener. A began handler answering true claims the touch: that listener then
// receives the touch's moves and its end or cancel. When it also swallows, the touch reaches no
// later listener. Answering false passes the touch on.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

private:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    friend class EventDispatcher;
    bool swallow_ = false;
    std::set<int> claimed_;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

class EventListenerAcceleration : public EventListener {
public:
    static EventListenerAcceleration* create(std::function<void(Acceleration*, Event*)> callback);
    std::function<void(Acceleration*, Event*)> onAcceleration;

private:
    EventListenerAcceleration() : EventListener(Type::Acceleration) {}
};

class EventListenerPhysicsContact : public EventListener {
public:
    static EventListenerPhysicsContact* create();
    std::function<bool(PhysicsContact&)> onContactBegin;
    std::function<bool(PhysicsContact&)> onContactPreSolve;
    std::function<void(PhysicsContact&)> onContactPostSolve;
    std::function<void(PhysicsContact&)> onContactSeparate;

private:
    EventListenerPhysicsContact() : EventListener(Type::PhysicsContact) {}
};

} // namespace tg
