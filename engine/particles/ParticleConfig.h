#pragma once
// What one particle effect file describes (docs/particle-format.md), and its parser.
// Units: design units, seconds, degrees; colours are red, green, blue, alpha in 0..1.

#include "engine/base/Types.h"

#include <array>
#include <optional>
#include <string>

namespace tg {

struct ParticleConfig {
    static constexpr int kMaxParticlesLimit = 10000;

    int maxParticles = 0;
    float emissionRate = 0; // births per second
    float duration = -1;    // seconds of emission after a start; -1 = until stopped
    float lifespan = 1, lifespanVariance = 0;
    float speed = 0, speedVariance = 0;
    float angle = 90, angleVariance = 0; // 0 = right, 90 = up
    Vec2 gravity;                        // design units per second²
    float startSize = 16, startSizeVariance = 0;
    float endSize = -1, endSizeVariance = 0; // -1 = keep the start size
    using Rgba = std::array<float, 4>;
    Rgba startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Rgba endColor{1, 1, 1, 0}, endColorVariance{0, 0, 0, 0};
    Vec2 positionVariance;
    float rotation = 0, rotationVariance = 0; // degrees clockwise
    float spin = 0, spinVariance = 0;         // degrees per second clockwise
    bool additive = false;
    bool worldSpace = true; // false: particles live in the emitter's own coordinates
    std::string texture;    // picture name; empty = plain squares
};

struct ParticleParseResult {
    std::optional<ParticleConfig> config; // empty on a fault
    std::string fault;                    // what is wrong, when config is empty
};

// Parses the text of an effect file. Never throws; a fault leaves config empty.
ParticleParseResult parseParticleConfig(const std::string& text);

} // namespace tg
