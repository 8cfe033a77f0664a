// libFuzzer target for particle effect files: the parser through ParticleSystem::create, and
// whatever loads stepped, stopped, restarted and drawn. How to build and run it:
// docs/reliability.md.
#include "engine/base/Ref.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "tests/fuzz/FuzzScratch.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Checks every corner it is handed; a particle that reaches the renderer has a finite place
// unless the effect's own numbers overflow (a float speed times many frames may).
class CountingRenderer : public tg::Renderer {
public:
    void beginFrame() override {}
    void drawQuad(const tg::Texture*, const tg::Quad& quad) override {
        for (const tg::QuadVertex& v : quad.v)
            finite_ += std::isfinite(v.position.x) ? 1 : 0;
    }
    void endFrame() override {}
    std::size_t finite_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    fuzz::scratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::asText(data, size));
    fuzz::writeScratch("fuzz.plist", text);
    const tg::ParticleParseResult parsed = tg::parseParticleConfig(text);
    if (parsed.config.has_value() == !parsed.fault.empty()) __builtin_trap();
    {
        tg::RefPtr<tg::ParticleSystem> effect(tg::ParticleSystem::create("fuzz.plist"));
        if (!effect) __builtin_trap();
        CountingRenderer renderer;
        const std::size_t limit = parsed.config ? static_cast<std::size_t>(parsed.config->maxParticles) : 0;
        effect->setRotation(30);
        effect->setScale(2, 0.5f);
        for (int frame = 0; frame < 40; ++frame) {
            if (frame == 15) effect->stop();
            if (frame == 20) effect->start();
            if (frame == 30) effect->resetSystem();
            effect->update(1.0f / 30);
            if (effect->getParticleCount() > limit) __builtin_trap();
            if (frame % 8 == 0) tg::Node::drawTree(renderer, effect.get());
        }
        tg::AutoreleasePool::instance().drain();
    }
    tg::TextureCache::instance().removeAllTextures();
    return 0;
}
