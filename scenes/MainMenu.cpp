/*
 * Runs the main menu: two animated girls, a tappable title, and the ways to the map, the store
 * link and the corner. init loads the pictures and timelines, onEnter puts them on the layer with
 * the promotion panel and keyboard ring, and onEnterTransitionDidFinish starts the intro. Touches
 * arrive in onTouchBegan, which either acts on the spot, asks the grown-ups' question first, or
 * leaves through one of the two leaveFor methods. The settings store carries the flags shared with
 * the panel and other screens, such as isAdShowing and isOnMain.
 */
#include "scenes/BlackBand.h"
#include "scenes/MainMenu.h"

#include "common/SettingsKeys.h"
#include "bridge/SendMessageWithParams.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/TouchTarget.h"
#include "engine/scene/Director.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/storage/SettingsStore.h"
#include "engine/system/UrlOpener.h"
#include "engine/ui/MenuItem.h"
#include "scenes/FocusRing.h"
#include "scenes/GrownUpsQuestion.h"
#include "scenes/HitTest.h"
#include "scenes/RoamingSparkle.h"
#include "scenes/Screens.h"
#include "scenes/mainAd.h"
#include "services/CornerSettings.h"

using namespace tg;

namespace {
constexpr const char* kMenuFile = "mainMenu.csb";
constexpr const char* kSelectionSound = "sounds/selection.mp3";
constexpr double kTitleGuard = 1; // seconds after a title tap before the next one sounds

SettingsStore& store() {
    return SettingsStore::instance();
}
EventDispatcher& dispatcher() {
    return Director::instance().getEventDispatcher();
}
} // namespace

Scene* MainMenu::createScene() {
    Scene* scene = Scene::create();
    // When the layer cannot be made, the caller still gets a scene, only an empty one.
    if (MainMenu* layer = create()) scene->addChild(layer);
    return scene;
}

MainMenu* MainMenu::create() {
    return makeAutoreleased<MainMenu>();
}

bool MainMenu::init() {
    if (!Layer::init()) return false;
    // Named so that scripts and tests reach the buttons by path ("MainMenu/mainMenu/playBtn").
    setName("MainMenu");
    // Comes before anything of the menu is loaded, so that only pictures cached by earlier screens
    // are dropped and not the menu's own.
    TextureCache::instance().removeAllTextures();
    store().setBool(keys::bannerAllowed, true);

    // The menu does nothing with the tilt; the listener is there as in every scene.
    dispatcher().addEventListenerWithSceneGraphPriority(
        EventListenerAcceleration::create([](Acceleration*, Event*) {}), this);
    auto* touch = EventListenerTouchOneByOne::create();
    touch->setSwallowTouches(true);
    touch->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touch->onTouchMoved = [](Touch*, Event*) {};
    touch->onTouchEnded = [](Touch*, Event*) {};
    touch->onTouchCancelled = [](Touch*, Event*) {};
    dispatcher().addEventListenerWithSceneGraphPriority(touch, this);

    busy_ = false;
    // The title stays deaf until the intro has brought it in; the last step of the intro turns
    // this on.
    titleReady_ = false;
    store().setInt(keys::HandPointerPosition, 0);

    // A smart pointer holds the sparkle, as it does root_, because both join the layer only in
    // onEnter and need an owner until then.
    clickSparkle_ = ParticleSystem::create("particles/click_1.plist");

    root_ = SceneLoader::load(kMenuFile);
    rootTimeline_ = runTimeline(root_.get(), kMenuFile);

    playBtn_ = SceneLoader::find(root_.get(), "playBtn", kMenuFile);
    playTimeline_ = runTimeline(playBtn_, "playBtn.csb");
    moreFun_ = SceneLoader::find(root_.get(), "moreFun", kMenuFile);
    moreFunTimeline_ = runTimeline(moreFun_, "moreFun.csb");
    title_ = SceneLoader::find(root_.get(), "title", kMenuFile);
    titleTimeline_ = runTimeline(title_, "title.csb");

    starBg_ = SceneLoader::find(root_.get(), "starFallenBg", kMenuFile);
    starTimeline_ = runTimeline(starBg_, "mainMenuStarFallen.csb");
    starTimeline_->play("starfallen", true);

    // Each girl gets two timelines from the same file, so her breathing loop can go on while the
    // second plays the menu animation. For i = 0 these are node Girl1 and MainMenuGirl1.csb.
    for (int i = 0; i < 2; ++i) {
        const std::string file = "MainMenuGirl" + std::to_string(i + 1) + ".csb";
        girls_[i] = SceneLoader::find(root_.get(), "Girl" + std::to_string(i + 1), kMenuFile);
        girlBody_[i] = runTimeline(girls_[i], file);
        girlAction_[i] = runTimeline(girls_[i], file);
        girlBody_[i]->play("Breathing", true);
    }
    return true;
}

