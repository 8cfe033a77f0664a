#pragma once
// The banner hook at the root of every scene layer: it asks the Java side for a banner and,
// once the banner's height is known, squeezes a layer vertically so that its content ends
// below the banner.

#include "engine/scene/Scene.h"

class loadBanner : public tg::Layer {
public:
    // Squeezes layer when the banner's height is known ("scaleY"); otherwise requests a banner
    // for it when banners are allowed; otherwise does nothing.
    void setSceneScale(tg::Node* layer);
    // Requests a banner for layer while its height is unknown (whatever "bannerAllowed" says),
    // else squeezes at once.
    void loadBannerAd(tg::Node* layer);
    // The banner request, remembered for the banner target layer.
    void setScale();
    using tg::Layer::setScale; // the node's own scaling stays reachable beside the banner request
    // Registered for the banner's answer; does nothing.
    void returnFromBanner(tg::Node* node, void* data);

    // 1 − banner height ÷ the design area's height in screen pixels; 1 for a negative height or
    // one not below the screen's.
    static float bannerYScale(int bannerHeight);

protected:
    loadBanner() = default;

private:
    tg::Node* bannerTarget_ = nullptr; // not owned
};
