// libFuzzer target for scene files: the checker, the tree builder (with references to a second
// file the input may also hold, and to fixed files beside it), both timelines of the file played
// through every animation, paused at frames and drawn. How to build and run it: docs/reliability.md.
//
// The input is fuzz.csb; from a line "====" on, the rest is other.csb (else other.csb is a small
// fixed file), so references, reference loops and faults in a referenced file are all reachable.
#include "engine/base/Ref.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scenefile/SceneFileCache.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/scenefile/Timeline.h"
#include "tests/fuzz/FuzzScratch.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kSplit = "\n====\n";

const char* const kOther = R"({"format": "twirlgala-scene", "version": 1,
  "root": {"kind": "node", "name": "other", "children": [
    {"kind": "bone", "name": "Bone", "children": [{"kind": "sprite", "name": "Skin", "picture": "pic.png"}]}]},
  "timeline": {"duration": 20, "animations": [{"name": "a", "start": 0, "end": 20}],
    "tracks": [{"path": "Bone", "property": "rotation", "keys": [{"frame": 0, "value": 0}, {"frame": 20, "value": 30}]}]}})";

const char* const kEffect = R"(<?xml version="1.0"?><plist version="1.0"><dict>
  <key>formatVersion</key><integer>1</integer><key>maxParticles</key><integer>8</integer>
  <key>texture</key><string>pic.png</string></dict></plist>)";

// Counts what the tree draws, so drawing has a use the optimiser cannot drop.
class CountingRenderer : public tg::Renderer {
public:
    void beginFrame() override {}
    void drawQuad(const tg::Texture*, const tg::Quad& quad) override {
        quads_ += quad.v[0].color.a != 0 ? 1 : 0;
    }
    void endFrame() override {}
    std::size_t quads_ = 0;
};

void play(tg::Node* root, const std::string& file, CountingRenderer& renderer) {
    tg::RefPtr<tg::Timeline> timeline(tg::Timeline::create(file));
    timeline->gotoFrameAndPause(0);
    timeline->startWithTarget(root);
    const tg::TimelineData* data = nullptr;
    if (auto source = tg::SceneFileCache::instance().get(file); source.file) data = &source.file->timeline;
    if (data) {
        bool loop = false;
        for (const tg::AnimationInfo& animation : data->animations) {
            timeline->play(animation.name, loop);
            for (int i = 0; i < 6; ++i)
                timeline->step(1.0 / 7);
            loop = !loop;
        }
        timeline->gotoFrameAndPlay(0, true);
        for (int i = 0; i < 4; ++i)
            timeline->step(data->duration / 120.0 + 0.01);
        for (int frame : {data->duration, data->duration / 2, -1, data->duration + 1})
            timeline->gotoFrameAndPause(frame);
    }
    tg::Node::drawTree(renderer, root);
    timeline->stop();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    const std::uint8_t pixels[4 * 4 * 4] = {255, 128, 0, 255};
    std::string error;
    if (!tg::writePng(fuzz::scratchFolder() + "pic.png", pixels, 4, 4, 1, error)) std::abort();
    fuzz::writeScratch("fx.plist", kEffect);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    const std::size_t split = text.find(kSplit);
    fuzz::writeScratch("fuzz.csb", text.substr(0, split));
    fuzz::writeScratch("other.csb",
                       split == std::string_view::npos ? kOther : text.substr(split + kSplit.size()));
    tg::SceneFileCache::instance().clear();

    CountingRenderer renderer;
    {
        tg::RefPtr<tg::Node> root(tg::SceneLoader::load("fuzz.csb"));
        if (!root) __builtin_trap();
        play(root.get(), "fuzz.csb", renderer);
        tg::SceneLoader::find(root.get(), "Bone/Skin", "fuzz.csb");
        tg::AutoreleasePool::instance().drain();
    }
    tg::SceneLoader::releaseStandIns();
    tg::TextureCache::instance().removeAllTextures();
    return 0;
}
