#pragma once
// The title screen: animated title, two breathing girls, falling stars and two comets, the play
// and more-fun buttons, the sound button, the gear to the grown-ups' corner and the promotion
// panel (privacy modal, exit dialog).
// It starts the music, allows the banner and, on play, leaves for the level selection.

#include "engine/base/Ref.h"
#include "services/loadAd.h"

namespace tg {
class Event;
class ParticleSystem;
class Timeline;
class Touch;
} // namespace tg

class mainAd;

class MainMenu : public loadAd {
public:
    // A plain scene holding a new MainMenu layer.
    static tg::Scene* createScene();
    // Auto-released, or nullptr when building fails.
    static MainMenu* create();
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    // Answers whether the menu took the touch (refused while the gate is closed or a panel is up).
    bool onTouchBegan(tg::Touch* touch, tg::Event* event);

    // Where the touch-began handler last saw the menu: a panel up, or play pressed.
    bool isBusy() const { return busy_; }
    // A tap on the title may play the welcome sound.
    bool isTitleReady() const { return titleReady_; }
    mainAd* getPromotionPanel() const { return promotion_; }

    // The store page of the publisher's other apps, opened by more-fun (behind the grown-ups'
    // question; more-fun is hidden where the corner hides the store links).
    static constexpr const char* kStoreLink = "market://search?q=pub:Mopsalt";
    // The gear to the grown-ups' corner (behind the question), design units.
    static constexpr tg::Vec2 kGearPosition{908, 592};

protected:
    MainMenu() = default;
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);

private:
    void leaveForSelection();
    void leaveForCorner();

    // Made in the building step, added to the layer on entry: held until then.
    tg::RefPtr<tg::ParticleSystem> clickSparkle_;
    tg::RefPtr<tg::Node> root_;

    // Owned by the tree (timelines by the nodes they run on).
    tg::Timeline* rootTimeline_ = nullptr;
    tg::Node* playBtn_ = nullptr;
    tg::Timeline* playTimeline_ = nullptr;
    tg::Node* moreFun_ = nullptr;
    tg::Timeline* moreFunTimeline_ = nullptr;
    tg::Node* title_ = nullptr;
    tg::Timeline* titleTimeline_ = nullptr;
    tg::Node* starBg_ = nullptr;
    tg::Timeline* starTimeline_ = nullptr;
    tg::Node* girls_[2] = {};
    tg::Timeline* girlBody_[2] = {};
    tg::Timeline* girlAction_[2] = {};
    tg::ParticleSystem* leftTrail_ = nullptr;
    tg::ParticleSystem* rightTrail_ = nullptr;
    tg::Node* blackBand_ = nullptr;
    tg::Node* gear_ = nullptr;
    mainAd* promotion_ = nullptr;

    bool busy_ = false;
    bool titleReady_ = false;
};
