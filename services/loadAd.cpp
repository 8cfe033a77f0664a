/*
 * Requests an interstitial and, once its close message arrives, rescales the layer and re-enables
 * the menu. loadInterAd stores both nodes before calling showAd, which registers the call-back
 * with the stored layer.
 */
#include "services/loadAd.h"

#include "common/SettingsKeys.h"
#include "bridge/NDKHelper.h"
#include "bridge/SendMessageWithParams.h"
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Menu.h"
#include "services/AdMessages.h"

using namespace tg;

void loadAd::loadInterAd(Node* layer, Menu* menu) {
    hookedLayer_ = layer;
    hookedMenu_ = menu;
    showAd();
}

void loadAd::showAd() {
    // Emptying the group first keeps repeated requests from piling up close call-backs.
    NDKHelper::RemoveSelectorsInGroup("AdSelectors");
    NDKHelper::AddSelector("AdSelectors", "onCloseReturn", toCallFuncND(&loadAd::onCloseReturn),
                           hookedLayer_);
    SendMessageWithParams("loadAdMobInterstitial", loadAdMobParams());
}

void loadAd::onCloseReturn(Node*, void*) {
    TG_LOG_DEBUG("i am called onCloseReturn");
    if (hookedLayer_) setSceneScale(hookedLayer_);
    SettingsStore::instance().setBool(keys::isOnLoading, false);
    if (hookedMenu_) hookedMenu_->setEnabled(true);
}
