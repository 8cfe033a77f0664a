#pragma once
// Level 4, photo shoot: on the first visit two girls explain the level; the player picks one of
// three backdrops, the girl poses and the player takes three photos, each a real capture of the
// screen pasted into its frame on the board; then one photo goes on a magazine cover that the
// player decorates from three categories and may capture and save; done ends the level with the
// level-end popup, whose next leads to the eating level.

#include "scenes/ItemGridLevel.h"
#include "scenes/IntroPopup.h"

#include <array>

class GamePlayScenePhotoShot : public ItemGridLevel {
public:
    static constexpr int kPhotos = 3;
    static constexpr int kDesigns = 3;
    static constexpr int kCoverCategories = 3;
    // The frame of the girl's action timeline she is stopped on after each capture.
    static constexpr int kStopFrame = 340;

    static tg::Scene* createScene() { return createLevelScene<GamePlayScenePhotoShot>(); }
    // Auto-released, or nullptr when building fails.
    static GamePlayScenePhotoShot* create(tg::PhysicsWorld* world);

    // Starts the first-visit tutorial ("Check3" false) or the short intro.
    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(tg::Touch* touch, tg::Event* event) override;
    // The photo or the cover has been captured (photos taken below 3: a photo).
    void onScreenShot(bool ok, const std::string& path) override;

    // What plays and where the level stands, for tests and the autoplay.
    const tg::Timeline& shootTimeline() const { return *shootTimeline_; }
    const tg::Timeline& popupTimeline() const { return *popupTimeline_; }
    const tg::Timeline& coverTimeline() const { return *coverTimeline_; }
    int photosTaken() const { return photosTaken_; }
    bool shutterEnabled() const { return shutterEnabled_; }
    bool tutorialSeen() const { return intro_.seen(); }

protected:
    GamePlayScenePhotoShot();
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);
    bool buildLevel() override;
    void addLevelControls(std::vector<FocusRing::Control>& controls) override;
    void landed(int category, const std::string& file, tg::Sprite* target) override;

private:
    // --- intro
    void runShortIntro();
    void openDesigns();

    // --- backdrop and photos
    bool testDesigns(tg::Vec2 worldPoint);
    void chooseDesign(int i);
    bool testShutter(tg::Vec2 worldPoint);
    void takePhoto();
    // The capture of photo k has come: it goes into frame k + 1, photo choice k and cover photo k.
    void pastePhoto(int k);
    // Ready for photo k (1 or 2).
    void readyForPhoto(int k);
    void endPhotos();
    // The panels, buttons and the shutter as they were before the shutter's tap.
    void restoreAfterFailedPhoto();
    // The girl stops posing.
    void stopPosing();

    // --- photo choice and cover
    void beginPhotoChoice();
    bool testPhotoChoices(tg::Vec2 worldPoint);
    void choosePhoto(int i);
    void openCover();
    bool testDone(tg::Vec2 worldPoint);
    bool testCategories(tg::Vec2 worldPoint);
    bool testGridItems(tg::Vec2 worldPoint, tg::Vec2 layerPoint);
    void closeCover();
    void levelEnd();

    // Backdrop and photos.
    tg::Node* shutter_ = nullptr;
    bool shutterEnabled_ = false;
    int photosTaken_ = 0;
    std::array<tg::Node*, kDesigns> designButtons_{};
    tg::Sprite* backdrop_ = nullptr;
    std::array<bool, kDesigns> designEnabled_{};
    int chosenDesign_ = 0;
    std::array<tg::Sprite*, kPhotos> photoFrames_{};

    // Photo choice and cover.
    std::array<tg::Sprite*, kPhotos> photoChoices_{};
    std::array<bool, kPhotos> choiceEnabled_{};
    int chosenPhoto_ = 0;
    std::array<tg::Sprite*, kCoverCategories> coverTargets_{};
    std::array<tg::Node*, kCoverCategories> categoryButtons_{};
    std::array<tg::Sprite*, kPhotos> coverPhotos_{};
    tg::Node* doneBtn_ = nullptr;
    std::array<bool, kCoverCategories> categoryEnabled_{};
    int chosenItem_ = 0;
    bool doneEnabled_ = false;
    bool itemApplied_ = false;

    // Tutorial.
    std::array<tg::Node*, 2> tutorialGirls_{};
    tg::Node* tutorialPopup_ = nullptr;
    std::array<tg::RefPtr<tg::Timeline>, 2> tutorialGirlTimelines_;
    std::array<tg::RefPtr<tg::Timeline>, 2> tutorialGirlSecondTimelines_;
    tg::RefPtr<tg::Timeline> popupTimeline_;
    IntroPopup intro_;

    // The studio and its panels.
    tg::Node* root_ = nullptr;
    tg::Node* cameraPanel_ = nullptr;
    tg::Node* shootPanel_ = nullptr;
    tg::Node* designPanel_ = nullptr;
    tg::Node* photoChoicePanel_ = nullptr;
    tg::Node* coverPanel_ = nullptr;
    tg::RefPtr<tg::Timeline> rootTimeline_;
    tg::RefPtr<tg::Timeline> cameraTimeline_;
    tg::RefPtr<tg::Timeline> shootTimeline_;
    tg::RefPtr<tg::Timeline> designTimeline_;
    tg::RefPtr<tg::Timeline> photoChoiceTimeline_;
    tg::RefPtr<tg::Timeline> coverTimeline_;
};
