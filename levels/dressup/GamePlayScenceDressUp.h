#pragma once
// Level 1, dress-up: girl 2 hands girl 1 the dress the player drags onto her, girl 1 changes in
// the fitting room; after the done button the player adds a necklace, hand items, socks and shoes
// from the sliding item grid. The level stays open until home or next (to the spa).

#include "scenes/ItemGridLevel.h"
#include "scenes/IntroPopup.h"

#include <array>

class GamePlayScenceDressUp : public ItemGridLevel {
public:
    static constexpr int kDresses = 12;
    static constexpr int kAccessoryCategories = 4;

    static tg::Scene* createScene() { return createLevelScene<GamePlayScenceDressUp>(); }
    // Auto-released, or nullptr when building fails.
    static GamePlayScenceDressUp* create(tg::PhysicsWorld* world);

    // Starts the long intro on the first visit ("Check2" false), the short start otherwise.
    void onEnterTransitionDidFinish() override;

    bool onTouchBegan(tg::Touch* touch, tg::Event* event) override;
    void onTouchMoved(tg::Touch* touch, tg::Event* event) override;
    void onTouchEnded(tg::Touch* touch, tg::Event* event) override;

    // What plays, for tests and the autoplay: girl 0 or 1's action timeline, the popup's, the
    // category buttons'.
    const tg::Timeline& girlActionTimeline(int girl) const { return *girls_[girl].action; }
    const tg::Timeline& popupTimeline() const { return *popupTimeline_; }
    const tg::Timeline& buttonTimeline() const { return *buttonTimeline_; }

protected:
    GamePlayScenceDressUp();
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);
    bool buildLevel() override;
    void addLevelControls(std::vector<FocusRing::Control>& controls) override;
    void landed(int category, const std::string& file, tg::Sprite* target) override;

private:
    // --- intro
    // Grid start after 1 s, the dress phase 1 s later.
    void runShortStart();
    void startGrid();
    void openDressPhase();

    // --- dress phase
    bool testDone(tg::Vec2 worldPoint);
    void testDressArrows(tg::Vec2 worldPoint);
    void testDresses(tg::Vec2 worldPoint, tg::Vec2 layerPoint);
    // Shows dresses 0..5 (page 0) or 6..11 (page 1); only the shown ones may be picked.
    void showDressPage(int page);
    void dropDress();

    // --- accessory phase
    void shapeItemGrid();
    void buildItemGrid();
    void testAccessories(tg::Vec2 worldPoint, tg::Vec2 layerPoint);
    void applyItem(int n, tg::Sprite* picture, tg::Vec2 layerPoint);

    // The action timeline of girl 0 or 1 (girl 1 or 2 of the design).
    tg::Timeline& girlAction(int girl) { return *girls_[girl].action; }

    // Dress phase.
    tg::Node* bag1_ = nullptr; // girl 1's, in her right hand
    tg::Node* bag2_ = nullptr; // girl 2's, in her left hand
    tg::Node* dressGrid_ = nullptr;
    std::array<tg::Node*, 2> dressArrows_{};
    std::array<tg::Node*, kDresses> dressButtons_{};
    tg::Sprite* carriedDress_ = nullptr;
    tg::Node* dropTarget_ = nullptr;
    tg::Node* doneBtn_ = nullptr;
    tg::Sprite* upperDress_ = nullptr;
    tg::Sprite* lowerDress_ = nullptr;
    std::array<bool, 2> arrowEnabled_{};
    std::array<bool, kDresses> dressEnabled_{};
    int selectedDress_ = 0;
    bool dressPicked_ = false;
    bool dressDragging_ = false;
    bool doneEnabled_ = false;
    bool changing_ = false; // the dress-change sequence runs

    // Accessory phase.
    std::array<tg::Sprite*, kAccessoryCategories> rightTargets_{};
    std::array<tg::Node*, kAccessoryCategories> categoryButtons_{};
    std::array<bool, kAccessoryCategories> categoryEnabled_{};
    int lastItem_ = 0;
    std::array<tg::Sprite*, kAccessoryCategories> leftTargets_{}; // none for the necklace

    tg::Node* root_ = nullptr;
    std::array<Girl, 2> girls_{};
    tg::Node* buttonBg_ = nullptr;
    tg::Node* changeBg_ = nullptr;
    tg::RefPtr<tg::Timeline> rootTimeline_;
    tg::RefPtr<tg::Timeline> buttonTimeline_;
    tg::RefPtr<tg::Timeline> changeTimeline_;
    std::array<tg::Node*, 2> popupGirls_{};
    tg::Node* popup_ = nullptr;
    std::array<tg::RefPtr<tg::Timeline>, 2> popupGirlTimelines_;
    tg::RefPtr<tg::Timeline> popupTimeline_;
    IntroPopup intro_;
    tg::Node* ring_ = nullptr;
    tg::ParticleSystem* magicSparkle_ = nullptr;
};
