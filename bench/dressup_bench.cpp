// Building the dress-up level against decoding its pictures alone.
//
//   BM_BuildDressUp       GamePlayScenceDressUp::createScene() from a purged texture cache (the
//                         building step purges it itself), the scene files already parsed
//   BM_BuildDressUpCold   the same with the scene-file cache cleared as well (for information)
//   BM_DecodeDressUpPngs  reading and decoding the PNG files the built level shows, with the
//                         engine's decoder, keeping the pixels as the cache does
//   goal: BM_BuildDressUp ≤ 1.3 × BM_DecodeDressUpPngs
#include "engine/base/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/SceneFileCache.h"
#include "levels/dressup/GamePlayScenceDressUp.h"
#include "tests/game/GameHarness.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace tg;

namespace {

void collectPictures(const Node* node, std::set<std::string>& out) {
    const Texture* texture = nullptr;
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) texture = sprite->getTexture();
    if (const auto* effect = dynamic_cast<const ParticleSystem*>(node)) texture = effect->getTexture();
    if (texture && !texture->getPath().empty()) out.insert(texture->getPath());
    for (const Node* child : node->getChildren())
        collectPictures(child, out);
}

// The full paths of the pictures a freshly built level shows.
std::vector<std::string> levelPictures() {
    GameHarness h;
    RefPtr<Scene> scene = GamePlayScenceDressUp::createScene();
    std::set<std::string> files;
    collectPictures(scene.get(), files);
    AutoreleasePool::instance().drain();
    return {files.begin(), files.end()};
}

void build(benchmark::State& state, bool coldSceneFiles) {
    GameHarness h;
    for (auto _ : state) {
        TextureCache::instance().removeAllTextures();
        if (coldSceneFiles) SceneFileCache::instance().clear();
        RefPtr<Scene> scene = GamePlayScenceDressUp::createScene();
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene.reset();
        AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
    state.counters["pictures"] = static_cast<double>(TextureCache::instance().count());
    TextureCache::instance().removeAllTextures();
}

void BM_BuildDressUp(benchmark::State& state) {
    build(state, false);
}
BENCHMARK(BM_BuildDressUp)->Unit(benchmark::kMillisecond);

void BM_BuildDressUpCold(benchmark::State& state) {
    build(state, true);
}
BENCHMARK(BM_BuildDressUpCold)->Unit(benchmark::kMillisecond);

void BM_DecodeDressUpPngs(benchmark::State& state) {
    const std::vector<std::string> files = levelPictures();
    for (auto _ : state) {
        std::vector<Image> kept;
        kept.reserve(files.size());
        for (const std::string& file : files) {
            std::ifstream in(file, std::ios::binary);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                                  std::istreambuf_iterator<char>());
            Image image;
            std::string error;
            if (!decodePng(bytes.data(), bytes.size(), image, error)) state.SkipWithError(error.c_str());
            kept.push_back(std::move(image));
        }
        benchmark::DoNotOptimize(kept.data());
    }
    state.counters["pictures"] = static_cast<double>(files.size());
}
BENCHMARK(BM_DecodeDressUpPngs)->Unit(benchmark::kMillisecond);

} // namespace
