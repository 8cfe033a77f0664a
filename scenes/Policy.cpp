#include "scenes/Policy.h"

#include "common/SettingsKeys.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/SettingsStore.h"
#include "scenes/Screens.h"

using namespace tg;

Scene* Policy::createScene() {
    Scene* scene = Scene::create();
    if (Policy* layer = create()) scene->addChild(layer);
    return scene;
}

Policy* Policy::create() {
    return makeAutoreleased<Policy>();
}

bool Policy::init() {
    if (!Layer::init()) return false;
    TextureCache::instance().removeAllTextures();
    // The launch defaults, in this order, at every launch: the music is on again whatever the
    // player chose last time, and no banner squeeze until the Java side has answered.
    SettingsStore& store = SettingsStore::instance();
    store.setBool(keys::scaleY, false);
    store.setInt(keys::adData, 0);
    store.setBool(keys::soundState, true);
    store.setBool(keys::effectState, true);
    store.setBool(keys::firstStart, true);
    store.setBool(keys::touchState, true);
    store.setBool(keys::bannerAllowed, false);
    store.setInt(keys::useCase, 2);
    store.setInt(keys::load, 5);
    store.setInt(keys::show, 1);
    return true;
}

void Policy::onEnterTransitionDidFinish() {
    loadAd::onEnterTransitionDidFinish();
    runAction(Sequence::create({
        DelayTime::create(0.4),
        CallFunc::create(this, [this] { runScene(screens::splash()); }),
    }));
}
