#pragma once
// The map of six houses from which the player opens a level. On the first visit ever two girls
// explain the game in four speech popups (a tap on them skips it); later visits show the houses
// at once. Houses 0..4 always open their level; house 5 (the stage) stays locked until the Java
// side reports rewarded video 10 as watched, and a tap on it asks for that video.

#include "scenes/IntroPopup.h"
#include "scenes/RewardedVideos.h"
#include "services/loadAd.h"

#include "engine/base/Ref.h"

namespace tg {
struct Acceleration;
class Event;
class EventListenerTouchOneByOne;
class ParticleSystem;
class Sprite;
class Timeline;
class Touch;
} // namespace tg

class GamePlaySceneSelection : public loadAd {
public:
    // A plain scene holding a new selection layer.
    static tg::Scene* createScene();
    // Auto-released, or nullptr when building fails.
    static GamePlaySceneSelection* create();
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    bool onTouchBegan(tg::Touch* touch, tg::Event* event);
    void onTouchMoved(tg::Touch* touch, tg::Event* event);
    void onTouchEnded(tg::Touch* touch, tg::Event* event);
    void onTouchCancelled(tg::Touch* touch, tg::Event* event);
    void onAcceleration(tg::Acceleration* acceleration, tg::Event* event);

    // Copies "unityAdLoaded" and the twelve rewarded-video keys; once video 10 is watched the
    // stage lock goes and the polling ("collectDataKey", every 0.2 s) stops. dt: seconds.
    void collectData(float dt);
    // Mutes the music while a rewarded video plays and polls "isUnityPlaying" every 0.3 s.
    // Nothing calls it.
    void bgPause();
    // The poll: once "isUnityPlaying" reads false, stops polling, refreshes the video flags and
    // brings the music back. dt: seconds.
    void bgResume(float dt);

    bool areHousesEnabled() const { return housesEnabled_; }
    // The cached flag of rewarded video code (10, 11, ... 33); false for other codes.
    bool isVideoViewed(int code) const;
    tg::Node* getMap() const { return root_.get(); }
    tg::Node* getStageLock() const { return stageLock_; }
    tg::Node* getHomeButton() const;
    tg::Timeline* getMapTimeline() const { return rootTimeline_; }
    tg::Timeline* getCharacterTimeline() const { return characterTimeline_; }
    // i: 0 for girl 1, 1 for girl 2.
    tg::Timeline* getGirlActionTimeline(int i) const { return girlAction_[i]; }

protected:
    GamePlaySceneSelection() = default;
    template <class T, class... Args> friend T* tg::makeAutoreleased(Args&&...);

private:
    static constexpr int kHouses = 6;

    // Houses appear 2 s from now and take taps 1.66 s after that (later visits and the skip).
    void runHousesEntry();
    void showHouses();
    void runCometFlight();
    void openHouse(int house);

    tg::RefPtr<tg::EventListenerTouchOneByOne> touchListener_;
    // Made by the building step, added to the layer on entry: held until then.
    tg::RefPtr<tg::Node> root_;
    tg::Timeline* rootTimeline_ = nullptr;
    tg::Node* houses_[kHouses] = {};
    tg::Node* stageLock_ = nullptr;
    tg::Node* characterLayer_ = nullptr;
    tg::Timeline* characterTimeline_ = nullptr;
    tg::Node* girls_[2] = {};
    tg::Timeline* girlBody_[2] = {};
    tg::Timeline* girlAction_[2] = {};
    tg::RefPtr<tg::Sprite> homeButton_;
    tg::RefPtr<tg::ParticleSystem> comet_;
    tg::Node* exitPopup_ = nullptr;
    bool housesEnabled_ = false;
    IntroPopup intro_;
    RewardedVideos videos_;
};
