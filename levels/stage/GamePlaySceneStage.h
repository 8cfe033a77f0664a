#pragma once
// Level 6, stage, the last level: the player decorates a stage (a backdrop, a garland and props,
// five pictures each), then composes a routine of up to four dance moves for the two girls,
// rehearses it as often as she likes and finally runs the contest, a bar race between the girls,
// after which the level-end popup closes the game's levels.

#include "scenes/ItemGridLevel.h"
#include "scenes/IntroPopup.h"

#include <array>
#include <string>

class GamePlaySceneStage : public ItemGridLevel {
public:
    static constexpr int kCategories = 3;    // decoration categories
    static constexpr int kCategoryItems = 5; // pictures in each
    static constexpr int kMoves = 4;         // dance moves
    static constexpr int kRoutineSlots = 4;
    static constexpr double kMoveSeconds = 2.3333; // one step of the routine

    // A plain scene: the stage has no physics world.
    static tg::Scene* createScene();
    // Auto-released, or nullptr when building fails.
    static GamePlaySceneStage* create();
    bool init() override;
    using ItemGridLevel::init;

    // The girls breathe and the lights sweep; the tutorial runs on the first visit ("Check4"
    // false), otherwise the stage panel comes in after 3 s.
    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(tg::Touch* touch, tg::Event* event) override;

    // The item grid goes out by the panel's timeline; the touch is refused for 0.5 s and the
    // pictures hide 0.33 s later.
    void gridFunOut() override;
    // A decoration lands on target at once, unseen; the category's tick (and, with all three
    // decorated, the done button) grows in. index, the picture's number, is not used otherwise.
    void updateTexture(int category, const std::string& file, tg::Node* picture, tg::Sprite* target,
                       int index);
    // Plays the routine from its first filled slot, one move every 2.3333 s, over and over until
    // the stop flag is set.
    void dance();

    // What the level shows, for tests and the autoplay.
    const tg::Timeline& stagePanelTimeline() const { return *stagePanelTimeline_; }
    const tg::Timeline& dancePanelTimeline() const { return *dancePanelTimeline_; }
    const tg::Timeline& danceTimeline(int girl) const { return *danceTimelines_[girl]; }
    const tg::Timeline& bodyTimeline(int girl) const { return *bodyTimelines_[girl]; }
    const tg::Timeline& barTimeline() const { return *barTimeline_; }
    const tg::Timeline& popupTimeline() const { return *popupTimeline_; }
    bool isBusy() const { return busy_; }
    bool isStopped() const { return stop_; }
    int playCount() const { return playCount_; }
    // The move in routine slot k, -1 when the slot is empty.
    int slotMove(int k) const { return slotMoves_[k]; }

protected:
    GamePlaySceneStage();
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);
    bool buildLevel() override;
    // The stage's grid pictures count from 0: "<folder>Small/<slot>.png".
    std::string itemPicture(int category, int page, int slot) const override;
    void addLevelControls(std::vector<FocusRing::Control>& controls) override;
    void landed(int category, const std::string& file, tg::Sprite* target) override;
    void slideGridIn() override;
    // Besides home, camera and the sound button: the replay button, and on hiding the stage panel.
    void showButtons(bool shown) override;
    // click, the flight trail, the decoration's confetti, magic and hearts.
    void addEffects() override;

private:
    // --- intro
    void stagePanelComesIn();

    // --- decoration
    void openStageCategory(int k);
    bool testItems(tg::Vec2 worldPoint);
    bool testDone(tg::Vec2 worldPoint);

    // --- routine
    bool testPlay(tg::Vec2 worldPoint);
    bool testReplay(tg::Vec2 worldPoint);
    void testMove(int k, tg::Vec2 worldPoint);
    void testSlot(int k, tg::Vec2 worldPoint);
    void startRehearsal();
    void startContest();
    // Clears the stop flag and plays the routine afresh; a step still pending from an earlier
    // run is dropped, so two runs never interleave.
    void runRoutine();
    void playSlot(int slot);
    // The first filled slot after slot (-1: from the start), or -1.
    int nextFilledSlot(int slot) const;
    void levelEnd();

    // Refuses every touch for seconds.
    void busyFor(double seconds);
    // An ease cubic in-out scale to 1 in 0.2 s; a grow still running on node is replaced.
    static void growIn(tg::Node* node);
    // Scale 0 at once, stopping a grow in progress.
    static void shrinkAway(tg::Node* node);

    tg::Node* root_ = nullptr;
    tg::RefPtr<tg::Timeline> rootTimeline_, lightTimeline_;

    tg::Node* stagePanel_ = nullptr;
    tg::RefPtr<tg::Timeline> stagePanelTimeline_;
    std::array<tg::Node*, kCategories> categoryButtons_{}, categoryInners_{}, categoryTicks_{};
    std::array<tg::Sprite*, kCategories> stageItems_{};
    std::array<bool, kCategories> applied_{};
    std::array<tg::Vec2, kCategoryItems> slotPositions_{};
    tg::Node* doneBtn_ = nullptr;

    tg::Node* dancePanel_ = nullptr;
    tg::RefPtr<tg::Timeline> dancePanelTimeline_;
    std::array<tg::Node*, kMoves> moveButtons_{}, moveInners_{}, moveTicks_{};
    std::array<tg::Node*, kRoutineSlots> slots_{}, slotCrosses_{};
    std::array<tg::Sprite*, kRoutineSlots> slotPictures_{};
    std::array<bool, kRoutineSlots> slotFilled_{};
    std::array<int, kRoutineSlots> slotMoves_{};
    tg::Node* playBtn_ = nullptr;
    tg::Node* replayBtn_ = nullptr;
    int playCount_ = 0;
    bool stop_ = false;

    std::array<tg::Node*, 2> dancers_{};
    std::array<tg::RefPtr<tg::Timeline>, 2> bodyTimelines_, danceTimelines_;
    tg::Node* barLayer_ = nullptr;
    tg::RefPtr<tg::Timeline> barTimeline_;

    tg::Node* popup_ = nullptr;
    tg::RefPtr<tg::Timeline> popupTimeline_;
    std::array<tg::Node*, 2> popupGirls_{};
    std::array<tg::RefPtr<tg::Timeline>, 2> popupGirlBodies_, popupGirlActions_;
    IntroPopup intro_;

    tg::ParticleSystem* click_ = nullptr;
    tg::ParticleSystem* stagePar_ = nullptr;
    tg::ParticleSystem* magic_ = nullptr;
    tg::ParticleSystem* heartEx_ = nullptr;

    bool busy_ = false;
};
