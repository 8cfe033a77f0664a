// The selection map built from a purged texture cache, as on the way home from every level
// (bench/LevelBench.h).
//
//   BM_MapBuildScene         GamePlaySceneSelection::createScene() after the texture cache is
//                            emptied: the map, its houses, the two girls, the home button
//   BM_MapBuildSceneSerial   the same build with every picture decoded on the main thread
#include "bench/LevelBench.h"
#include "scenes/GamePlaySceneSelection.h"

namespace {

void BM_MapBuildScene(benchmark::State& state) {
    benchBuildScene<GamePlaySceneSelection>(state);
}
BENCHMARK(BM_MapBuildScene)->Unit(benchmark::kMillisecond);

void BM_MapBuildSceneSerial(benchmark::State& state) {
    benchBuildSceneSerial<GamePlaySceneSelection>(state);
}
BENCHMARK(BM_MapBuildSceneSerial)->Unit(benchmark::kMillisecond);

} // namespace
