#include "scenes/mainAd.h"

#include "common/SettingsKeys.h"
#include "bridge/SendMessageWithParams.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/storage/SettingsStore.h"
#include "engine/system/UrlOpener.h"
#include "engine/ui/Menu.h"
#include "scenes/ExitLock.h"
#include "scenes/GrownUpsQuestion.h"
#include "scenes/HitTest.h"

using namespace tg;

namespace {
constexpr const char* kPanelFile = "mainAd.csb";
constexpr const char* kExitFile = "exitMenu.csb";
constexpr double kBusyTime = 4;      // seconds after building until the construction timer fires
constexpr double kReopenTime = 0.5;  // seconds from a close until the gate opens again
constexpr int kAboveEverything = 20; // global z of both trees: over the menu, its band and its buttons

EventDispatcher& dispatcher() {
    return Director::instance().getEventDispatcher();
}
SettingsStore& store() {
    return SettingsStore::instance();
}
void sendHideAd() {
    SendMessageWithParams("hideAd", nullptr);
}

// Puts a scene file's tree centred in the panel over everything else, with its timeline frozen
// at the closed pose (frame 0).
Node* addCentredTree(Node* panel, const char* file, Timeline*& timeline) {
    Node* root = SceneLoader::load(file);
    root->setPosition(480, 320);
    root->setAnchorPoint({0.5f, 0.5f});
    root->setGlobalZOrder(kAboveEverything);
    panel->addChild(root, 0);
    timeline = runTimeline(root, file);
    return root;
}
} // namespace

mainAd* mainAd::createmainAd(Menu* menu, Node* layer) {
    return create(menu, layer);
}

mainAd* mainAd::create(Menu* menu, Node* layer) {
    return makeAutoreleased<mainAd>(menu, layer);
}

mainAd::~mainAd() {
    if (keyListener_) dispatcher().removeEventListener(keyListener_.get());
}

bool mainAd::init(Menu* menu, Node* layer) {
    if (!Layer::init()) return false;
    // Named so that scripts and tests reach the buttons by path ("MainMenu/promotion/mainAd/privacyBtn").
    setName("promotion");
    menu_ = menu;
    owner_ = layer;

    cachedOnMain_ = store().getBool(keys::isOnMain, false);
    cachedExitDownloaded_ = store().getBool(keys::downloadExitImageComplete, false);
    cachedAdDownloaded_ = store().getBool(keys::downloadAdImageComplete, false);
    cachedThumbDownloaded_ = store().getBool(keys::downloadThumbImageComplete, false);

    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    dispatcher().addEventListenerWithSceneGraphPriority(touchListener_, this);

    store().setBool(keys::isAdShowing, false);
    exitOpen_ = false;
    modalOpen_ = false;

    panelRoot_ = addCentredTree(this, kPanelFile, panelTimeline_);
    ad_ = SceneLoader::find(panelRoot_, "ad", kPanelFile);
    adCross_ = SceneLoader::find(ad_, "cross", kPanelFile);
    thumbnail_ = SceneLoader::find(panelRoot_, "newImg", kPanelFile);
    thumbnailImages_ = SceneLoader::find(thumbnail_, "newAppImages", kPanelFile);
    privacyBtn_ = SceneLoader::find(panelRoot_, "privacyBtn", kPanelFile);
    modalCross_ = SceneLoader::find(panelRoot_, "modal/cross", kPanelFile);
    privacyLink_ = SceneLoader::find(panelRoot_, "modal/link", kPanelFile);
    modalOk_ = SceneLoader::find(panelRoot_, "modal/btnOk", kPanelFile);

    privacyLink_->setPositionX(privacyLink_->getPositionX() + 6);
    if (!cachedAdDownloaded_) {
        ad_->setVisible(false);
        ad_->setOpacity(0);
    }
    if (!cachedThumbDownloaded_) {
        thumbnail_->setVisible(false);
        thumbnail_->setOpacity(0);
    }

    busy_ = true;
    disableSceneTouch();
    runAction(Sequence::create({
        DelayTime::create(kBusyTime),
        CallFunc::create(this,
                         [this] {
                             busy_ = false;
                             // Never under an open exit dialog: the menu behind it would take touches.
                             if (!exitOpen_) enableSceneTouch();
                         }),
    }));

    // No promotion reply is ever stored, so the defaults are all there is.
    if (store().getString(keys::rulesMetaResponce, "NULL") == "NULL") loadDefault();

    busy_ = true;
    backCloseUsed_ = false;
    exitText_ = yesBtn_ = noBtn_ = nullptr;

    // Without a stored exit picture ("rulesExitMetaResponce" names none) the plain dialog is built.
    if (!cachedExitDownloaded_) loadDefault2();
    return true;
}

