#include "tests/harness/Harness.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <cmath>

namespace tg {

namespace {
Director& director() { return Director::instance(); }
EventDispatcher& events() { return director().getEventDispatcher(); }
} // namespace

Harness::Harness() {
    director().reset();
    director().setAnimationInterval(1.0 / 30);
}

Harness::~Harness() { director().reset(); }

void Harness::run(Scene* scene) {
    director().runWithScene(scene);
    stepFrames(1);
}

void Harness::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) director().mainLoop();
}

int Harness::framesFor(double seconds) {
    return static_cast<int>(std::lround(seconds / director().getAnimationInterval()));
}

void Harness::stepSeconds(double seconds) { stepFrames(framesFor(seconds)); }

void Harness::touchDown(Vec2 p, int id) { events().dispatchTouch(TouchPhase::Began, id, p); }
void Harness::touchMove(Vec2 p, int id) { events().dispatchTouch(TouchPhase::Moved, id, p); }
void Harness::touchUp(Vec2 p, int id) { events().dispatchTouch(TouchPhase::Ended, id, p); }
void Harness::touchCancel(Vec2 p, int id) { events().dispatchTouch(TouchPhase::Cancelled, id, p); }

void Harness::tap(Vec2 p) {
    touchDown(p);
    touchUp(p);
}

void Harness::drag(Vec2 from, Vec2 to, int steps) {
    touchDown(from);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        touchMove(from + (to - from) * t);
        stepFrames(1);
    }
    touchUp(to);
}

void Harness::pressKey(KeyCode code) {
    events().dispatchKey(code, true);
    events().dispatchKey(code, false);
}

Node* Harness::find(const std::string& path) const {
    Scene* scene = director().getRunningScene();
    if (!scene) return nullptr;
    return path.empty() ? scene : scene->getChildByPath(path);
}

Vec2 Harness::centreOf(const std::string& path) const {
    Node* node = find(path);
    if (!node) return {};
    const Size s = node->getContentSize();
    return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

bool Harness::tapNode(const std::string& path) {
    if (!find(path)) {
        TG_LOG_ERROR("harness: no node at \"%s\"", path.c_str());
        return false;
    }
    tap(centreOf(path));
    return true;
}

} // namespace tg
