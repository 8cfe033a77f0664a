// The eating level's scene, built from a purged texture cache, against decoding its pictures.
//
//   BM_BuildEating        GamePlaySceneEating::createScene(): the building step purges the cache
//                         and reads every picture afresh (the scene files are parsed once, as in
//                         the game, where each is read on its first use)
//   BM_DecodeEatingPngs   reading and decoding the same PNG files with the engine's decoder,
//                         keeping every picture's pixels, as the cache does
//   goal: BM_BuildEating ≤ 1.3 × BM_DecodeEatingPngs
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "levels/eating/GamePlaySceneEating.h"
#include "tests/game/GameHarness.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

using namespace tg;

namespace {

// Every picture file the nodes under node draw (full paths).
void picturesUnder(const Node* node, std::set<std::string>& files) {
    const Texture* texture = nullptr;
    if (const auto* sprite = dynamic_cast<const Sprite*>(node))
        texture = sprite->getTexture();
    else if (const auto* effect = dynamic_cast<const ParticleSystem*>(node))
        texture = effect->getTexture();
    if (texture && !texture->isPlaceholder()) files.insert(texture->getPath());
    for (const Node* child : node->getChildren())
        picturesUnder(child, files);
}

void BM_BuildEating(benchmark::State& state) {
    GameHarness h;
    for (auto _ : state) {
        RefPtr<Scene> scene(GamePlaySceneEating::createScene());
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene.reset();
        AutoreleasePool::instance().drain();
        state.ResumeTiming();
    }
    state.counters["pictures"] = static_cast<double>(TextureCache::instance().count());
    TextureCache::instance().removeAllTextures();
}
BENCHMARK(BM_BuildEating)->Unit(benchmark::kMillisecond);

void BM_DecodeEatingPngs(benchmark::State& state) {
    GameHarness h;
    std::set<std::string> files;
    {
        RefPtr<Scene> scene(GamePlaySceneEating::createScene());
        picturesUnder(scene.get(), files);
    }
    AutoreleasePool::instance().drain();
    TextureCache::instance().removeAllTextures();
    for (auto _ : state) {
        std::vector<Image> pictures;
        pictures.reserve(files.size());
        for (const std::string& file : files) {
            std::ifstream in(file, std::ios::binary | std::ios::ate);
            std::vector<std::uint8_t> bytes(static_cast<std::size_t>(in.tellg()));
            in.seekg(0);
            in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            Image picture;
            std::string error;
            if (!decodePng(bytes.data(), bytes.size(), picture, error)) state.SkipWithError(error.c_str());
            pictures.push_back(std::move(picture));
        }
        benchmark::DoNotOptimize(pictures.data());
    }
    state.counters["pictures"] = static_cast<double>(files.size());
}
BENCHMARK(BM_DecodeEatingPngs)->Unit(benchmark::kMillisecond);

} // namespace
