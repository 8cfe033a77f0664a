#pragma once
// Level 2, spa: a face treatment (lip mask, wax strip, face mask, shower, towel, tweezers) and a
// hair treatment (hair towel, style, two dyes, mixing, brush, dryer), played as one fixed chain
// of steps, then the level-end popup.
//
// The scene file's root, the tool bar and the colour panel share the scene's coordinates, so the
// tools are moved with the layer point although they are children of those nodes.

#include "scenes/GameLevel.h"

#include "engine/base/Ref.h"

#include <array>
#include <functional>
#include <initializer_list>

namespace tg {
class Timeline;
}

class GamePlaySceneSpa : public GameLevel {
public:
    static constexpr int kTools = 5, kHairButtons = 2, kStyles = 5, kColourItems = 4;
    // Opacity targets of the rubbing rule: an applying step ends at or above kApplied (and the
    // overlay is set to 255), a removing step below kRemoved (and it is set to 0).
    static constexpr int kApplied = 240, kRemoved = 21;
    // The rub sound plays on every kRubSoundEvery-th contact event.
    static constexpr int kRubSoundEvery = 40;

    static tg::Scene* createScene() { return createLevelScene<GamePlaySceneSpa>(); }
    // Auto-released, or nullptr when building fails.
    static GamePlaySceneSpa* create(tg::PhysicsWorld* world);

    // The entry script.
    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(tg::Touch* touch, tg::Event* event) override;
    void onTouchMoved(tg::Touch* touch, tg::Event* event) override;
    void onTouchEnded(tg::Touch* touch, tg::Event* event) override;

    // What may be used now (the chain of steps), for the autoplay and tests.
    bool isToolEnabled(int i) const { return toolEnabled_[i]; }
    bool isStripEnabled() const { return stripEnabled_; }
    bool isHairButtonEnabled(int j) const { return hairButtonEnabled_[j]; }
    bool isStyleEnabled(int k) const { return styleEnabled_[k]; }
    bool isColourItemEnabled(int m) const { return colourItemEnabled_[m]; }
    int chosenStyle() const { return chosenStyle_; }
    int pasteCounter() const { return pasteCounter_; }
    int rubCounter(int tool) const { return rubCounter_[tool]; }
    int hairTowelRubCounter() const { return hairTowelRubCounter_; }
    const tg::Timeline* toolBarTimeline() const { return toolBarTimeline_.get(); }
    const tg::Timeline* rootTimeline() const { return rootTimeline_.get(); }
    const tg::Timeline* colourPanelTimeline() const { return colourPanelTimeline_.get(); }

protected:
    GamePlaySceneSpa();
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);
    bool buildLevel() override;
    void addLevelControls(std::vector<FocusRing::Control>& controls) override;

private:
    enum Tool { LipMask, FaceMask, Shower, Towel, Tweezers };
    enum ColourItem { FirstDye, SecondDye, Bowl, Dryer };
    enum class Rubbing { Applying, Removing };

    // --- touch began, after the fixed buttons; each answers true when the touch ends there
    bool pickTool(int i);
    void pickStrip();
    bool tapHairButton(int j);
    bool chooseStyle(tg::Vec2 worldPoint);
    bool tapColourItem(int m);

    // --- touch moved
    // Moves a dragged item's anchor to p and the drag trail with it.
    void follow(tg::Node* item, tg::Vec2 p);
    // One contact event of the rubbing rule: changes every overlay by one (the first decides the
    // threshold). Answers true when the step has just finished (overlays set to their end).
    bool rub(tg::Node* tool, tg::Node* area, std::initializer_list<tg::Node*> overlays, int& counter,
             Rubbing kind, const char* sound);
    void moveStrip(const TouchPoints& p);

    // --- finishing steps
    // The common end of a rubbing step: the drag trail stops, the tool goes home (at scale, if
    // given) and the celebration restarts.
    void putDown(tg::Node* tool, tg::Vec2 home);
    void lipMaskDone();
    void faceMaskDone();
    void towelDone();
    void hairTowelDone();
    void brushDone();
    void levelEnd();

    // Pauses timeline, poses it at frame and plays name once.
    static void poseAndPlay(tg::Timeline* timeline, int frame, const char* name);

    // --- the face treatment
    std::array<tg::Node*, kTools> toolBtn_{};
    tg::Node* strip_ = nullptr;
    tg::Node* lipArea_ = nullptr;
    tg::Node* faceArea_ = nullptr;
    tg::Sprite* lipMask_ = nullptr;
    std::array<tg::Sprite*, 2> lipHair_{};
    tg::Sprite* faceMask_ = nullptr;
    tg::Sprite* waterDrops_ = nullptr;
    tg::Sprite* wetHair_ = nullptr;
    std::array<tg::Sprite*, 4> eyebrowHair_{};
    std::array<bool, kTools> toolEnabled_{};
    std::array<bool, kTools> toolDragging_{};
    int currentTool_ = 0;
    std::array<tg::Vec2, kTools> toolHome_{};
    std::array<int, kTools> rubCounter_{};
    bool stripEnabled_ = false, stripDragging_ = false;

    // --- the hair treatment
    std::array<tg::Node*, kHairButtons> hairBtn_{};
    tg::Node* styleGrid_ = nullptr;
    std::array<tg::Node*, kStyles> styleItem_{};
    std::array<bool, kHairButtons> hairButtonEnabled_{};
    bool hairTowelDragging_ = false;
    int hairTowelRubCounter_ = 0;
    std::array<bool, kStyles> styleEnabled_{};
    int chosenStyle_ = 0;
    std::array<tg::Node*, kColourItems> colourItem_{};
    tg::Sprite* oldHair_ = nullptr;
    tg::Sprite* oldTail_ = nullptr;
    tg::Sprite* newHair_ = nullptr;
    tg::Sprite* newTail_ = nullptr;
    std::array<tg::Sprite*, 2> extraHair_{};
    std::array<bool, kColourItems> colourItemEnabled_{};
    bool brushDragging_ = false;
    int pasteCounter_ = 0;
    std::array<int, kColourItems> colourItemStartFrame_{};

    // --- the scene
    tg::Node* root_ = nullptr;
    tg::Node* toolBar_ = nullptr;
    tg::Node* colourPanel_ = nullptr;
    tg::RefPtr<tg::Timeline> rootTimeline_;
    tg::RefPtr<tg::Timeline> toolBarTimeline_;
    tg::RefPtr<tg::Timeline> colourPanelTimeline_;
};
