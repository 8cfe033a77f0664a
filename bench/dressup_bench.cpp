// The dress-up level's scene built from a purged texture cache, against decoding the same PNG files
// alone (bench/LevelBench.h).
//
//   BM_DressUpBuildScene   GamePlayScenceDressUp::createScene() after the texture cache is emptied:
//                          the room, both girls, the dress grid, 48 accessory pictures, the controls
//   BM_DressUpDecodePngs   reading and decoding every picture that build loads; goal: build ≤ 1.3 × this
//   BM_DressUpBuildSceneSerial the same build with every picture decoded on the main thread
#include "bench/LevelBench.h"
#include "levels/dressup/GamePlayScenceDressUp.h"

namespace {

void BM_DressUpBuildScene(benchmark::State& state) {
    benchBuildScene<GamePlayScenceDressUp>(state);
}
BENCHMARK(BM_DressUpBuildScene)->Unit(benchmark::kMillisecond);

void BM_DressUpBuildSceneSerial(benchmark::State& state) {
    benchBuildSceneSerial<GamePlayScenceDressUp>(state);
}
BENCHMARK(BM_DressUpBuildSceneSerial)->Unit(benchmark::kMillisecond);

void BM_DressUpDecodePngs(benchmark::State& state) {
    benchDecodePictures<GamePlayScenceDressUp>(state);
}
BENCHMARK(BM_DressUpDecodePngs)->Unit(benchmark::kMillisecond);

} // namespace
