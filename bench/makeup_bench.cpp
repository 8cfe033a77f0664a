// The make-up level's scene built from a purged texture cache, against decoding the same PNG files
// alone (bench/LevelBench.h).
//
//   BM_MakeUpBuildScene   GamePlayScenceMakeUp::createScene() after the texture cache is emptied:
//                         the salon, the close-up girl, sixty grid pictures, the fixed controls
//   BM_MakeUpDecodePngs   reading and decoding every picture that build loads; goal: build ≤ 1.3 × this
//   BM_MakeUpBuildSceneSerial the same build with every picture decoded on the main thread
//   BM_MakeUpDecodePngsOnThePool the same decoding on the worker pool's threads, as the build
//                          decodes them; goal: the build ≤ 1.1 × this
#include "bench/LevelBench.h"
#include "levels/makeup/GamePlayScenceMakeUp.h"

namespace {

void BM_MakeUpBuildScene(benchmark::State& state) {
    benchBuildScene<GamePlayScenceMakeUp>(state);
}
BENCHMARK(BM_MakeUpBuildScene)->Unit(benchmark::kMillisecond);

void BM_MakeUpBuildSceneSerial(benchmark::State& state) {
    benchBuildSceneSerial<GamePlayScenceMakeUp>(state);
}
BENCHMARK(BM_MakeUpBuildSceneSerial)->Unit(benchmark::kMillisecond);

void BM_MakeUpDecodePngs(benchmark::State& state) {
    benchDecodePictures<GamePlayScenceMakeUp>(state);
}
BENCHMARK(BM_MakeUpDecodePngs)->Unit(benchmark::kMillisecond);

void BM_MakeUpDecodePngsOnThePool(benchmark::State& state) {
    benchDecodePicturesOnThePool<GamePlayScenceMakeUp>(state);
}
BENCHMARK(BM_MakeUpDecodePngsOnThePool)->Unit(benchmark::kMillisecond);

} // namespace
