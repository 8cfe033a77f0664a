#pragma once
// The skeleton every level shares, written once: how a level's scene and layer are made, what
// its building step does first and last, the black band and exit popup on entry, the fixed
// controls (home, next, camera, sound button, snapshot frame, three effects), the opening of
// every touch, and the screenshot with its frame, save and cross. The levels with an item grid
// build on ItemGridLevel (scenes/ItemGridLevel.h) instead.
//
// A level derives from GameLevel, gives its values for these shared parts in a SkeletonValues,
// builds its own content in buildLevel() (its vase, curtain and girl with the set-up below), and
// writes its touch handler in its own order from the pieces below.

#include "scenes/FocusRing.h"
#include "services/loadAd.h"

#include "engine/events/Events.h"
#include "engine/scenefile/Timeline.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tg {
class ParticleSystem;
class PhysicsContact;
class PhysicsWorld;
class Sprite;
class Texture;
class Timeline;
} // namespace tg

// The name of member n of a numbered family of nodes or files: ("btn", 2) -> "btn2",
// ("danceGirl", 1, ".csb") -> "danceGirl1.csb".
inline std::string numbered(std::string_view prefix, int n, std::string_view suffix = "") {
    std::string name(prefix);
    name += std::to_string(n);
    name += suffix;
    return name;
}

// What a level sets of the skeleton's shared parts: its number, which fixed buttons it has and
// where (design units), its effects and snapshot frame, what home, next and save do besides their
// own steps, and its item grid's height and flight.
struct SkeletonValues {
    int number = 0;                 // the level's place in the game's order (scenes/Screens.h); 0 for none
    std::optional<tg::Vec2> camera; // none: the level has no camera button
    float cameraScale = 1;          // the camera's starting scale
    std::optional<tg::Vec2> next;   // none: the level has no next button
    tg::Vec2 home, sound;
    const char* secondEffect = "particles/moveParticle1.plist";
    tg::Vec2 trailPosition{480, 320};
    enum class Frame { None, BeforeEffects, AfterEffects } snapshotFrame = Frame::BeforeEffects;
    int exitPopupZ = 100;
    // The black band comes with the building step and the fixed controls on entry, after the exit
    // popup (the stage); otherwise the band and the popup come on entry, the controls last in the
    // building step.
    bool controlsOnEntry = false;
    bool interstitial = true;           // the fixed controls end with the interstitial hook
    bool homeWritesHandPointer = false; // home also writes "HandPointerPosition" = homeHandPointer
    int homeHandPointer = 5;
    const char* homeMusic = nullptr; // home starts this background music (none: leaves it)
    bool nextPlaysSelection = false; // next plays "sounds/selection.mp3" first
    bool savePlaysSound = true;      // save plays "sounds/save.mp3"
    float gridY = 311.32f;           // the item grid's height
    // The flight of an applied item: seconds, the copy's scale, whether the trail flies with it.
    double flightSeconds = 0.7;
    float flyingScale = 0.5f;
    bool flightTrail = true;
};

class GameLevel : public loadAd {
public:
    // A scene with a physics world holding a new level layer of class T (none when T fails to build).
    template <class T> static tg::Scene* createLevelScene() {
        tg::Scene* scene = tg::Scene::createWithPhysics();
        if (T* layer = T::create(scene->getPhysicsWorld())) scene->addChild(layer);
        return scene;
    }

    // The building step: the common head, the level's own content, LoadButton(). Without a world
    // (the stage) there is no physics border and no contact listener.
    virtual bool init(tg::PhysicsWorld* world);
    using loadAd::init;
    // Keeps the world and gives the layer a static edge box the size of the visible area.
    void setPhyWorld(tg::PhysicsWorld* world);
    // The fixed controls; the last step of the building step (or made on entry).
    void LoadButton();
    // Black band and exit popup, then the engine's entry.
    void onEnter() override;

    // The set's timelines, for tests and the autoplay (of a level that has the piece; the girl's of
    // a level with one girl).
    const tg::Timeline& vaseTimeline() const { return *vase_.timeline; }
    const tg::Timeline& curtainTimeline() const { return *curtain_.timeline; }
    const tg::Timeline& girlBodyTimeline() const { return *girl_.body; }
    const tg::Timeline& girlActionTimeline() const { return *girl_.action; }

    // The capture has finished; path is not used. A level whose captures do more overrides it.
    // A failed capture brings the buttons back 0.2 s later, with the touch gate.
    virtual void onScreenShot(bool ok, const std::string& path);

    // Touch handlers (touch cancelled does what touch ended does) and the other listeners.
    virtual bool onTouchBegan(tg::Touch* touch, tg::Event* event) = 0;
    virtual void onTouchMoved(tg::Touch*, tg::Event*) {}
    virtual void onTouchEnded(tg::Touch*, tg::Event*) {}
    void onTouchCancelled(tg::Touch* touch, tg::Event* event) { onTouchEnded(touch, event); }
    virtual void onAcceleration(tg::Acceleration*, tg::Event*) {}
    bool onContactBegin(tg::PhysicsContact&) { return false; }
    bool onContactPreSolve(tg::PhysicsContact&) { return false; }
    void onContactPostSolve(tg::PhysicsContact&) {}

protected:
    explicit GameLevel(const SkeletonValues& values) : values_(values) {}

