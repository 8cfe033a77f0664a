#pragma once
// The first scene of every launch: shows nothing, writes the launch defaults and, 0.4 s after
// it has been entered, gives way to the loading scene.

#include "services/loadAd.h"

class Policy : public loadAd {
public:
    // A plain scene holding a new Policy layer.
    static tg::Scene* createScene();
    // Auto-released, or nullptr when building fails.
    static Policy* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;

protected:
    Policy() = default;
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);
};
