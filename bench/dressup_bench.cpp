// The dress-up level's scene built from a purged texture cache, against decoding the same PNG files
// alone (bench/LevelBench.h).
//
//   BM_DressUpBuildScene   GamePlayScenceDressUp::createScene() after the texture cache is emptied:
//                          the room, both girls, the dress grid, 48 accessory pictures, the controls
//   BM_DressUpDecodePngs   reading every picture that build loads and decoding it with bare
//                          stb_image; goal: the serial build ≤ 1.1 × this
//   BM_DressUpBuildSceneSerial the same build with every picture decoded on the main thread
//   BM_DressUpDecodePngsOnThePool the same decoding on the worker pool's threads, as the build
//                          decodes them; goal: the build ≤ 1.1 × this
//   BM_DressUpDecodePngsLibpng, ...Spng  the same files through the other decoders, bare: how the
//                          game's decoder was chosen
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

void BM_DressUpDecodePngsOnThePool(benchmark::State& state) {
    benchDecodePicturesOnThePool<GamePlayScenceDressUp>(state);
}
BENCHMARK(BM_DressUpDecodePngsOnThePool)->Unit(benchmark::kMillisecond);

void BM_DressUpDecodePngsLibpng(benchmark::State& state) {
    benchDecodePictures<GamePlayScenceDressUp>(state, benchdecoders::libpng);
}
BENCHMARK(BM_DressUpDecodePngsLibpng)->Unit(benchmark::kMillisecond);

void BM_DressUpDecodePngsSpng(benchmark::State& state) {
    if (!benchdecoders::haveSpng()) return state.SkipWithError("built without libspng");
    benchDecodePictures<GamePlayScenceDressUp>(state, benchdecoders::spng);
}
BENCHMARK(BM_DressUpDecodePngsSpng)->Unit(benchmark::kMillisecond);

} // namespace
