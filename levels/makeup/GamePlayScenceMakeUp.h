#pragma once
// Level 3, make-up: after the intro the player picks one of five categories (lips, lenses, face,
// eyelashes, earrings); the item grid slides in with four pages of three, and a touched item flies
// to the girl's face and is put on. Putting on eyelashes closes her eyes for a moment, during which
// every touch is refused. The first item arms the camera. The level stays open until home or next
// (to the photo shoot); two sparkles roam the screen the whole time.

#include "scenes/ItemGridLevel.h"
#include "scenes/IntroPopup.h"

#include <array>
#include <deque>

class GamePlayScenceMakeUp : public ItemGridLevel {
public:
    // The categories, in the order of their buttons "btn0".."btn4".
    enum Category { Lips, Lens, Face, Eyelashes, Earrings, kCategoryCount };
    static constexpr int kPageCount = 4, kSlotCount = 3;

    static tg::Scene* createScene() { return createLevelScene<GamePlayScenceMakeUp>(); }
    // Auto-released, or nullptr when building fails.
    static GamePlayScenceMakeUp* create(tg::PhysicsWorld* world);

    // Starts the long intro on the first visit ("Check1" false), the short start otherwise, and
    // the two roaming sparkles.
    void onEnterTransitionDidFinish() override;

    bool onTouchBegan(tg::Touch* touch, tg::Event* event) override;

    // What plays, for tests and the autoplay.
    const tg::Timeline& rootTimeline() const { return *rootTimeline_; }
    const tg::Timeline& buttonTimeline() const { return *buttonTimeline_; }
    const tg::Timeline& popupTimeline() const { return *popupTimeline_; }
    // While true (an eyelash application) every touch is refused.
    bool isBusy() const { return busy_; }
    bool isCategoryEnabled(int c) const { return categoryEnabled_[c]; }

protected:
    GamePlayScenceMakeUp();
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);
    bool buildLevel() override;
    void addLevelControls(std::vector<FocusRing::Control>& controls) override;
    void landed(int category, const std::string& file, tg::Sprite* target) override;

private:
    // --- intro
    // The start's timed rows (after its sound): the girl comes after wait, the grid 1.0 s after
    // her, the categories open 1.5 s after that.
    std::vector<ScriptStep> girlComes(double wait);
    void openCategories();
    void startSparkles();

    // --- categories and items
    void findSkins();
    void shapeItemGrid();
    void buildItemGrid();
    bool testCategories(tg::Vec2 worldPoint);
    void applyItem(int n, tg::Vec2 layerPoint);

    std::array<tg::Sprite*, kCategoryCount> targets_{};
    std::array<tg::Node*, kCategoryCount> categoryButtons_{};
    // "lip1", "lip3", "lip4", "eyeclose", "EarRing1".
    std::array<tg::Sprite*, kCategoryCount> secondSkins_{};
    std::array<bool, kCategoryCount> categoryEnabled_{};
    int lastApplied_ = 0;
    // The numbers of the items in flight, oldest first: each landing follows up its own item.
    std::deque<int> flying_;

    tg::Node* root_ = nullptr;
    tg::Node* buttonBg_ = nullptr;
    tg::RefPtr<tg::Timeline> rootTimeline_;
    tg::RefPtr<tg::Timeline> buttonTimeline_;
    std::array<tg::Node*, 2> popupGirls_{};
    tg::Node* popup_ = nullptr;
    std::array<tg::RefPtr<tg::Timeline>, 2> popupGirlTimelines_;
    tg::RefPtr<tg::Timeline> popupTimeline_;
    IntroPopup intro_;
    bool busy_ = false;
};
