#pragma once
// The loading screen: resets the promotion keys, fills a loading bar 1.5 % every 0.1 s and,
// when it is full, opens the main menu.

#include "services/loadAd.h"

namespace tg {
class ProgressBar;
class Timeline;
} // namespace tg

class Splash : public loadAd {
public:
    static tg::Scene* createScene();
    static Splash* create();
    bool init() override;

    // Builds the loading screen and starts filling the bar.
    void showLoading();
    // One step of the bar; the step that makes it full leaves for the main menu.
    void makeLoad();

protected:
    Splash() = default;
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);

private:
    tg::Node* loadingScreen_ = nullptr;
    tg::Timeline* loadingTimeline_ = nullptr;
    tg::ProgressBar* progressBar_ = nullptr;
    tg::Node* secondBar_ = nullptr;
    tg::Node* titleEffect_ = nullptr;
};
