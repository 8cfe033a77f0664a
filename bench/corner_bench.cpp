// The grown-ups' corner: its build, and a language switch as the corner makes it.
//
//   BM_CornerBuildScene     Corner::createScene() after the texture cache is emptied (bench/LevelBench.h)
//   BM_CornerSwitchLanguage the language searched first changed (GameLanguage::apply: the folder,
//                           the cache emptied) and the corner built again in the new words, alternating
//                           between German and Russian
#include "bench/LevelBench.h"
#include "common/SettingsKeys.h"
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "scenes/Corner.h"
#include "services/GameLanguage.h"

namespace {

void BM_CornerBuildScene(benchmark::State& state) {
    benchBuildScene<Corner>(state);
}
BENCHMARK(BM_CornerBuildScene)->Unit(benchmark::kMillisecond);

void BM_CornerSwitchLanguage(benchmark::State& state) {
    tg::Harness h;
    levelbench::useGameAssets();
    tg::setLogLevel(tg::LogLevel::Warning); // a line a switch
    bool russian = false;
    for (auto _ : state) {
        russian = !russian;
        h.settings().setString(keys::language, russian ? "ru" : "de");
        GameLanguage::apply();
        tg::RefPtr<tg::Scene> scene(Corner::createScene());
        benchmark::DoNotOptimize(scene.get());
    }
    h.settings().setString(keys::language, "");
    GameLanguage::apply();
    tg::setLogLevel(tg::LogLevel::Debug);
}
BENCHMARK(BM_CornerSwitchLanguage)->Unit(benchmark::kMillisecond);

} // namespace