void MainMenu::onEnter() {
    playbackGroundMusic("bg.mp3");
    addSoundButton(60, 50, this);

    clickSparkle_->setPosition(480, 320);
    addChild(clickSparkle_.get(), 6);
    // Silent until a touch: onTouchBegan moves it to the finger and restarts it.
    clickSparkle_->stop();

    addChild(root_.get(), 0);
    // The grown-ups' way to the corner, in the corner away from play.
    gear_ = Sprite::create("corner/gear.png");
    gear_->setName("gear");
    gear_->setPosition(kGearPosition);
    addChild(gear_, 5);
    fitTarget(gear_);
    // With store links switched off the button is hidden, and onTouchBegan checks that visibility,
    // so the link cannot be tapped either.
    moreFun_->setVisible(CornerSettings::current().storeLinks);

    rightTrail_ = ParticleSystem::create("particles/moveParticle1.plist");
    leftTrail_ = ParticleSystem::create("particles/moveParticle.plist");
    for (ParticleSystem* trail : {rightTrail_, leftTrail_}) {
        trail->setPosition(480, 320);
        addChild(trail, 6);
        // The trails wait here, stopped, until onEnterTransitionDidFinish hands them to
        // roamForever.
        trail->stop();
    }

    blackBand_ = addBlackBand(this);

    store().setBool(keys::bannerAllowed, true);
    promotion_ = mainAd::createmainAd(nullptr, this);
    // onTouchBegan ignores every touch while this flag is set, so a value left in the store would
    // make the menu deaf.
    store().setBool(keys::isAdShowing, false);
    store().setBool(keys::isOnMain, true);
    // The menu shows without the banner and unsqueezed until play is pressed.
    SendMessageWithParams("hideAd", nullptr);
    setScaleY(1);
    // The panel may be null. Its order 30 puts it over the menu's own pictures at 0 to 6, and the
    // keyboard ring at 40 goes over the panel.
    if (promotion_) addChild(promotion_, 30);

    // The keyboard's way round the menu: the panel's dialog while one is up, else the menu.
    auto* focus = FocusRing::create();
    addChild(focus, 40);
    // The list is built anew at each call, since the dialog can come and go. buttons() reports
    // through dialog whether one is up; if so, the menu's own buttons are left out and the
    // keyboard cannot reach behind it. Without a dialog, the panel's buttons come first, then
    // play, more-fun, gear and sound.
    focus->setSource([this] {
        bool dialog = false;
        std::vector<FocusRing::Control> controls;
        if (promotion_)
            for (Node* button : promotion_->buttons(dialog))
                controls.push_back({button});
        if (dialog) return controls;
        for (Node* button : {playBtn_, moreFun_, gear_, static_cast<Node*>(getSoundButton())})
            controls.push_back({button});
        return controls;
    });

    // Called last, so that the children added above are already on the layer when the base class
    // enters.
    loadAd::onEnter();
}

