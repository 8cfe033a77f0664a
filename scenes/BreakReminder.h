#pragma once
// The corner's break reminder: once its minutes of play have passed (game time, counted by the
// director's frames, so a minimised game counts none), the next level end shows a calm "time for
// a break" card with the two girls waving. Only a grown-up (the question, behind the card's gear)
// or a new launch takes it away; then the minutes count again from there.

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "scenes/ModalInput.h"

#include <functional>

namespace tg {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Sprite;
} // namespace tg

class BreakReminder : public tg::Layer {
public:
    static constexpr tg::Vec2 kGearCentre{700, 170};

    // Seconds of play since the launch or the last card a grown-up took away.
    static double playedSeconds();
    // The clock played seconds are read from (seconds of game time since the launch); an empty
    // one goes back to the director's frames. Tests hand in a fake one.
    static void setClock(std::function<double()> seconds);
    // Whether the corner's minutes have passed (never while the reminder is off).
    static bool isDue();
    // The minutes count from now.
    static void restart();

    // At a level end: the card over the running scene when the reminder is due; nullptr when it
    // is not (or a card is up already).
    static BreakReminder* showIfDue();
    static BreakReminder* showing();

    static BreakReminder* create();
    bool init() override;
    void onExit() override;

protected:
    BreakReminder() = default;
    ~BreakReminder() override;
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);

private:
    void askToClose();

    ModalInput input_; // every touch and key while it is up
    tg::Sprite* gear_ = nullptr;
};
