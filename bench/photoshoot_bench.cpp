// The photo-shoot level's scene built from a purged texture cache, against decoding the same PNG
// files alone (bench/LevelBench.h).
//
//   BM_PhotoShootBuildScene  GamePlayScenePhotoShot::createScene() after the texture cache is
//                            emptied: the studio, the model, the tutorial girls, the five panels,
//                            eighteen grid pictures, the fixed controls
//   BM_PhotoShootDecodePngs  reading and decoding every picture that build loads; goal: build ≤ 1.3 × this
//   BM_PhotoShootBuildSceneSerial the same build with every picture decoded on the main thread
//   BM_PhotoShootDecodePngsOnThePool the same decoding on the worker pool's threads, as the build
//                          decodes them; goal: the build ≤ 1.1 × this
#include "bench/LevelBench.h"
#include "levels/photoshoot/GamePlayScenePhotoShot.h"

namespace {

void BM_PhotoShootBuildScene(benchmark::State& state) {
    benchBuildScene<GamePlayScenePhotoShot>(state);
}
BENCHMARK(BM_PhotoShootBuildScene)->Unit(benchmark::kMillisecond);

void BM_PhotoShootBuildSceneSerial(benchmark::State& state) {
    benchBuildSceneSerial<GamePlayScenePhotoShot>(state);
}
BENCHMARK(BM_PhotoShootBuildSceneSerial)->Unit(benchmark::kMillisecond);

void BM_PhotoShootDecodePngs(benchmark::State& state) {
    benchDecodePictures<GamePlayScenePhotoShot>(state);
}
BENCHMARK(BM_PhotoShootDecodePngs)->Unit(benchmark::kMillisecond);

void BM_PhotoShootDecodePngsOnThePool(benchmark::State& state) {
    benchDecodePicturesOnThePool<GamePlayScenePhotoShot>(state);
}
BENCHMARK(BM_PhotoShootDecodePngsOnThePool)->Unit(benchmark::kMillisecond);

} // namespace
