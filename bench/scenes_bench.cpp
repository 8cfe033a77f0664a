// One frame of every scene at a busy moment, through the headless software renderer (960 × 640).
//
//   BM_SceneFrame/<scene>    Director::mainLoop with the renderer attached: update plus draw;
//                            goal ≤ 8.3 ms (25 % of a 33.3 ms frame)
//   BM_SceneUpdate/<scene>   the same frames with no renderer: actions, schedules, the fade;
//                            goal ≤ 0.33 ms (1 %)
//   <scene>Squeezed          the level's layer squeezed as for a banner (y scale 0.9);
//                            goal ≤ 1.1 × the same scene unsqueezed
//
// Each run builds the scene through its createScene(), steps it (untimed) to the moment given
// below, draws one untimed frame so every picture on screen is uploaded, then times the next 30
// frames: one second of the game from that moment. "max_ms" is the longest of those frames,
// "texture_MB" the pixels of the pictures in the scene's tree, "cached" the texture cache's count;
// "batches", "fills", "hidden", "staged" and "own" are the renderer's counts of the last frame.
#include "bench/LevelBench.h"

#include "app/GameScreens.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "levels/dressup/GamePlayScenceDressUp.h"
#include "levels/eating/GamePlaySceneEating.h"
#include "levels/makeup/GamePlayScenceMakeUp.h"
#include "levels/photoshoot/GamePlayScenePhotoShot.h"
#include "levels/spa/GamePlaySceneSpa.h"
#include "levels/stage/GamePlaySceneStage.h"
#include "scenes/GamePlaySceneSelection.h"
#include "scenes/GamePlaySceneSnapShot.h"
#include "scenes/LevelUp.h"
#include "scenes/MainMenu.h"
#include "scenes/Policy.h"
#include "scenes/Splash.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>

namespace {

constexpr int kTimedFrames = 30;

// The spa with its level-end popup celebrating over it (coins, badge, falling stars).
tg::Scene* spaWithLevelEnd() {
    tg::Scene* scene = GamePlaySceneSpa::createScene();
    for (tg::Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<GameLevel*>(child)) {
            if (LevelUp* popup = LevelUp::createLevelUp(nullptr, layer, 2)) {
                layer->addChild(popup, 1000);
                popup->showLevelEnd();
            }
        }
    }
    return scene;
}

// A banner's squeeze: a 64-pixel strip under a 640-pixel scene.
constexpr float kBannerSqueeze = 0.9f;

// make's scene with its level layer squeezed for a banner, as loadBanner::setSceneScale does.
template <tg::Scene* (*Make)()> tg::Scene* squeezed() {
    tg::Scene* scene = Make();
    for (tg::Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<GameLevel*>(child)) {
            layer->setAnchorPoint({0, 0});
            layer->setScaleY(kBannerSqueeze);
        }
    }
    return scene;
}

// The pictures of the scene's tree (sprites and particle effects), each once.
void collectTextures(tg::Node* node, std::set<const tg::Texture*>& out) {
    if (auto* s = dynamic_cast<tg::Sprite*>(node); s && s->getTexture()) out.insert(s->getTexture());
    if (auto* p = dynamic_cast<tg::ParticleSystem*>(node); p && p->getTexture()) out.insert(p->getTexture());
    for (tg::Node* child : node->getChildren())
        collectTextures(child, out);
}

double textureMegabytes(tg::Node* root) {
    std::set<const tg::Texture*> textures;
    collectTextures(root, textures);
    double bytes = 0;
    for (const tg::Texture* t : textures)
        bytes += 4.0 * t->getPixelsWide() * t->getPixelsHigh();
    return bytes / (1024 * 1024);
}

