// The stage level's scene built from a purged texture cache, against decoding the same PNG files
// alone (bench/LevelBench.h). The stage makes its fixed controls on entry, so its build is the
// scene's creation and its entry.
//
//   BM_StageBuildScene   GamePlaySceneStage::createScene() and its entry after the texture cache is
//                        emptied: the theatre, the panels, both dancers, the tutorial's girls, the
//                        fifteen grid pictures, the fixed controls and the effects
//   BM_StageDecodePngs   reading and decoding every picture that build loads; goal: build ≤ 1.3 × this
//   BM_StageBuildSceneSerial the same build with every picture decoded on the main thread
//   BM_StageDecodePngsOnThePool the same decoding on the worker pool's threads, as the build
//                          decodes them; goal: the build ≤ 1.1 × this
#include "bench/LevelBench.h"
#include "levels/stage/GamePlaySceneStage.h"

template <> struct levelbench::SceneBuild<GamePlaySceneStage> {
    static tg::RefPtr<tg::Scene> make() {
        tg::RefPtr<tg::Scene> scene(GamePlaySceneStage::createScene());
        scene->onEnter();
        scene->onExit();
        return scene;
    }
};

namespace {

void BM_StageBuildScene(benchmark::State& state) {
    benchBuildScene<GamePlaySceneStage>(state);
}
BENCHMARK(BM_StageBuildScene)->Unit(benchmark::kMillisecond);

void BM_StageBuildSceneSerial(benchmark::State& state) {
    benchBuildSceneSerial<GamePlaySceneStage>(state);
}
BENCHMARK(BM_StageBuildSceneSerial)->Unit(benchmark::kMillisecond);

void BM_StageDecodePngs(benchmark::State& state) {
    benchDecodePictures<GamePlaySceneStage>(state);
}
BENCHMARK(BM_StageDecodePngs)->Unit(benchmark::kMillisecond);

void BM_StageDecodePngsOnThePool(benchmark::State& state) {
    benchDecodePicturesOnThePool<GamePlaySceneStage>(state);
}
BENCHMARK(BM_StageDecodePngsOnThePool)->Unit(benchmark::kMillisecond);

} // namespace
