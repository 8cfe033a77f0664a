#pragma once
// The rewarded video's stand-in, where a phone would play an advertiser's video: a whole-screen
// card with a bar that fills over kSeconds of game time, then Done, which counts the video as
// watched. Drawn over the running scene like the grown-ups' question (pictures of grownups/,
// words in the player's language); it takes every touch and key and holds the game's sound
// while it plays. The hosts hand it the Java or JavaScript side's request to play one.

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "scenes/ModalInput.h"

#include <functional>

namespace tg {
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Sprite;
} // namespace tg

class VideoStandIn : public tg::Layer {
public:
    static constexpr double kSeconds = 5;
    static constexpr tg::Vec2 kDoneCentre{480, 110};

    // Plays over the running scene; finished runs when Done is pressed at the end. A second
    // video while one plays, or with no scene, is dropped (nullptr).
    static VideoStandIn* play(std::function<void()> finished);
    static VideoStandIn* showing();

    double played() const { return played_; }
    bool canFinish() const { return played_ + 1e-9 >= kSeconds; }
    // Done, when the bar is full; false before.
    bool finish();

    static VideoStandIn* create(std::function<void()> finished);
    bool init(std::function<void()> finished);
    using tg::Layer::init;
    void onExit() override;

protected:
    VideoStandIn() = default;
    ~VideoStandIn() override;
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);

private:
    std::function<void()> finished_;
    ModalInput input_; // every touch and key while it is up
    tg::Sprite* bar_ = nullptr;
    tg::Sprite* done_ = nullptr;
    double played_ = 0;
};