void runFrames(benchmark::State& state, tg::Scene* (*make)(), double busySeconds, bool draw) {
    tg::Harness h;
    levelbench::useGameAssets();
    screens::install(gameScreens()); // the policy screen leaves for the splash within its busy second
    std::unique_ptr<tg::SdlRenderer> renderer = tg::SdlRenderer::createHeadless(960, 640);
    tg::Director& director = tg::Director::instance();
    h.run(make());
    h.stepSeconds(busySeconds);
    director.setRenderer(renderer.get());
    director.mainLoop(); // uploads what is on screen
    if (!draw) director.setRenderer(nullptr);

    double longest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        director.mainLoop();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        longest = std::max(longest, took.count());
    }
    state.counters["max_ms"] = longest;
    // RGBA8 pixels kept on the CPU side; the software renderer holds one more copy of each upload.
    state.counters["texture_MB"] = textureMegabytes(director.getRunningScene());
    state.counters["cached"] = static_cast<double>(tg::TextureCache::instance().count());
    state.counters["batches"] = draw ? renderer->batchesLastFrame() : 0;
    state.counters["fills"] = draw ? renderer->fillsLastFrame() : 0;
    state.counters["hidden"] = draw ? renderer->hiddenLastFrame() : 0;
    state.counters["staged"] = draw ? renderer->stagedLastFrame() : 0;
    state.counters["own"] = draw ? renderer->ownLastFrame() : 0;
    director.setRenderer(nullptr);
    director.reset();
}

void BM_SceneFrame(benchmark::State& state, tg::Scene* (*make)(), double busySeconds) {
    runFrames(state, make, busySeconds, true);
}

void BM_SceneUpdate(benchmark::State& state, tg::Scene* (*make)(), double busySeconds) {
    runFrames(state, make, busySeconds, false);
}

// Scene, its createScene and the busy moment (seconds after entry): the intros, where the most
// pictures move at once.
#define TG_SCENE_BENCH(name, make, seconds)                                                                  \
    BENCHMARK_CAPTURE(BM_SceneFrame, name, make, seconds)                                                    \
        ->Iterations(kTimedFrames)                                                                           \
        ->Repetitions(3)                                                                                     \
        ->Unit(benchmark::kMillisecond);                                                                     \
    BENCHMARK_CAPTURE(BM_SceneUpdate, name, make, seconds)                                                   \
        ->Iterations(kTimedFrames)                                                                           \
        ->Repetitions(3)                                                                                     \
        ->Unit(benchmark::kMicrosecond)

TG_SCENE_BENCH(Policy, &Policy::createScene, 0.5);
TG_SCENE_BENCH(Splash, &Splash::createScene, 1.0);
TG_SCENE_BENCH(MainMenu, &MainMenu::createScene, 2.0);
TG_SCENE_BENCH(Selection, &GamePlaySceneSelection::createScene, 4.0);
TG_SCENE_BENCH(SnapShot, &GamePlaySceneSnapShot::createScene, 1.0);
TG_SCENE_BENCH(DressUp, &GamePlayScenceDressUp::createScene, 3.0);
TG_SCENE_BENCH(Spa, &GamePlaySceneSpa::createScene, 3.0);
TG_SCENE_BENCH(MakeUp, &GamePlayScenceMakeUp::createScene, 3.0);
TG_SCENE_BENCH(PhotoShoot, &GamePlayScenePhotoShot::createScene, 1.0);
TG_SCENE_BENCH(Eating, &GamePlaySceneEating::createScene, 3.0);
TG_SCENE_BENCH(Stage, &GamePlaySceneStage::createScene, 1.0);
TG_SCENE_BENCH(LevelEndOverSpa, &spaWithLevelEnd, 3.0);
TG_SCENE_BENCH(DressUpSqueezed, &squeezed<&GamePlayScenceDressUp::createScene>, 3.0);
TG_SCENE_BENCH(MakeUpSqueezed, &squeezed<&GamePlayScenceMakeUp::createScene>, 3.0);
TG_SCENE_BENCH(SpaSqueezed, &squeezed<&GamePlaySceneSpa::createScene>, 3.0);
TG_SCENE_BENCH(StageSqueezed, &squeezed<&GamePlaySceneStage::createScene>, 1.0);

} // namespace
