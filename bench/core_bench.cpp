// The engine core's per-frame costs: actions on many nodes, and one touch through many listeners.
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/harness/Harness.h"

#include <benchmark/benchmark.h>

using namespace tg;

// One frame's update of 2,000 nodes, each running a repeat-forever eased sequence.
static void BM_UpdateAnimatedNodes(benchmark::State& state) {
    Harness h;
    Scene* scene = Scene::create();
    for (int i = 0; i < state.range(0); ++i) {
        Node* n = Node::create();
        n->setPosition(static_cast<float>(i % 960), static_cast<float>(i % 640));
        scene->addChild(n);
        n->runAction(RepeatForever::create(EaseBackInOut(Sequence::create(
            {MoveBy::create(0.5, {20, 10}), ScaleTo::create(0.3, 1.2f), DelayTime::create(0.2),
             MoveBy::create(0.5, {-20, -10}), ScaleTo::create(0.3, 1.0f)}))));
    }
    h.run(scene);
    Director& director = Director::instance();
    for (auto _ : state)
        director.mainLoop();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateAnimatedNodes)->Arg(2000)->Unit(benchmark::kMillisecond);

// One touch (began and ended) offered to 200 scene-graph listeners; none claims it but the last.
static void BM_DispatchTouchThroughListeners(benchmark::State& state) {
    Harness h;
    Scene* scene = Scene::create();
    EventDispatcher& dispatcher = Director::instance().getEventDispatcher();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Node* n = Node::create();
        scene->addChild(n, i);
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(true);
        const bool claims = i == 0; // the back-most node
        l->onTouchBegan = [claims](Touch*, Event*) { return claims; };
        l->onTouchEnded = [](Touch*, Event*) {};
        dispatcher.addEventListenerWithSceneGraphPriority(l, n);
    }
    h.run(scene);
    for (auto _ : state) {
        dispatcher.dispatchTouch(TouchPhase::Began, 0, {100, 100});
        dispatcher.dispatchTouch(TouchPhase::Ended, 0, {100, 100});
    }
}
BENCHMARK(BM_DispatchTouchThroughListeners)->Arg(200)->Unit(benchmark::kMicrosecond);