void mainAd::loadDefault() {}

void mainAd::loadDefault2() {
    enableSceneTouch();
    busy_ = false;
    exitOpen_ = false;

    keyListener_ = EventListenerKeyboard::create();
    keyListener_->onKeyReleased = [this](KeyCode code, Event* event) { onKeyReleased(code, event); };
    dispatcher().addEventListenerWithFixedPriority(keyListener_.get(), 3);

    exitRoot_ = addCentredTree(this, kExitFile, exitTimeline_);
    exitText_ = SceneLoader::find(exitRoot_, "text", kExitFile);
    Node* sprite = SceneLoader::find(exitText_, "Sprite_1", kExitFile);
    sprite->setPositionY(sprite->getPositionY() + 80);
    yesBtn_ = SceneLoader::find(exitText_, "yes", kExitFile);
    noBtn_ = SceneLoader::find(exitText_, "no", kExitFile);
}

void mainAd::openGateLater(std::function<void()> then) {
    runAction(Sequence::create({
        DelayTime::create(kReopenTime),
        CallFunc::create(this,
                         [this, then = std::move(then)] {
                             // An exit dialog opened meanwhile keeps the gate shut.
                             if (!exitOpen_) enableSceneTouch();
                             if (menu_) menu_->setEnabled(true);
                             if (then) then();
                         }),
    }));
}

void mainAd::closePrivacyModal() {
    privacyBtn_->setVisible(false);
    privacyLink_->setVisible(false);
    // Sliding the modal out when it is not on screen would flash it in and out again.
    if (modalOpen_) panelTimeline_->play("policyOutGoing", false);
    modalOpen_ = false;
}

void mainAd::closeExitPopup() {
    openGateLater();
    exitTimeline_->play("exitOut", false);
}

bool mainAd::onTouchBegan(Touch* touch, Event*) {
    if (busy_) return false;
    const Vec2 point = touch->getLocation();

    // The ad picture and the thumbnail stay hidden (no promotion content), so they take no touch.
    if (isSceneTouchEnable() && !exitOpen_) {
        if (touchHitsShown(privacyBtn_, point)) {
            disableSceneTouch();
            privacyBtn_->setVisible(false);
            privacyLink_->setVisible(true);
            panelTimeline_->play("policyInComing", false);
            store().setBool(keys::isAdShowing, true);
            modalOpen_ = true;
            openGateLater();
            return false;
        }
        // The full policy leaves the game: only once a grown-up has answered the question.
        if (modalOpen_ && touchHitsShown(privacyLink_, point)) {
            GrownUpsQuestion::ask([] { UrlOpener::instance().open(kPolicyLink); });
            return false;
        }
        // The modal's buttons answer only while the modal is up.
        if (modalOpen_ && !privacyBtn_->isVisible() &&
            (touchHits(modalCross_, point) || touchHits(modalOk_, point))) {
            disableSceneTouch();
            closePrivacyModal();
            openGateLater([] { store().setBool(keys::isAdShowing, false); });
            return false;
        }
    }

    // The exit dialog's buttons sit out of reach while it is closed.
    if (touchHits(noBtn_, point)) {
        exitOpen_ = false;
        sendHideAd();
        closeExitPopup();
    }
    if (touchHits(yesBtn_, point)) quitBehindExitLock();
    return false;
}

std::vector<Node*> mainAd::buttons(bool& open) const {
    open = exitOpen_ || modalOpen_;
    if (exitOpen_) return {yesBtn_, noBtn_};
    if (modalOpen_) return {privacyLink_, modalCross_, modalOk_};
    return {privacyBtn_};
}

void mainAd::onKeyReleased(KeyCode code, Event*) {
    if (code != KeyCode::Back && code != KeyCode::Backspace) return;

    if (!privacyBtn_->isVisible() && !backCloseUsed_) {
        backCloseUsed_ = true;
        disableSceneTouch();
        closePrivacyModal();
        openGateLater([] { store().setBool(keys::isAdShowing, false); });
        return;
    }

    if (exitOpen_) {
        exitOpen_ = false;
        if (cachedOnMain_ || store().getBool(keys::isOnLoading, false)) sendHideAd();
        closeExitPopup();
        return;
    }

    if (!modalOpen_) {
        exitTimeline_->play("exitIn", false);
        exitOpen_ = true;
        sendHideAd();
    }
    closePrivacyModal();
    disableSceneTouch();
    if (menu_) menu_->setEnabled(false);
}
