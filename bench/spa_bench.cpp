// The spa level's scene built from a purged texture cache, against decoding the same PNG files
// alone (bench/LevelBench.h).
//
//   BM_SpaBuildScene   GamePlaySceneSpa::createScene() after the texture cache is emptied
//   BM_SpaDecodePngs   reading and decoding every picture that build loads; goal: build ≤ 1.3 × this
//   BM_SpaBuildSceneSerial the same build with every picture decoded on the main thread
//   BM_SpaDecodePngsOnThePool the same decoding on the worker pool's threads, as the build
//                          decodes them; goal: the build ≤ 1.1 × this
#include "bench/LevelBench.h"
#include "levels/spa/GamePlaySceneSpa.h"

namespace {

void BM_SpaBuildScene(benchmark::State& state) {
    benchBuildScene<GamePlaySceneSpa>(state);
}
BENCHMARK(BM_SpaBuildScene)->Unit(benchmark::kMillisecond);

void BM_SpaBuildSceneSerial(benchmark::State& state) {
    benchBuildSceneSerial<GamePlaySceneSpa>(state);
}
BENCHMARK(BM_SpaBuildSceneSerial)->Unit(benchmark::kMillisecond);

void BM_SpaDecodePngs(benchmark::State& state) {
    benchDecodePictures<GamePlaySceneSpa>(state);
}
BENCHMARK(BM_SpaDecodePngs)->Unit(benchmark::kMillisecond);

void BM_SpaDecodePngsOnThePool(benchmark::State& state) {
    benchDecodePicturesOnThePool<GamePlaySceneSpa>(state);
}
BENCHMARK(BM_SpaDecodePngsOnThePool)->Unit(benchmark::kMillisecond);

} // namespace
