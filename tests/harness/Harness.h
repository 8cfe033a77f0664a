#pragma once
// The headless test harness: a director with no window, stepped frame by frame, with input
// injected through the same dispatcher the desktop host feeds.
//
//   tg::Harness h;
//   h.run(MyScene::createScene());
//   h.tapNode("layer/button");
//   h.stepSeconds(0.5);

#include "engine/base/Types.h"
#include "engine/events/Events.h"

#include <string>

namespace tg {

class Node;
class Scene;

class Harness {
public:
    // Resets the director and sets the game's frame interval (1/30 s).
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
};

} // namespace tg
