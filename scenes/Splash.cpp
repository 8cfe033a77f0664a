/*
 * Resets the stored promotion values, then shows a loading bar that is driven by time and not by
 * any loading work. init() calls showLoading(), which builds the screen and takes the first step;
 * makeLoad() then queues itself again after each wait until the bar reads 100 and the main menu is
 * opened. Scene touch is switched off while the screen is built and on again just before leaving.
 */
#include "scenes/Splash.h"

#include "common/SettingsKeys.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/ProgressBar.h"
#include "scenes/Screens.h"

using namespace tg;

namespace {
constexpr const char* kLoadingFile = "loadingSc.csb";
constexpr float kStep = 1.5f;     // percent a step
constexpr double kStepWait = 0.1; // seconds between steps
} // namespace

Scene* Splash::createScene() {
    Scene* scene = Scene::create();
    if (Splash* layer = create()) scene->addChild(layer);
    return scene;
}

Splash* Splash::create() {
    return makeAutoreleased<Splash>();
}

bool Splash::init() {
    if (!Layer::init()) return false;
    // Emptied before showLoading(), so the pictures of the loading screen are loaded after the
    // clearing and are not dropped by it.
    TextureCache::instance().removeAllTextures();
    // The promotion panel reads these; nothing stores a promotion reply in this game.
    SettingsStore& store = SettingsStore::instance();
    for (const char* key : {keys::rulesMetaResponce, keys::rulesExitMetaResponce, keys::exitImagePath,
                            keys::adImagePath, keys::newImagePath})
        store.setString(key, "NULL");
    store.setBool(keys::laodingImages, true);
    store.setBool(keys::downloadAdImageComplete, false);
    store.setBool(keys::downloadExitImageComplete, false);
    store.setBool(keys::downloadThumbImageComplete, false);
    showLoading();
    return true;
}

void Splash::showLoading() {
    disableSceneTouch();
    setSceneScale(this);
    loadingScreen_ = SceneLoader::load(kLoadingFile);
    loadingTimeline_ = runTimeline(loadingScreen_, kLoadingFile);
    addChild(loadingScreen_, 20);
    progressBar_ = SceneLoader::find<ProgressBar>(loadingScreen_, "LoadingBar_0", kLoadingFile);
    secondBar_ = SceneLoader::find(loadingScreen_, "LoadingBar", kLoadingFile);
    ParticleSystem* title = ParticleSystem::create("Adloading/title.plist");
    title->setPosition(480, 426);
    loadingScreen_->addChild(title, 2);
    title->start();
    titleEffect_ = title;
    // The first step runs at once, within init(), and needs progressBar_ to be set by now.
    makeLoad();
}

void Splash::makeLoad() {
    progressBar_->setPercentage(progressBar_->getPercentage() + kStep);
    // The exact comparison relies on setPercentage() stopping at 100, because 1.5 does not divide
    // it: from an empty bar, step 66 gives 99 and step 67 would give 100.5. That makes 66 waits of
    // 0.1 s, about 6.6 s.
    if (progressBar_->getPercentage() == 100.0f) {
        enableSceneTouch();
        // Cleared before the main menu is made, so that listeners it registers while being built
        // are kept.
        Director::instance().getEventDispatcher().removeAllEventListeners();
        runScene(screens::mainMenu());
        return;
    }
    runAction(
        Sequence::create({DelayTime::create(kStepWait), CallFunc::create(this, [this] { makeLoad(); })}));
}
