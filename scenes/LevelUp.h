#pragma once
// The level-end popup a level adds over itself when the player has finished it: a celebration
// (jingle, spinning badge, coins, congratulation, falling stars), eight reward pictures in a
// random order, and home, replay and next buttons that answer once the celebration is over.
// It is also the level router: runSceneNumber(n) records "cLevel" and opens level n.

#include "services/Animations.h"
#include "services/Music.h"

#include "engine/base/Ref.h"

namespace tg {
class Event;
class EventListenerTouchOneByOne;
class Menu;
class ParticleSystem;
class Sprite;
class Timeline;
class Touch;
} // namespace tg

class LevelUp : public Animations, public Music {
public:
    static constexpr int kRewards = 8;
    // The router's number that opens nothing and records "cLevel" = 0.
    static constexpr int kNoLevel = 10;

    // The popup for level n (1..6) over layer; menu is not used. Auto-released, nullptr on failure.
    static LevelUp* createLevelUp(tg::Menu* menu, tg::Node* layer, int n);
    static LevelUp* create(tg::Menu* menu, tg::Node* layer, int n);
    virtual bool init(tg::Menu* menu, tg::Node* layer, int n);
    using Animations::init;

    // The celebration; the buttons answer 15.66 s after the call.
    void showLevelEnd();
    // The shorter celebration without the coins (no level uses it); buttons answer after 9.96 s.
    void showGameEnd();
    // For the last level: no next (nor capture) button, and the badge says so.
    void removenextbutton();
    // Records "cLevel" = n and opens level n (1..6); 10 records 0 and opens nothing; any other
    // number is only recorded.
    void runSceneNumber(int n);
    // An item number 0..7 not dealt before by this popup, or -1 when all eight are dealt.
    int generateN();
    tg::Node* getCaptureBtn() const { return captureButton_; }

    bool onTouchBegan(tg::Touch* touch, tg::Event* event);
    bool isTouchEnabled() const { return touchEnabled_; }

protected:
    LevelUp() = default;
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);

private:
    void restartStars();

    tg::Node* owner_ = nullptr; // the level layer below, not owned
    int levelNumber_ = 0;
    tg::RefPtr<tg::EventListenerTouchOneByOne> touchListener_;
    tg::Node* root_ = nullptr;
    tg::Timeline* timeline_ = nullptr;
    tg::Sprite* badgeText_ = nullptr;
    tg::ParticleSystem* fallingStars_ = nullptr;
    tg::Sprite* bigReward_ = nullptr;
    tg::Sprite* rewardSlots_[kRewards] = {};
    tg::Node* homeButton_ = nullptr;
    tg::Node* nextButton_ = nullptr;
    tg::Node* replayButton_ = nullptr;
    tg::Node* captureButton_ = nullptr;
    bool touchEnabled_ = false;
    bool slotUsed_[kRewards] = {};
};
