// Particle effects: one frame's step of five busy effects, each held at its maximum count.
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace tg;

namespace {

constexpr float kStep = 1.0f / 30;

// Births outpace deaths two to one, so every effect stays full and keeps replacing the dead.
ParticleConfig busyEffect(int maxParticles, bool local) {
    ParticleConfig c;
    c.maxParticles = maxParticles;
    c.lifespan = 1.5f;
    c.lifespanVariance = 0.5f;
    c.emissionRate = 2 * static_cast<float>(maxParticles) / c.lifespan;
    c.speed = 120;
    c.speedVariance = 60;
    c.angleVariance = 180;
    c.gravity = {0, -150};
    c.startSize = 20;
    c.startSizeVariance = 6;
    c.endSize = 4;
    c.startColorVariance = {0.3f, 0.3f, 0.3f, 0};
    c.positionVariance = {40, 40};
    c.spin = 90;
    c.spinVariance = 45;
    c.worldSpace = !local;
    return c;
}

struct Effects {
    std::vector<RefPtr<ParticleSystem>> all;
    explicit Effects(int maxParticles) {
        for (int i = 0; i < 5; ++i) {
            ParticleSystem* p = ParticleSystem::createWithConfig(busyEffect(maxParticles, i % 2 == 1));
            p->setPosition(100.0f + 150 * i, 320);
            all.emplace_back(p);
            for (int f = 0; f < 90 && p->getParticleCount() < static_cast<std::size_t>(maxParticles); ++f)
                p->update(kStep);
        }
        AutoreleasePool::instance().drain();
    }
    std::size_t count() const {
        std::size_t n = 0;
        for (const auto& p : all)
            n += p->getParticleCount();
        return n;
    }
};

struct NullRenderer : Renderer {
    std::size_t quads = 0;
    void beginFrame() override {}
    void drawQuad(const Texture*, const Quad&) override { ++quads; }
    void endFrame() override {}
};

} // namespace

// One frame's update (age, move, replace the dead) of five full effects of range(0) particles each.
static void BM_UpdateFiveFullEffects(benchmark::State& state) {
    Effects effects(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const auto& p : effects.all)
            p->update(kStep);
    state.counters["particles"] = static_cast<double>(effects.count());
    state.SetItemsProcessed(state.iterations() * static_cast<long>(effects.count()));
}
BENCHMARK(BM_UpdateFiveFullEffects)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same frame with the quads built for a renderer that only counts them.
static void BM_UpdateAndDrawFiveFullEffects(benchmark::State& state) {
    Effects effects(static_cast<int>(state.range(0)));
    NullRenderer renderer;
    for (auto _ : state) {
        for (const auto& p : effects.all) {
            p->update(kStep);
            p->draw(renderer, p->getNodeToWorldTransform(), 255, Color3B::WHITE);
        }
    }
    benchmark::DoNotOptimize(renderer.quads);
    state.counters["particles"] = static_cast<double>(effects.count());
    state.SetItemsProcessed(state.iterations() * static_cast<long>(effects.count()));
}
BENCHMARK(BM_UpdateAndDrawFiveFullEffects)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
