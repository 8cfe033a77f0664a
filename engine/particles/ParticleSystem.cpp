/*
 * Keeps the living particles packed in one vector and drives them from a scheduled update. Each
 * step drops the expired, moves the rest, then turns emission rate times time into whole births,
 * and draw later makes at most one quad per particle. The init overloads seed the random stream
 * before apply stores the settings, and without an apply that allows at least one particle nothing
 * is emitted. World-space particles are transformed once at birth and local ones at each draw, so
 * one flag steers both update and draw.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tg {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180;
// Births due within this much of a whole one count as whole: a 1/30 s float step times a rate
// must not lose a birth to rounding.
constexpr double kBirthSlack = 1e-6;
const char* const kUpdateKey = "ParticleSystem::update";

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Leaves out the translation, because velocities and half-axes are directions: an emitter placed
// at (100, 50) must not add that to a speed.
Vec2 linear(const AffineTransform& t, Vec2 v) {
    return {t.a * v.x + t.c * v.y, t.b * v.x + t.d * v.y};
}

// Clamping first keeps the cast from wrapping: 1.2 gives 255, and 0.5 gives 127.5, rounded to 128.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255));
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    return makeAutoreleased<ParticleSystem>(file);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
    return makeAutoreleased<ParticleSystem>(config);
}

ParticleSystem* ParticleSystem::create() {
    return makeAutoreleased<ParticleSystem>();
}

ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::init() {
    if (!Node::init()) return false;
    // Each effect draws from its own stream so that its spread never shifts the game's own random
    // choices; the seed comes from the engine's source, so seeding that reproduces the particles.
    random_.seed(randomInt());
    return true;
}

bool ParticleSystem::init(const std::string& file) {
    if (!init()) return false;
    file_ = file;
    const FileUtils& files = FileUtils::instance();
    const std::string path = files.fullPathForFilename(file);
    ParticleParseResult parsed;
    if (path.empty())
        parsed.fault = "no such file in the search folders";
    else
        parsed = parseParticleConfig(files.getStringFromFile(path));
    if (!parsed.config) {
        // Still a node, so the scene builds; it just never emits.
        TG_LOG_ERROR("particle effect \"%s\": %s; the effect stays empty", file.c_str(),
                     parsed.fault.c_str());
        return true;
    }
    apply(*parsed.config);
    return true;
}

bool ParticleSystem::init(const ParticleConfig& config) {
    if (!init()) return false;
    apply(config);
    return true;
}

void ParticleSystem::apply(const ParticleConfig& config) {
    config_ = config;
    // A negative count becomes 0, which leaves the effect unloaded; the casts to size_t here and
    // in update rely on this lower bound.
    config_.maxParticles = std::clamp(config_.maxParticles, 0, ParticleConfig::kMaxParticlesLimit);
    loaded_ = config_.maxParticles > 0;
    // Births are capped at maxParticles, so this one allocation is enough for the push_back in
    // emit.
    particles_.reserve(static_cast<std::size_t>(config_.maxParticles));
    active_ = loaded_;
    if (!config_.texture.empty()) setTexture(TextureCache::instance().addImage(config_.texture));
}

void ParticleSystem::setTexture(Texture* texture) {
    texture_ = RefPtr<Texture>(texture);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Here rather than in init: removing a node with cleanup drops its schedules, and the effect
    // must keep running when it is added again.
    schedule([this](float dt) { update(dt); }, kUpdateKey);
}

void ParticleSystem::start() {
    if (!loaded_) return;
    active_ = true;
    elapsed_ = 0;
    // A fraction left from an earlier run would bring the first new birth forward.
    birthCredit_ = 0;
}

void ParticleSystem::stop() {
    active_ = false;
    birthCredit_ = 0;
}

void ParticleSystem::resetSystem() {
    particles_.clear();
    start();
}

void ParticleSystem::update(float dt) {
    if (dt < 0) return;
    // Age and move in one pass, keeping the survivors in birth order (the draw order).
    const Vec2 g = config_.gravity * dt;
    // Survivors slide down over the expired: if the second of three dies, the third is copied to
    // slot 1 and the vector shrinks to two. The write index never passes the read position, so no
    // unread particle is overwritten.
    std::size_t kept = 0;
    for (Particle& p : particles_) {
        p.timeLeft -= dt;
        if (p.timeLeft <= 0) continue;
        // Velocity changes before position, so this step's gravity already affects this step's
        // move; swapping the two lines would alter every path.
        p.velocity += g;
        p.position += p.velocity * dt;
        p.r += p.dr * dt;
        p.g += p.dg * dt;
        p.b += p.db * dt;
        p.a += p.da * dt;
        p.size = std::max(0.0f, p.size + p.dsize * dt);
        p.rotation += p.spin * dt;
        particles_[kept++] = p;
    }
    particles_.resize(kept);

    if (!active_) return;
    double span = dt;
    // Cuts the last step at the end of the duration: with duration 1, 0.9 elapsed and a step of
    // 0.25, only 0.1 s emits.
    if (config_.duration >= 0) span = std::min(span, config_.duration - elapsed_);
    if (span > 0) {
        birthCredit_ += config_.emissionRate * span;
        const double due = std::floor(birthCredit_ + kBirthSlack);
        // At 20 births per second, a 0.125 s step earns 2.5: two are born and 0.5 is carried, so
        // the next step reaches 3. The max removes the tiny negative left when the slack rounded
        // up.
        birthCredit_ = std::max(0.0, birthCredit_ - due);
        // Births beyond the room are lost, not postponed, since their credit is already spent:
        // with 98 of 100 alive and 5 due, 2 are born.
        const std::size_t room = static_cast<std::size_t>(config_.maxParticles) - particles_.size();
        const std::size_t births = static_cast<std::size_t>(std::min(due, static_cast<double>(room)));
        if (births > 0) {
            // Fetched once for the whole batch, and only when something is born.
            const AffineTransform toWorld =
                config_.worldSpace ? getNodeToWorldTransform() : AffineTransform::identity();
            for (std::size_t i = 0; i < births; ++i)
                emit(toWorld);
        }
    }
    elapsed_ += dt;
    // The slack lets steps that sum to just under the duration still end it. A duration of 0 ends
    // here at the first step without a birth.
    if (config_.duration >= 0 && elapsed_ >= config_.duration - kBirthSlack) active_ = false;
}

void ParticleSystem::emit(const AffineTransform& toWorld) {
    const ParticleConfig& c = config_;
    // A zero variance draws nothing from the stream, so making one non-zero, or reordering the
    // calls below, changes the values later fields get from the same seed.
    auto spread = [this](float base, float variance) {
        return variance == 0 ? base : base + variance * static_cast<float>(random_.nextSigned());
    };
    Particle p;
    // The floor keeps the divisions by life below finite.
    const float life = std::max(0.001f, spread(c.lifespan, c.lifespanVariance));
    const Vec2 offset{spread(0, c.positionVariance.x), spread(0, c.positionVariance.y)};
    const float heading = spread(c.angle, c.angleVariance) * kDegrees;
    const float speed = spread(c.speed, c.speedVariance);
    const Vec2 velocity{std::cos(heading) * speed, std::sin(heading) * speed};
    p.position = toWorld.apply(offset);
    p.velocity = linear(toWorld, velocity);

    p.size = std::max(0.0f, spread(c.startSize, c.startSizeVariance));
    // A negative end size reuses the size just drawn, so the rate is 0 and endSizeVariance is
    // ignored. Otherwise 16 shrinking to 4 over 2 s gives -6 per second.
    const float endSize = c.endSize < 0 ? p.size : std::max(0.0f, spread(c.endSize, c.endSizeVariance));
    p.dsize = (endSize - p.size) / life;

    float start[4], end[4];
    for (int i = 0; i < 4; ++i) {
        // Both ends are clamped before the rates are taken, so the colour moves between two valid
        // values over the particle's life.
        start[i] = clamp01(spread(c.startColor[i], c.startColorVariance[i]));
        end[i] = clamp01(spread(c.endColor[i], c.endColorVariance[i]));
    }
    p.r = start[0], p.g = start[1], p.b = start[2], p.a = start[3];
    p.dr = (end[0] - start[0]) / life, p.dg = (end[1] - start[1]) / life;
    p.db = (end[2] - start[2]) / life, p.da = (end[3] - start[3]) / life;

    p.rotation = spread(c.rotation, c.rotationVariance);
    p.spin = spread(c.spin, c.spinVariance);
    p.timeLeft = life;
    particles_.push_back(p);
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity,
                          Color3B color) {
    if (particles_.empty()) return;
    const float tint[4] = {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, opacity / 255.0f};
    // With all four at zero no particle can have a rotation, so the sine and cosine are skipped.
    const bool turns = config_.rotation != 0 || config_.rotationVariance != 0 || config_.spin != 0 ||
                       config_.spinVariance != 0;
    Quad quad;
    // Texture rows run top to bottom, so the lower corners take v = 1.
    quad.v[0].uv = {0, 1};
    quad.v[1].uv = {1, 1};
    quad.v[2].uv = {0, 0};
    quad.v[3].uv = {1, 0};
    if (config_.additive) renderer.setBlendMode(BlendMode::Additive);
    for (const Particle& p : particles_) {
        const float h = p.size / 2;
        if (h <= 0) continue;
        const Color4B rgba{toByte(p.r * tint[0]), toByte(p.g * tint[1]), toByte(p.b * tint[2]),
                           toByte(p.a * tint[3])};
        if (rgba.a == 0) continue;
        // Half-axes of the square, turned clockwise by the particle's rotation, then by the
        // emitter's own turn and scale.
        Vec2 ex{h, 0}, ey{0, h};
        if (turns && p.rotation != 0) {
            const float s = std::sin(p.rotation * kDegrees), co = std::cos(p.rotation * kDegrees);
            // For h = 8 and 90 degrees, ex becomes (0, -8) and ey (8, 0): a clockwise quarter
            // turn.
            ex = {h * co, -h * s};
            ey = {h * s, h * co};
        }
        // This applies to world-space particles too: their centres stay where they are, but their
        // size and turn follow the emitter's current transform.
        ex = linear(world, ex);
        ey = linear(world, ey);
        const Vec2 centre = config_.worldSpace ? p.position : world.apply(p.position);
        // Corner order is lower left, lower right, upper left, upper right, and must match the uv
        // set above.
        quad.v[0].position = centre - ex - ey;
        quad.v[1].position = centre + ex - ey;
        quad.v[2].position = centre - ex + ey;
        quad.v[3].position = centre + ex + ey;
        for (QuadVertex& v : quad.v)
            v.color = rgba;
        renderer.drawQuad(texture_.get(), quad);
    }
    // Restores the mode so that later drawing is not additive.
    if (config_.additive) renderer.setBlendMode(BlendMode::Normal);
}

} // namespace tg
