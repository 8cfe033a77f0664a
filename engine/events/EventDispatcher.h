#pragma once
// Delivers input to listeners.
//
// Order: fixed-priority listeners below 0 (lowest first), then listeners bound to nodes by
// scene-graph priority (the front-most node first, in draw order), then fixed-priority
// listeners above 0. A node-bound listener acts only while its node is in the running scene,
// running and not paused. Listeners added or removed inside a handler take effect after the
// current event. While the director runs a transition, touches reach no one.

#include "engine/events/Events.h"

#include <map>
#include <vector>

namespace tg {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventDispatcher {
public:
    // The listener is retained until removed. A listener is registered once.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // priority must not be 0.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();
    std::size_t listenerCount() const;
    // Registered listeners bound to root or to a node below it (what still reaches a scene that is
    // leaving, while the next one has registered its own).
    std::size_t listenerCountUnder(const Node* root) const;

    // Delivers one touch event; location in design units (origin lower-left).
    void dispatchTouch(TouchPhase phase, int touchId, Vec2 location);
    void dispatchKey(KeyCode code, bool pressed);
    void dispatchAcceleration(const Acceleration& acceleration);
    // Asks contact listeners about a contact; answers whether it should take effect.
    bool dispatchContactBegin(PhysicsContact& contact);

    // Touches in flight (began, not yet ended).
    std::size_t activeTouchCount() const { return touches_.size(); }

private:
    struct TouchState {
        Vec2 start, previous;
    };
    std::vector<RefPtr<EventListener>> ordered(EventListener::Type type) const;
    bool isActive(const EventListener* listener) const;
    void beginDispatch() { ++dispatching_; }
    void endDispatch();

    std::vector<RefPtr<EventListener>> listeners_;
    std::vector<RefPtr<EventListener>> pendingAdds_;
    std::map<int, TouchState> touches_;
    int dispatching_ = 0;
    unsigned long nextOrder_ = 0;
};

} // namespace tg
