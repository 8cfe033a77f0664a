#include "scenes/VideoStandIn.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "scenes/GrownUpsQuestion.h"
#include "scenes/HitTest.h"

#include <algorithm>
#include <utility>

using namespace tg;

namespace {

constexpr int kListenerPriority = -110; // before the question's, which it covers
// The bar's groove in grownups/video.png, design units.
constexpr float kBarLeft = 230, kBarRight = 730, kBarY = 200;

VideoStandIn* up = nullptr;

EventDispatcher& dispatcher() {
    return Director::instance().getEventDispatcher();
}

Sprite* addPicture(Node* parent, const std::string& name, Vec2 position) {
    Sprite* sprite = Sprite::create(name);
    sprite->setPosition(position);
    sprite->setGlobalZOrder(GrownUpsQuestion::kGlobalZ + 1);
    parent->addChild(sprite);
    return sprite;
}

} // namespace

VideoStandIn* VideoStandIn::play(std::function<void()> finished) {
    Scene* scene = Director::instance().getRunningScene();
    if (up || !scene) return nullptr;
    VideoStandIn* video = create(std::move(finished));
    if (video) scene->addChild(video, 1001);
    return video;
}

VideoStandIn* VideoStandIn::showing() {
    return up;
}

VideoStandIn* VideoStandIn::create(std::function<void()> finished) {
    return makeAutoreleased<VideoStandIn>(std::move(finished));
}

VideoStandIn::~VideoStandIn() {
    if (up == this) up = nullptr;
}

bool VideoStandIn::init(std::function<void()> finished) {
    if (!Layer::init()) return false;
    setName("video");
    finished_ = std::move(finished);
    up = this;

    addPicture(this, "grownups/video.png", {480, 320});
    bar_ = addPicture(this, "grownups/bar.png", {kBarLeft, kBarY});
    bar_->setAnchorPoint({0, 0.5f});
    bar_->setScaleX(0);
    done_ = addPicture(this, "grownups/done.png", kDoneCentre);
    done_->setName("done");
    done_->setVisible(false);

    touches_ = EventListenerTouchOneByOne::create();
    touches_->setSwallowTouches(true);
    touches_->onTouchBegan = [this](Touch* touch, Event*) {
        if (touchHits(done_, touch->getLocation())) finish();
        return true;
    };
    dispatcher().addEventListenerWithFixedPriority(touches_.get(), kListenerPriority);
    // A video plays to its end: the back key does nothing, Enter or Space is Done.
    keys_ = EventListenerKeyboard::create();
    keys_->onKeyPressed = [this](KeyCode code, Event* event) {
        event->stopPropagation();
        if (code == KeyCode::Enter || code == KeyCode::Space) finish();
    };
    keys_->onKeyReleased = [](KeyCode, Event* event) { event->stopPropagation(); };
    dispatcher().addEventListenerWithFixedPriority(keys_.get(), kListenerPriority);

    schedule(
        [this](float dt) {
            played_ = std::min(kSeconds, played_ + dt);
            const float width = bar_->getContentSize().width;
            if (width > 0)
                bar_->setScaleX(static_cast<float>(played_ / kSeconds) * (kBarRight - kBarLeft) / width);
            done_->setVisible(canFinish());
        },
        "play");
    AudioPlayer::instance().hold(AudioPlayer::Hold::Video, true);
    return true;
}

bool VideoStandIn::finish() {
    if (!canFinish() || !finished_) return false;
    auto finished = std::move(finished_);
    finished_ = nullptr;
    removeFromParent();
    finished();
    return true;
}

void VideoStandIn::onExit() {
    if (up == this) up = nullptr;
    for (auto* listener :
         {static_cast<EventListener*>(touches_.get()), static_cast<EventListener*>(keys_.get())})
        if (listener) dispatcher().removeEventListener(listener);
    touches_ = nullptr;
    keys_ = nullptr;
    AudioPlayer::instance().hold(AudioPlayer::Hold::Video, false);
    Layer::onExit();
}