void MainMenu::onEnterTransitionDidFinish() {
    loadAd::onEnterTransitionDidFinish();
    rootTimeline_->play("mainAni", true);
    for (Timeline* action : girlAction_)
        action->play("MainAni", true);

    // The intro: the welcome line, the buttons fly in, then settle into their idle loops and
    // the title may be tapped.
    runAction(Sequence::create({
        DelayTime::create(1),
        CallFunc::create(this, [this] { playEffect("sounds/welcome.mp3"); }),
        DelayTime::create(0.4),
        CallFunc::create(this,
                         [this] {
                             moreFunTimeline_->play("inComing", false);
                             titleTimeline_->play("inComing", false);
                             playTimeline_->play("inComing", false);
                         }),
        DelayTime::create(1.66),
        CallFunc::create(this,
                         [this] {
                             playTimeline_->play("ani", true);
                             moreFunTimeline_->play("ani", true);
                             titleTimeline_->play("ani", true);
                             titleReady_ = true;
                         }),
    }));

    roamForever(leftTrail_, kRoamFromLeft, this);
    roamForever(rightTrail_, kRoamFromRight, this);
}

bool MainMenu::onTouchBegan(Touch* touch, Event*) {
    // Read afresh from the store at each touch, which also overwrites what the leaveFor methods
    // put in busy_. It is their removal of the listeners that keeps taps out while the menu
    // leaves.
    busy_ = store().getBool(keys::isAdShowing, false);
    if (!isSceneTouchEnable() || busy_) return false;

    const Vec2 world = touch->getLocation();
    // The sparkle is a child of this layer, so the touch point is taken into the layer's space;
    // the button tests below take the world point as it is.
    clickSparkle_->setPosition(convertToNodeSpace(world));
    clickSparkle_->resetSystem();

    // More-fun does not end the touch: a point in both boxes also presses play. The link leaves
    // the game only once a grown-up has answered the question.
    if (moreFun_->isVisible() && touchHits(moreFun_, world)) {
        stopAllEffect();
        playEffect(kSelectionSound);
        GrownUpsQuestion::ask([] { UrlOpener::instance().open(kStoreLink); });
    }
    // Tested before the gear and the title, so play wins where boxes overlap.
    if (touchHits(playBtn_, world)) {
        leaveForSelection();
        return true;
    }
    if (touchHits(gear_, world)) {
        playEffect(kSelectionSound);
        // Nothing leaves yet: the menu goes on running under the question, and leaveForCorner runs
        // only on a right answer.
        GrownUpsQuestion::ask([this] { leaveForCorner(); });
        return true;
    }
    if (titleReady_ && touchHits(title_, world)) {
        // Off until the sequence below ends, so quick taps cannot pile up the sound and the click
        // animation; the next tap counts after kTitleGuard, 1 second.
        titleReady_ = false;
        playEffect("welcome.mp3");
        title_->runAction(Sequence::create({
            CallFunc::create(this, [this] { titleTimeline_->play("click", false); }),
            DelayTime::create(kTitleGuard),
            CallFunc::create(this, [this] { titleReady_ = true; }),
        }));
    }
    // Touches that hit nothing are claimed as well, and the listener swallows them.
    return true;
}

void MainMenu::leaveForCorner() {
    busy_ = true;
    // Has to come before screens::corner() builds the next scene, or listeners added during its
    // making would be removed too.
    dispatcher().removeAllEventListeners();
    // Ends the intro if it is still running, so a waiting welcome line cannot sound over the next
    // scene.
    stopAllActions();
    stopAllEffect();
    runScene(screens::corner());
}

void MainMenu::leaveForSelection() {
    stopAllEffect();
    playEffect(kSelectionSound);
    busy_ = true;
    playTimeline_->play("outGoing", false);
    store().setBool(keys::firstLoad, false);
    // Nothing may reach the menu (or its panel) during the fade.
    dispatcher().removeAllEventListeners();
    stopAllActions();
    stopAllEffect();
    // From here the banner hidden in onEnter comes back for the screens that follow;
    // leaveForCorner does none of this.
    loadBannerAd(this);
    store().setBool(keys::isOnMain, false);
    SendMessageWithParams("showAd", nullptr);
    SendMessageWithParams("requestAdMobInterstitial", nullptr);
    // Played a second time because the stopAllEffect above has cut the first one off.
    playEffect(kSelectionSound);
    runScene(screens::map());
}
