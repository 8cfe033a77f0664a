/*
 * Steps the game one frame at a time: a queued scene is put in place first, then actions,
 * schedules, physics and the fade advance by the same interval, the frame is drawn, and the
 * autorelease pool is drained last. The scene setters only queue a scene, so the running one
 * changes inside a frame step or in reset. While a fade lasts, the outgoing scene is held beside
 * the running one, and a further queued scene waits until it is gone.
 */
#include "engine/scene/Director.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

#include <algorithm>

namespace tg {

Director& Director::instance() {
    // Never destroyed: nodes released during exit still reach it.
    static Director* director = new Director();
    return *director;
}

Director::Director() = default;
Director::~Director() = default;

void Director::setView(View* view) {
    view_ = RefPtr<View>(view);
}

Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : Size{960, 640};
}

Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2{};
}

void Director::setAnimationInterval(double seconds) {
    // Zero, negative and NaN values leave the interval as it was; without a positive step a fade
    // would never end.
    if (seconds > 0) interval_ = seconds;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    // A scene that is queued but not yet entered counts too, so a second call before the next
    // frame is refused.
    if (running_ || pending_) {
        TG_LOG_ERROR("runWithScene: a scene runs already; use replaceScene");
        return;
    }
    pending_ = RefPtr<Scene>(scene);
    pendingIsFirst_ = true;
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!running_ && !pending_) {
        runWithScene(scene);
        return;
    }
    // Applied at the start of the next frame (or once the fade in progress is over); the latest wins.
    pending_ = RefPtr<Scene>(scene);
    // If the first scene is still waiting, this takes its place, and applyPendingScene enters it
    // without a fade because running_ is empty.
    pendingIsFirst_ = false;
}

double Director::getTransitionProgress() const {
    return outgoing_ ? std::min(1.0, transitionElapsed_ / kTransitionDuration) : 0.0;
}

void Director::applyPendingScene() {
    if (!pending_ || outgoing_) return;
    RefPtr<Scene> next = std::move(pending_);
    // Emptied before onEnter runs, so a scene that calls replaceScene while entering queues its
    // successor for a later frame.
    pending_.reset();
    if (pendingIsFirst_ || !running_) {
        running_ = next;
        running_->onEnter();
        running_->onEnterTransitionDidFinish();
        return;
    }
    outgoing_ = running_;
    running_ = next;
    transitionElapsed_ = 0;
    running_->onEnter();
}

void Director::finishTransition() {
    RefPtr<Scene> old = std::move(outgoing_);
    // Cleared before the handlers run, so this fade no longer counts as a transition: a child
    // added in the new scene's onEnterTransitionDidFinish gets its own such call from
    // Node::insertChild.
    outgoing_.reset();
    old->onExit();
    old->cleanup();
    old.reset(); // released: the last reference unless someone else keeps one
    running_->onEnterTransitionDidFinish();
}

void Director::mainLoop(bool draw) {
    if (ended_) return;
    if (animating_) {
        applyPendingScene();
        actionManager_.update(interval_);
        scheduler_.update(interval_);
        if (running_ && running_->getPhysicsWorld()) running_->getPhysicsWorld()->step(interval_);
        if (outgoing_) {
            transitionElapsed_ += interval_;
            // Thirty additions of 1/60 may fall just short of 0.5; the tolerance keeps them from
            // costing an extra frame.
            if (transitionElapsed_ + 1e-9 >= kTransitionDuration) finishTransition();
        }
        if (draw) drawFrame();
        ++frames_;
    }
    // Also reached while animation is stopped, so autoreleased objects do not pile up in the
    // background.
    AutoreleasePool::instance().drain();
}

void Director::afterNextDraw(std::function<void()> callback) {
    afterDraw_.push_back(std::move(callback));
}

void Director::drawFrame() {
    if (renderer_) {
        renderer_->beginFrame();
        // Fade: the old scene under a darkening veil, then the new one under a lifting one.
        Scene* shown = running_.get();
        // At progress 0.25 the old scene lies under a veil of 0.5 (alpha 128); at 0.5 the new
        // scene takes over under full black; at 0.75 the veil is back to 0.5.
        double veil = 0;
        if (outgoing_) {
            const double p = getTransitionProgress();
            if (p < 0.5) {
                shown = outgoing_.get();
                veil = p * 2;
            } else {
                veil = (1 - p) * 2;
            }
        }
        if (shown) Node::drawTree(*renderer_, shown);
        if (veil > 0) {
            const Size size = getVisibleSize();
            const Color4B black{0, 0, 0, static_cast<std::uint8_t>(std::clamp(veil, 0.0, 1.0) * 255 + 0.5)};
            Quad q;
            const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
            for (int i = 0; i < 4; ++i)
                q.v[i] = {corners[i], {0, 0}, black};
            renderer_->drawQuad(nullptr, q);
        }
        renderer_->endFrame();
    }
    // Capture call-backs run after a drawn frame even without a renderer, so they always finish.
    std::vector<std::function<void()>> callbacks;
    // Swapped out first, so a callback that registers another does not alter the vector being
    // walked; the new one waits for the next draw.
    callbacks.swap(afterDraw_);
    for (auto& callback : callbacks)
        callback();
}

void Director::reset() {
    eventDispatcher_.removeAllEventListeners();
    pending_.reset();
    if (outgoing_) {
        outgoing_->onExit();
        outgoing_->cleanup();
        outgoing_.reset();
    }
    if (running_) {
        if (running_->isRunning()) running_->onExit();
        running_->cleanup();
        running_.reset();
    }
    // After the scenes, so that anything their exit handlers started is dropped as well.
    actionManager_.removeAllActions();
    scheduler_.unscheduleAll();
    afterDraw_.clear();
    AutoreleasePool::instance().drain();
    animating_ = true;
    ended_ = false;
    frames_ = 0;
    interval_ = 1.0 / 60;
}

} // namespace tg
