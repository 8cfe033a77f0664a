#pragma once
// What every level's benchmark measures: building the level's scene from a purged texture cache
// (scene files stay parsed, as they do in the game: files, nodes, timelines, pictures), against
// reading every PNG file that build loads and decoding it with bare stb_image, the fastest decoder
// measured (render_bench); goal: the serial build ≤ 1.1 × decode. The build
// decodes its scene files' pictures on the worker pool; the serial build is the same with the pool
// set to run everything on the calling thread; the parallel build is measured against the same
// decoding on the pool (goal ≤ 1.1 × that too).
//
//   void BM_SpaBuildScene(benchmark::State& state) { benchBuildScene<GamePlaySceneSpa>(state); }
//   void BM_SpaBuildSceneSerial(benchmark::State& state) { benchBuildSceneSerial<GamePlaySceneSpa>(state); }
//   void BM_SpaDecodePngs(benchmark::State& state) { benchDecodePictures<GamePlaySceneSpa>(state); }
//   void BM_SpaDecodePngsOnThePool(benchmark::State& state) { benchDecodePicturesOnThePool<GamePlaySceneSpa>(state); }

#include "bench/BareDecoders.h"
#include "common/Design.h"
#include "engine/base/Ref.h"
#include "engine/base/WorkerPool.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "tests/harness/Harness.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace levelbench {

// How a benchmark builds Level's scene: its createScene(). A level that makes part of its scene on
// entry (the stage) specializes this to enter it as well.
template <class Level> struct SceneBuild {
    static tg::RefPtr<tg::Scene> make() { return tg::RefPtr<tg::Scene>(Level::createScene()); }
};

// The generated asset tree, searched the way the game searches it.
inline void useGameAssets() {
    tg::FileUtils::instance().setDefaultRoot(TG_ASSETS_DIR);
    tg::FileUtils::instance().setSearchPaths({});
    for (const char* folder : design::kSearchFolders)
        tg::FileUtils::instance().addSearchPath(folder);
}

inline void collectPictures(tg::Node* node, std::set<std::string>& out) {
    tg::Texture* texture = nullptr;
    if (auto* s = dynamic_cast<tg::Sprite*>(node)) texture = s->getTexture();
    if (auto* p = dynamic_cast<tg::ParticleSystem*>(node)) texture = p->getTexture();
    if (texture && !texture->getPath().empty()) out.insert(texture->getPath());
    for (tg::Node* child : node->getChildren())
        collectPictures(child, out);
}

// The full paths of the pictures one build of Level's scene loads.
template <class Level> std::vector<std::string> picturesOfTheScene() {
    tg::RefPtr<tg::Scene> scene = SceneBuild<Level>::make();
    std::set<std::string> names;
    collectPictures(scene.get(), names);
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        const std::string full = tg::FileUtils::instance().fullPathForFilename(name);
        paths.push_back(full.empty() ? name : full);
    }
    return paths;
}

} // namespace levelbench

template <class Level> void benchBuildScene(benchmark::State& state) {
    tg::Harness h;
    levelbench::useGameAssets();
    for (auto _ : state) {
        tg::TextureCache::instance().removeAllTextures();
        tg::RefPtr<tg::Scene> scene = levelbench::SceneBuild<Level>::make();
        benchmark::DoNotOptimize(scene.get());
        tg::AutoreleasePool::instance().drain();
    }
    state.counters["pictures"] = static_cast<double>(tg::TextureCache::instance().count());
}

template <class Level> void benchBuildSceneSerial(benchmark::State& state) {
    tg::WorkerPool::instance().setSerial(true);
    benchBuildScene<Level>(state);
    tg::WorkerPool::instance().setSerial(false);
}

namespace levelbench {

using Decoder = bool (*)(const std::vector<std::uint8_t>&, std::vector<std::uint8_t>&);

// Reads one file and decodes it, keeping the pixels.
inline bool readAndDecode(const std::string& path, Decoder decode, std::vector<std::uint8_t>& pixels) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return decode(bytes, pixels);
}

} // namespace levelbench

// Reads and decodes the pictures one build of Level's scene loads, with one bare decoder (stb_image
// unless told otherwise), one after another.
template <class Level>
void benchDecodePictures(benchmark::State& state, levelbench::Decoder decode = benchdecoders::stb) {
    tg::Harness h;
    levelbench::useGameAssets();
    const std::vector<std::string> paths = levelbench::picturesOfTheScene<Level>();
    tg::AutoreleasePool::instance().drain();
    for (auto _ : state) {
        for (const std::string& path : paths) {
            std::vector<std::uint8_t> pixels;
            if (!levelbench::readAndDecode(path, decode, pixels))
                state.SkipWithError("a picture was not decoded");
        }
    }
    state.counters["pictures"] = static_cast<double>(paths.size());
}

// The same on the worker pool's threads, as the build decodes them: what the parallel build is
// measured against.
template <class Level> void benchDecodePicturesOnThePool(benchmark::State& state) {
    tg::Harness h;
    levelbench::useGameAssets();
    const std::vector<std::string> paths = levelbench::picturesOfTheScene<Level>();
    tg::AutoreleasePool::instance().drain();
    for (auto _ : state) {
        std::vector<std::vector<std::uint8_t>> pixels(paths.size());
        std::vector<char> decoded(paths.size());
        tg::WorkerPool::instance().forEach(paths.size(), [&](std::size_t i) {
            decoded[i] = levelbench::readAndDecode(paths[i], benchdecoders::stb, pixels[i]);
        });
        if (std::count(decoded.begin(), decoded.end(), 0) > 0)
            state.SkipWithError("a picture was not decoded");
    }
    state.counters["pictures"] = static_cast<double>(paths.size());
    state.counters["threads"] = static_cast<double>(tg::WorkerPool::instance().threadCount());
}
