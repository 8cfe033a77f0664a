#include "services/loadBanner.h"

#include "common/SettingsKeys.h"
#include "bridge/NDKHelper.h"
#include "bridge/ScreenHeight.h"
#include "bridge/SendMessageWithParams.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/storage/SettingsStore.h"
#include "services/AdMessages.h"

using namespace tg;

namespace {

// The design area's height in screen pixels (the bridge keeps the same figure for its log).
int screenHeight() {
    bridge::refreshScreenPixelHeight();
    return bridge::screenPixelHeight();
}

} // namespace

float loadBanner::bannerYScale(int bannerHeight) {
    const int height = screenHeight();
    // A height the Java side could not have measured (negative, or the whole screen and more)
    // would squeeze the scene off the screen, or flip it: no squeeze then.
    if (height <= 0 || bannerHeight < 0 || bannerHeight >= height) return 1.0f;
    return 1.0f - static_cast<float>(bannerHeight) / static_cast<float>(height);
}

void loadBanner::setSceneScale(Node* layer) {
    SettingsStore& store = SettingsStore::instance();
    const bool heightKnown = store.getBool(keys::scaleY, false);
    const bool allowed = store.getBool(keys::bannerAllowed, false);
    if (heightKnown) {
        SendMessageWithParams("showAd", nullptr);
        const int banner = store.getInt(keys::adData, 0);
        const float yScale = bannerYScale(banner);
        TG_LOG_DEBUG("ad size form java %f", static_cast<double>(banner));
        TG_LOG_DEBUG("device scene height %d", screenHeight());
        TG_LOG_DEBUG("scale of scene %f", static_cast<double>(yScale));
        layer->setAnchorPoint({0, 0});
        layer->setScaleY(yScale);
    } else if (allowed) {
        bannerTarget_ = layer;
        setScale();
    }
}

void loadBanner::loadBannerAd(Node* layer) {
    if (!SettingsStore::instance().getBool(keys::scaleY, false)) {
        bannerTarget_ = layer;
        setScale();
    } else {
        setSceneScale(layer);
    }
}

void loadBanner::setScale() {
    SendMessageWithParams("loadAdMobBanner", loadAdMobParams());
    NDKHelper::RemoveSelectorsInGroup("bannerSel");
    NDKHelper::AddSelector("bannerSel", "returnFromBanner", toCallFuncND(&loadBanner::returnFromBanner),
                           bannerTarget_);
}

void loadBanner::returnFromBanner(Node*, void*) {}
