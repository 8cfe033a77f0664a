/*
 * Plays a timed celebration over a finished level, then lets a tap on home, replay or next open
 * another scene. init loads the popup and deals the reward pictures; showLevelEnd or showGameEnd
 * must follow, because the last row of their scripts is what sets touchEnabled_. From then on
 * onTouchBegan picks the button and runSceneNumber records the level and opens it.
 */
#include "scenes/LevelUp.h"

#include "common/SettingsKeys.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/storage/SettingsStore.h"
#include "scenes/BreakReminder.h"
#include "scenes/HitTest.h"
#include "scenes/Screens.h"
#include "scenes/Script.h"

#include <string>

using namespace tg;

namespace {
constexpr const char* kPopupFile = "sceneEndlevelUp.csb";

// Drops the listeners of the whole game, not just the popup's, so a second tap cannot open another
// scene during the change. It must run before the next scene is built: a scene may add its
// listeners while it is being made, and they would be lost too.
void removeAllListeners() {
    Director::instance().getEventDispatcher().removeAllEventListeners();
}
} // namespace

LevelUp* LevelUp::createLevelUp(Menu* menu, Node* layer, int n) {
    return create(menu, layer, n);
}

LevelUp* LevelUp::create(Menu* menu, Node* layer, int n) {
    return makeAutoreleased<LevelUp>(menu, layer, n);
}

bool LevelUp::init(Menu*, Node* layer, int n) {
    if (!Layer::init()) return false;
    owner_ = layer;
    levelNumber_ = n;

    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener_.get(),
                                                                                     this);
    // Stays off through the celebration, so an early tap neither sounds nor leaves the level.
    touchEnabled_ = false;

    root_ = SceneLoader::load(kPopupFile);
    timeline_ = runTimeline(root_, kPopupFile);
    addChild(root_);

    badgeText_ = SceneLoader::find<Sprite>(root_, "round/Text", kPopupFile);
    // The cast gives null when the node is not a particle system, hence the check here and in
    // restartStars. The stars are stopped now and start with the congratulation.
    fallingStars_ = dynamic_cast<ParticleSystem*>(SceneLoader::find(root_, "fallenStar", kPopupFile));
    if (fallingStars_) fallingStars_->stop();
    bigReward_ = SceneLoader::find<Sprite>(root_, "rItem", kPopupFile);

    // generateN relies on these flags. Cleared here, they let the eight calls below each get a
    // different number and never -1.
    for (bool& used : slotUsed_)
        used = false;
    for (int i = 0; i < kRewards; ++i)
        rewardSlots_[i] = SceneLoader::find<Sprite>(root_, "bg/circle/item_" + std::to_string(i), kPopupFile);
    // Eight different items in a random order; the big picture repeats the first slot's.
    for (int i = 0; i < kRewards; ++i) {
        // If the first draw is 3, the big picture shows bItem_3.png and slot 0 shows Item_3.png.
        const std::string k = std::to_string(generateN());
        if (i == 0) bigReward_->setTexture("scenes/reward/bItem_" + k + ".png");
        rewardSlots_[i]->setTexture("scenes/reward/Item_" + k + ".png");
    }

    homeButton_ = SceneLoader::find(root_, "home", kPopupFile);
    nextButton_ = SceneLoader::find(root_, "next_btn", kPopupFile);
    replayButton_ = SceneLoader::find(root_, "replay", kPopupFile);
    // Hidden from the start and not tested in onTouchBegan; other code reaches it through
    // getCaptureBtn.
    captureButton_ = SceneLoader::find(root_, "capture", kPopupFile);
    captureButton_->setVisible(false);
    return true;
}

// Draws again until it meets a free number. The check for all used comes only after a failed draw,
// so the eighth call still returns the last free number and a ninth returns -1.
int LevelUp::generateN() {
    for (;;) {
        const int r = randomChoice(kRewards);
        if (!slotUsed_[r]) {
            slotUsed_[r] = true;
            return r;
        }
        bool allUsed = true;
        for (bool used : slotUsed_)
            allUsed = allUsed && used;
        if (allUsed) return -1;
    }
}

void LevelUp::showLevelEnd() {
    // Past the break reminder's minutes, a card asks for a rest over the celebration.
    BreakReminder::showIfDue();
    playEffect("sounds/completion.mp3");
    // The rows run long after this method has returned, so they copy play instead of referring to
    // it.
    auto play = [this](const char* animation, bool loop = false) { timeline_->play(animation, loop); };
    // One row of the table a line.
    // clang-format off
    runAction(script(this, {
        {0.0,  [=] { play("inComing"); }},
        {0.5,  [=] { play("rotate"); }},
        {7.16, [=] { play("popInLevel"); }},
        {1.5,  [=, this] { playEffect("sounds/coins.mp3"); play("CoinGiven"); }},
        {4.5,  [=, this] { playEffect("sounds/congratulation.mp3"); play("popInGame", true); restartStars(); }},
        {2.0,  [this] { touchEnabled_ = true; }},
    }));
    // clang-format on
}

void LevelUp::showGameEnd() {
    auto play = [this](const char* animation) { timeline_->play(animation, false); };
    // One row of the table a line.
    // clang-format off
    runAction(script(this, {
        {0.0,  [=] { play("inComing"); }},
        {0.5,  [=] { play("rotate"); }},
        {7.16, [=] { play("popInGame"); }},
        {0.3,  [this] { playEffect("congratulation.mp3"); }},
        {2.0,  [this] { touchEnabled_ = true; }},
    }));
    // clang-format on
}

void LevelUp::restartStars() {
    if (fallingStars_) fallingStars_->resetSystem();
}

// Hiding makes touchHitsShown fail, and scale 0 also empties the box for a plain touchHits. On
// level 6 this keeps a tap from asking for level 7, which does not exist.
void LevelUp::removenextbutton() {
    for (Node* button : {nextButton_, captureButton_}) {
        button->setVisible(false);
        button->setScale(0);
    }
    badgeText_->setTexture("reward/texyt2.png");
}

bool LevelUp::onTouchBegan(Touch* touch, Event*) {
    // Once past this check, any touch makes the selection sound, whether or not it hits a button.
    if (!touchEnabled_) return false;
    playEffect("sounds/selection.mp3");
    // The buttons' boxes are tested in the popup root's space, so they answer where they are
    // drawn also when the level below is squeezed for the banner.
    const Vec2 point = touch->getLocation();
    if (touchHits(homeButton_, point)) {
        removeAllListeners();
        runScene(screens::map());
    } else if (touchHits(replayButton_, point)) {
        removeAllListeners();
        runSceneNumber(levelNumber_);
    } else if (touchHitsShown(nextButton_, point)) {
        removeAllListeners();
        runSceneNumber(levelNumber_ + 1);
    }
    // Never claimed: the level below still gets the touch.
    return false;
}

void LevelUp::runSceneNumber(int n) {
    SettingsStore& store = SettingsStore::instance();
    if (n == kNoLevel) {
        store.setInt(keys::cLevel, 0);
        return;
    }
    // Recorded before the scene is made, so the number stays stored even when no scene comes back.
    // Replay on level 3 records 3, next records 4.
    store.setInt(keys::cLevel, n);
    if (Scene* level = screens::level(n)) runScene(level);
}
