#pragma once
// The headless test harness: a director with no window, stepped frame by frame, with input
// injected through the same dispatcher the desktop host feeds.
//
// Each harness also gets a fresh temporary writable folder (TWIRLGALA_HOME points at it while the
// harness lives) with an empty settings store opened there, records sounds and opened links
// instead of playing or opening them, and removes the folder when it goes. The engine's own: the
// game's message bridge is recorded by BridgeHarness (tests/harness/BridgeHarness.h).
//
//   tg::Harness h;
//   h.run(MyScene::createScene());
//   h.tapNode("layer/button");
//   h.stepSeconds(0.5);

#include "engine/base/Types.h"
#include "engine/events/Events.h"

#include <string>
#include <vector>

namespace tg {

class Node;
class RecordingAudioPlayer;
class RecordingUrlOpener;
class Scene;
class SettingsStore;

class Harness {
public:
    // Resets the director and sets the game's frame interval (1/30 s); makes the writable folder,
    // opens the settings there and installs the recording audio player and link opener.
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Runs scene as the first scene and steps one frame so that it is entered.
    void run(Scene* scene);
    void stepFrames(int frames);
    // Steps the number of whole frames closest to seconds.
    void stepSeconds(double seconds);
    static int framesFor(double seconds);

    // Input at a design point (origin lower-left).
    void touchDown(Vec2 p, int id = 0);
    void touchMove(Vec2 p, int id = 0);
    void touchUp(Vec2 p, int id = 0);
    void touchCancel(Vec2 p, int id = 0);
    void tap(Vec2 p);
    // Down at from, `steps` moves (one frame apart) to `to`, up at to.
    void drag(Vec2 from, Vec2 to, int steps = 8);
    void pressKey(KeyCode code);

    // A node by a path of child names from the running scene ("" is the scene itself);
    // nullptr when a link is missing.
    Node* find(const std::string& path) const;
    // The centre of the node's bounding box in world (design) units.
    Vec2 centreOf(const std::string& path) const;
    // Taps the centre of the node at path; false when there is no such node.
    bool tapNode(const std::string& path);

    // The settings store, opened on <writablePath()>settings.json.
    SettingsStore& settings() const;
    // Every audio command since the harness started, in order (see RecordingAudioPlayer).
    const std::vector<std::string>& soundLog() const;
    void clearSoundLog();
    // Every link handed to the open-URL service, in order.
    const std::vector<std::string>& openedUrls() const;
    // The temporary writable folder; ends with '/'.
    const std::string& writablePath() const { return home_; }

private:
    std::string home_;
    std::string savedHome_; // TWIRLGALA_HOME before the harness
    bool hadHome_ = false;
    RecordingAudioPlayer* audio_ = nullptr; // owned by AudioPlayer
    RecordingUrlOpener* urls_ = nullptr;    // owned by UrlOpener
};

} // namespace tg
