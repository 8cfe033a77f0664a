#pragma once
// The exit popup every scene but the main menu and the start-up scenes adds on entry: a
// transparent, empty layer whose creation applies the banner squeeze to its owner. It takes no
// touches and no keys, so the back key does nothing in those scenes.

#include "services/loadAd.h"

class exitMenu : public loadAd {
public:
    // A new popup for layer (auto-released), or nullptr when building fails. menu may be none.
    static exitMenu* createExitMenu(tg::Menu* menu, tg::Node* layer);
    static exitMenu* create(tg::Menu* menu, tg::Node* layer);
    virtual bool init(tg::Menu* menu, tg::Node* layer);
    using loadAd::init;

protected:
    exitMenu() = default;
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);

private:
    tg::Menu* menu_ = nullptr;  // not owned
    tg::Node* owner_ = nullptr; // not owned
};
