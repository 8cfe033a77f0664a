/*
 * Lays a modal picture over the running scene, fills a bar over a fixed time and then lets Done,
 * Enter or Space close it. play() admits one at a time through the shared pointer up. init() takes
 * the input, starts the clock and holds the audio; onExit() gives input and audio back. The
 * callback runs only through finish(), so a layer removed in another way does not call it.
 */
#include "scenes/ModalInput.h"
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
    // When refused, the caller gets nullptr and finished is not called.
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
    // Covers a layer that was made but never entered. The test matters because a newer video may
    // already own the pointer.
    if (up == this) up = nullptr;
}

bool VideoStandIn::init(std::function<void()> finished) {
    if (!Layer::init()) return false;
    setName("video");
    finished_ = std::move(finished);
    up = this;

    addPicture(this, "grownups/video.png", {480, 320});
    bar_ = addPicture(this, "grownups/bar.png", {kBarLeft, kBarY});
    // Anchored at its left edge, so scaling in x makes it grow to the right from kBarLeft.
    bar_->setAnchorPoint({0, 0.5f});
    bar_->setScaleX(0);
    done_ = addPicture(this, "grownups/done.png", kDoneCentre);
    done_->setName("done");
    done_->setVisible(false);

    // A video plays to its end: the back key does nothing, Enter or Space is Done.
    input_.take(
        kListenerPriority,
        [this](Vec2 point) {
            if (touchHits(done_, point)) finish();
        },
        [this](KeyCode code) {
            if (code == KeyCode::Enter || code == KeyCode::Space) finish();
        });

    schedule(
        [this](float dt) {
            played_ = std::min(kSeconds, played_ + dt);
            const float width = bar_->getContentSize().width;
            // The groove is 730 - 230 = 500 units long. At half the time, a picture 50 units wide
            // gets scale 0.5 * 500 / 50 = 5 and covers 250 units. A width of zero would divide by
            // zero.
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
    // Moved to a local first, because removeFromParent() may destroy this layer and its members;
    // nothing after the removal touches them. The emptied finished_ also turns a second call away.
    auto finished = std::move(finished_);
    finished_ = nullptr;
    removeFromParent();
    finished();
    return true;
}

void VideoStandIn::onExit() {
    // finish() removes the layer before it calls back, so with the pointer cleared here the
    // callback can already play another video.
    if (up == this) up = nullptr;
    input_.release();
    AudioPlayer::instance().hold(AudioPlayer::Hold::Video, false);
    Layer::onExit();
}
