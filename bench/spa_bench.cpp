// The spa level's scene built from a purged texture cache, against decoding the same PNG files
// alone.
//
//   BM_SpaBuildScene   GamePlaySceneSpa::createScene() after the texture cache is emptied (scene
//                      files stay parsed, as they do in the game): files, nodes, timelines, pictures
//   BM_SpaDecodePngs   reading and decoding every picture that build loads; goal: build ≤ 1.3 × this
#include "app/Design.h"
#include "engine/base/Ref.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "levels/spa/GamePlaySceneSpa.h"
#include "tests/harness/Harness.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace tg;

namespace {

struct Assets {
    Assets() {
        FileUtils::instance().setDefaultRoot(TG_ASSETS_DIR);
        FileUtils::instance().setSearchPaths({});
        for (const char* folder : design::kSearchFolders)
            FileUtils::instance().addSearchPath(folder);
    }
};

void collectPictures(Node* node, std::set<std::string>& out) {
    Texture* texture = nullptr;
    if (auto* s = dynamic_cast<Sprite*>(node)) texture = s->getTexture();
    if (auto* p = dynamic_cast<ParticleSystem*>(node)) texture = p->getTexture();
    if (texture && !texture->getPath().empty()) out.insert(texture->getPath());
    for (Node* child : node->getChildren())
        collectPictures(child, out);
}

// The full paths of the pictures one build of the scene loads.
std::vector<std::string> picturesOfTheScene() {
    RefPtr<Scene> scene(GamePlaySceneSpa::createScene());
    std::set<std::string> names;
    collectPictures(scene.get(), names);
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        const std::string full = FileUtils::instance().fullPathForFilename(name);
        paths.push_back(full.empty() ? name : full);
    }
    return paths;
}

void BM_SpaBuildScene(benchmark::State& state) {
    Harness h;
    Assets assets;
    for (auto _ : state) {
        TextureCache::instance().removeAllTextures();
        RefPtr<Scene> scene(GamePlaySceneSpa::createScene());
        benchmark::DoNotOptimize(scene.get());
        AutoreleasePool::instance().drain();
    }
    state.counters["pictures"] = static_cast<double>(TextureCache::instance().count());
}
BENCHMARK(BM_SpaBuildScene)->Unit(benchmark::kMillisecond);

void BM_SpaDecodePngs(benchmark::State& state) {
    Harness h;
    Assets assets;
    const std::vector<std::string> paths = picturesOfTheScene();
    AutoreleasePool::instance().drain();
    for (auto _ : state) {
        for (const std::string& path : paths) {
            std::ifstream in(path, std::ios::binary);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                                  std::istreambuf_iterator<char>());
            Image image;
            std::string error;
            benchmark::DoNotOptimize(decodePng(bytes.data(), bytes.size(), image, error));
        }
    }
    state.counters["pictures"] = static_cast<double>(paths.size());
}
BENCHMARK(BM_SpaDecodePngs)->Unit(benchmark::kMillisecond);

} // namespace