    // The level's own construction, between the listeners and LoadButton(). false fails the build.
    virtual bool buildLevel() = 0;

    // --- keyboard play: one ring for every level (scenes/FocusRing.h), walking what is on screen
    // in reading order; the back keys press home.
    // The level's own buttons and items (taps, or drags given a drop target). Drags that need a
    // path of their own (rubbing, feeding) stay with the pointer.
    virtual void addLevelControls(std::vector<FocusRing::Control>&) {}
    // The skeleton's: home, next, camera, the sound button and the snapshot's save and cross.
    virtual void addSharedControls(std::vector<FocusRing::Control>& controls);
    // The scene the next button leads to: the level numbered one more, the map after the last.
    virtual tg::Scene* createNextScene();

    // --- the opening of every touch
    struct TouchPoints {
        tg::Vec2 layer; // in the layer's space
        tg::Vec2 world; // in world coordinates
    };
    TouchPoints touchPoints(tg::Touch* touch) const;
    // The common tests of the touch's world point (hit as scenes/HitTest.h says), each doing its
    // button's steps when hit; a hidden button (home, next and the camera while a capture is
    // shown) never answers. Home and next do not end the touch; save and cross do (the level
    // answers false).
    bool testHome(tg::Vec2 worldPoint);
    bool testNext(tg::Vec2 worldPoint);
    bool testCamera(tg::Vec2 worldPoint);
    // Purges the texture cache and captures the next frame to the capture file; onScreenShot
    // follows two frames later.
    void startCapture();
    // The capture file's picture, read afresh (the cache was purged before the capture).
    static tg::Texture* readCapture();
    bool testSave(tg::Vec2 worldPoint);
    bool testCross(tg::Vec2 worldPoint);
    // Leaving by a button: every listener removed, then the fade to the scene make() builds (after
    // the removal, so that the new scene keeps the listeners its building step registers).
    void leaveTo(const std::function<tg::Scene*()>& make);
    // Shows or hides home, camera and next and the sound button together (a level may hide more).
    virtual void showButtons(bool shown);
    // The level's particle effects, made by LoadButton: the celebration, the second effect and the
    // flight trail, unless a level makes its own.
    virtual void addEffects();
    // A stopped effect from file at where, added at z (owned by the layer).
    tg::ParticleSystem* addEffect(const char* file, tg::Vec2 where, int z);

    // The level's scene file as its root: centred at (480, 320), anchor at its centre, added at z 0.
    // alongWith: more pictures the level shows, decoded in the same batch as the file's.
    tg::Node* addLevelRoot(const std::string& file, const std::vector<std::string>& alongWith = {});

    // --- the set most levels show: the vase, the curtain and the girl, each a node found below
    // parent (a node of parentFile) that runs a timeline of its own file
    struct SetPiece {
        tg::Node* node = nullptr;
        tg::RefPtr<tg::Timeline> timeline;
    };
    struct Girl {
        tg::Node* node = nullptr;
        tg::RefPtr<tg::Timeline> body;   // breathing from the start
        tg::RefPtr<tg::Timeline> action; // her gestures
    };
    // "VeseBg", swaying ("Ves2Ani") for ever.
    static SetPiece setUpVase(tg::Node* parent, const std::string& parentFile,
                              const std::string& file = "VeseBg.csb");
    // "BackBg", the curtain waving ("CurtinAni") for ever.
    static SetPiece setUpCurtain(tg::Node* parent, const std::string& parentFile, const std::string& file);
    // The girl called name, breathing ("Breathing") for ever.
    static Girl setUpGirl(tg::Node* parent, const std::string& parentFile, const std::string& file,
                          const std::string& name = "Girl");

    const SkeletonValues values_;
    tg::PhysicsWorld* world_ = nullptr;
    tg::Node* exitPopup_ = nullptr;
    tg::Sprite* homeBtn_ = nullptr;
    tg::Sprite* nextBtn_ = nullptr;
    tg::Sprite* cameraBtn_ = nullptr;
    tg::Node* snapshotFrame_ = nullptr;
    tg::Sprite* capturePic_ = nullptr;
    tg::Node* saveBtn_ = nullptr;
    tg::Node* crossBtn_ = nullptr;
    tg::RefPtr<tg::Timeline> frameTimeline_;
    tg::ParticleSystem* celebration_ = nullptr;
    tg::ParticleSystem* secondEffect_ = nullptr;
    tg::ParticleSystem* flightTrail_ = nullptr;
    SetPiece vase_, curtain_;
    Girl girl_;

    bool cameraArmed_ = false; // the camera answers
    FocusRing* focus_ = nullptr;

private:
    void addSnapshotFrame();
};
