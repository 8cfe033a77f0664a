/*
 * Brings the game up when the engine starts it and passes later app events on. Launch runs in a
 * fixed order: view, search folders, language, table of screens, stored keys, then the first
 * scene, which is built from what came before. The background and foreground handlers stop and
 * start the Director's animation, while quitting and rewarded videos are handed to the scenes
 * code.
 */
#include "app/AppDelegate.h"
#include "app/GameScreens.h"

#include "common/Design.h"
#include "common/SettingsKeys.h"
#include "bridge/SendMessageWithParams.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "engine/storage/SettingsStore.h"
#include "scenes/ExitLock.h"
#include "services/CornerSettings.h"
#include "services/GameLanguage.h"
#include "scenes/Policy.h"
#include "scenes/VideoStandIn.h"

using namespace tg;

bool AppDelegate::applicationDidFinishLaunching() {
    Director& director = Director::instance();
    View::setContextAttributes({8, 8, 8, 8, 24, 8});
    View* view = director.getView();
    // A view the Director already holds is kept; the context attributes are set first so that one
    // created here comes after them.
    if (!view) {
        view = View::create(design::kViewName);
        director.setView(view);
    }
    director.setDisplayStats(false);
    director.setAnimationInterval(design::kFrameInterval);
    // Stretched to the window, unless the corner keeps the picture's shape; full screen from the
    // start where the corner asks for it.
    const CornerSettings corner = CornerSettings::current();
    view->setDesignResolutionSize(design::kWidth, design::kHeight,
                                  corner.keepShape ? ResolutionPolicy::ShowAll : ResolutionPolicy::ExactFit);
    // The call is a toggle, so a view already full screen must be skipped or it would drop back to
    // a window.
    if (corner.fullscreenAtStart && !view->isFullscreen()) view->toggleFullscreen();
    for (const char* folder : design::kSearchFolders)
        FileUtils::instance().addSearchPath(folder);
    // The corner's language, where a family chose one over the system's.
    GameLanguage::setSystem(systemLanguage(), isLanguageFixed());
    // Applied before any scene is built, so the first one already has the chosen language.
    GameLanguage::apply();

    screens::install(gameScreens());
    SettingsStore& store = SettingsStore::instance();
    store.setBool(keys::justOnce, true);
    Scene* first = Policy::createScene(); // writes the launch defaults
    // Set after createScene(), so the launch defaults it writes cannot override these two.
    store.setBool(keys::isAdLoaded, false);
    store.setBool(keys::unityAdLoaded, false);
    SendMessageWithParams("loadAdMobBanner", nullptr);
    director.runWithScene(first);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Director::instance().stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::instance().startAnimation();
}

bool AppDelegate::applicationShouldQuit() {
    return quitBehindExitLock();
}

void AppDelegate::showRewardedVideo(std::function<void()> watched) {
    VideoStandIn::play(std::move(watched));
}
