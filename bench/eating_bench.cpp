// The eating level's scene built from a purged texture cache, against decoding the same PNG files
// alone (bench/LevelBench.h).
//
//   BM_EatingBuildScene   GamePlaySceneEating::createScene() after the texture cache is emptied
//   BM_EatingDecodePngs   reading and decoding every picture that build loads; goal: build ≤ 1.3 × this
//   BM_EatingBuildSceneSerial the same build with every picture decoded on the main thread
//   BM_EatingDecodePngsOnThePool the same decoding on the worker pool's threads, as the build
//                          decodes them; goal: the build ≤ 1.1 × this
#include "bench/LevelBench.h"
#include "levels/eating/GamePlaySceneEating.h"

namespace {

void BM_EatingBuildScene(benchmark::State& state) {
    benchBuildScene<GamePlaySceneEating>(state);
}
BENCHMARK(BM_EatingBuildScene)->Unit(benchmark::kMillisecond);

void BM_EatingBuildSceneSerial(benchmark::State& state) {
    benchBuildSceneSerial<GamePlaySceneEating>(state);
}
BENCHMARK(BM_EatingBuildSceneSerial)->Unit(benchmark::kMillisecond);

void BM_EatingDecodePngs(benchmark::State& state) {
    benchDecodePictures<GamePlaySceneEating>(state);
}
BENCHMARK(BM_EatingDecodePngs)->Unit(benchmark::kMillisecond);

void BM_EatingDecodePngsOnThePool(benchmark::State& state) {
    benchDecodePicturesOnThePool<GamePlaySceneEating>(state);
}
BENCHMARK(BM_EatingDecodePngsOnThePool)->Unit(benchmark::kMillisecond);

} // namespace
