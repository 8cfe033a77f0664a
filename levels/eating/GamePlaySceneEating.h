#pragma once
// Level 5, eating: a three-day diet plan. The girl sits at her table; each day a menu board
// announces three foods, which wait in a column at the left edge. The player drags the one food
// on offer to her mouth; she takes it, eats it, and the next is offered. After a day's third food
// night falls, she sleeps, morning comes, the calendar turns and the next day's menu comes in.
// The next button opens only once rewarded video 10 has been watched.

#include "scenes/GameLevel.h"
#include "scenes/RewardedVideos.h"
#include "scenes/Script.h"

#include <array>
#include <vector>

class GamePlaySceneEating : public GameLevel {
public:
    static constexpr int kItems = 9;

    static tg::Scene* createScene() { return createLevelScene<GamePlaySceneEating>(); }
    // Auto-released, or nullptr when building fails.
    static GamePlaySceneEating* create(tg::PhysicsWorld* world);

    // Day one's opening.
    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(tg::Touch* touch, tg::Event* event) override;
    void onTouchMoved(tg::Touch* touch, tg::Event* event) override;
    void onTouchEnded(tg::Touch* touch, tg::Event* event) override;

    // Copies the ad and rewarded-video flags from the settings store; once video 10 is watched the
    // poll ("collectDataKey", every 0.2 s) stops and the next button leads on. dt: seconds.
    void collectData(float dt);

    // Food i (0..8) may be picked up / is under the finger.
    bool isItemEnabled(int i) const { return enabled_[i]; }
    bool isItemDragging(int i) const { return dragging_[i]; }
    tg::Timeline* getButtonTimeline() const { return buttonTimeline_.get(); }

protected:
    GamePlaySceneEating();
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);
    bool buildLevel() override;

private:
    // The next button: locked, it asks the Java side for video 10; open, it leaves for the stage.
    bool testForward(tg::Vec2 worldPoint);
    // Food i has met the drop target: she takes it, and its script runs.
    void eat(int i);
    // What follows the drop of food i, as one table: the eating, a cheer, and the offer of the
    // next food (or a day change first, or nothing more after the last).
    std::vector<ScriptStep> mealScript(int i);
    // The end of a day (0 or 1) from the column leaving to the offer of the next day's first food.
    std::vector<ScriptStep> dayChange(int day);

    // The building blocks of the scripts.
    void offer(int i);
    void chew();
    void cheer();
    void night();
    void sleep();
    void morning();
    void fanfare();

    tg::Node* root_ = nullptr;
    tg::Node* menuLayer_ = nullptr;
    tg::Node* buttonLayer_ = nullptr;
    tg::RefPtr<tg::Timeline> rootTimeline_, menuTimeline_, buttonTimeline_;

    std::array<tg::Node*, kItems> foods_{};
    tg::Node* dropTarget_ = nullptr;
    tg::Sprite* handItem_ = nullptr;  // what she holds to her mouth
    tg::Sprite* tableItem_ = nullptr; // the dish on her plate
    tg::Sprite* calendar_ = nullptr;
    tg::Node* ring_ = nullptr; // shown while a food is dragged

    std::array<bool, kItems> enabled_{};
    std::array<bool, kItems> dragging_{};
    int currentItem_ = 0;
    RewardedVideos videos_;
};
