#include "scenes/GamePlaySceneSnapShot.h"

#include "common/Design.h"
#include "bridge/SendMessageWithParams.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/FileUtils.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "scenes/Screens.h"
#include "services/exitMenu.h"

using namespace tg;

Scene* GamePlaySceneSnapShot::createScene() {
    Scene* scene = Scene::create();
    if (GamePlaySceneSnapShot* layer = create()) scene->addChild(layer);
    return scene;
}

GamePlaySceneSnapShot* GamePlaySceneSnapShot::create() {
    return makeAutoreleased<GamePlaySceneSnapShot>();
}

bool GamePlaySceneSnapShot::init() {
    if (!Layer::init()) return false;
    auto handler = [this](MenuItem* sender) { eventHandler(sender); };
    homeItem_ = MenuItemImage::create("home.png", "home.png", handler);
    homeItem_->setPosition(84, 220);
    saveItem_ = MenuItemImage::create("save.png", "save.png", handler);
    saveItem_->setPosition(84, 80);
    for (MenuItemImage* item : {homeItem_, saveItem_})
        scaleUpDown(item, 0.3f, 1.1f, 1.0f);

    menu_ = Menu::create({homeItem_, saveItem_});
    menu_->setPosition(0, 0);
    addChild(menu_, 5);

    // Stretched over the whole visible area, which is the whole window: the capture holds the
    // window's pixels, and one design unit is not one pixel unless the window is 960 x 640.
    picture_ = Sprite::create(FileUtils::instance().getWritablePath() + design::kCaptureFile);
    picture_->setPosition(0, 0);
    picture_->setAnchorPoint({0, 0});
    const Size picture = picture_->getContentSize();
    const Size visible = Director::instance().getVisibleSize();
    if (picture.width > 0 && picture.height > 0)
        picture_->setScale(visible.width / picture.width, visible.height / picture.height);
    addChild(picture_, 0);

    TextureCache::instance().removeUnusedTextures();

    exitMenu* popup = exitMenu::createExitMenu(nullptr, this);
    if (popup) {
        popup->setGlobalZOrder(10);
        addChild(popup, 30);
    }
    exitPopup_ = popup;
    return true;
}

void GamePlaySceneSnapShot::eventHandler(MenuItem* sender) {
    stopAllEffect();
    playEffect("sounds/selection.mp3");
    if (sender == homeItem_) {
        homeItem_->setEnabled(false);
        Director::instance().getEventDispatcher().removeAllEventListeners();
        runScene(screens::mainMenu());
    } else if (sender == saveItem_) {
        saveItem_->setEnabled(false);
        menu_->setVisible(false);
        playEffect("sounds/camera.mp3");
        RefPtr<GamePlaySceneSnapShot> self(this); // the capture completes in a later frame
        captureScreen([self](bool ok, const std::string& path) { self->onScreenShot(ok, path); },
                      design::kCaptureFile);
    }
}

void GamePlaySceneSnapShot::onScreenShot(bool ok, const std::string&) {
    if (ok) {
        // The save item stays disabled: one visit saves once.
        SendMessageWithParams("savePhoto", nullptr);
    } else {
        // Nothing was saved: bring the buttons back and let the player try again.
        saveItem_->setEnabled(true);
    }
    menu_->setVisible(true);
}
