#pragma once
// The interstitial hook every scene layer carries: the levels call loadInterAd once when they
// are built, which asks the Java side to load and show an interstitial.

#include "services/Animations.h"
#include "services/Music.h"

class loadAd : public Animations, public Music {
public:
    // Remembers layer and menu (may be none) and asks for an interstitial.
    void loadInterAd(tg::Node* layer, tg::Menu* menu);
    // Registers the close call-back and sends the interstitial request.
    void showAd();
    // Registered for the interstitial's close: restores the banner squeeze and the menu.
    void onCloseReturn(tg::Node* node, void* data);

protected:
    loadAd() = default;

private:
    tg::Node* hookedLayer_ = nullptr; // not owned
    tg::Menu* hookedMenu_ = nullptr;  // not owned
};
