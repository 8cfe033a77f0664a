#pragma once
// The director: exactly one running scene, the frame loop step, scene changes through a fade,
// and the engine-wide scheduler, action manager and event dispatcher.
//
// One call of mainLoop() is one frame: it advances time by exactly one animation interval
// (never by the wall clock), draws when a renderer is attached, and drains the autorelease pool.
// The desktop host paces the calls (a window catching up with the wall clock skips the drawing of
// all but its last step); tests call it directly.

#include "engine/actions/ActionManager.h"
#include "engine/base/Ref.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scheduler.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tg {

class Renderer;
class Scene;
class View;

class Director {
public:
    // Seconds of the fade transition (half to black, half back).
    static constexpr double kTransitionDuration = 0.5;

    static Director& instance();

    // --- view
    View* getView() const { return view_.get(); }
    void setView(View* view);
    // The design area (960 × 640 until a view says otherwise).
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Size getWinSize() const { return getVisibleSize(); }

    // --- time
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return interval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    // Frames run since start (or since reset()).
    std::uint64_t getTotalFrames() const { return frames_; }

    // --- scenes
    // The first scene: entered at the next frame, without a transition.
    void runWithScene(Scene* scene);
    // Replaces the running scene through a fade through black of kTransitionDuration: the old
    // scene fades to black, then the new one fades in. The new scene is entered when the fade
    // starts; the old one exits and is released when it ends. No touch reaches either meanwhile.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }
    // The scene being faded out, during a transition.
    Scene* getOutgoingScene() const { return outgoing_.get(); }
    // The scene waiting for the next frame to be entered, if any.
    Scene* getPendingScene() const { return pending_.get(); }
    bool isInTransition() const { return outgoing_ || pending_; }
    // 0..1 across the current transition.
    double getTransitionProgress() const;

    // --- the loop
    // A stopped loop runs no actions, schedules or drawing (the app is in the background).
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Asks the host to end the game after the current frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    // draw false: the step without its drawing (the frame is not shown, capture call-backs wait).
    void mainLoop(bool draw = true);

    // --- drawing
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    // Called once after the next frame has been drawn (screen capture).
    void afterNextDraw(std::function<void()> callback);
    // Draws the current frame (both scenes during a fade) with the attached renderer.
    void drawFrame();

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    EventDispatcher& getEventDispatcher() { return eventDispatcher_; }

    // Drops every scene, action, schedule and listener and starts over (tests, and the end).
    void reset();

private:
    Director();
    ~Director();
    void applyPendingScene();
    void finishTransition();

    RefPtr<View> view_;
    Renderer* renderer_ = nullptr;
    RefPtr<Scene> running_;
    RefPtr<Scene> outgoing_;
    RefPtr<Scene> pending_;
    bool pendingIsFirst_ = false;
    double transitionElapsed_ = 0;
    double interval_ = 1.0 / 60;
    bool displayStats_ = false;
    bool animating_ = true;
    bool ended_ = false;
    std::uint64_t frames_ = 0;
    std::vector<std::function<void()>> afterDraw_;

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;
};

} // namespace tg
