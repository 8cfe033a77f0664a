#pragma once
// A particle effect: a node that emits, moves and draws a bounded number of particles on the CPU,
// as described by an effect file (docs/particle-format.md). It advances by the director's frame
// step while it is in a running scene (or by explicit update() calls), never by the clock.

#include "engine/base/Random.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace tg {

class Texture;

class ParticleSystem : public Node {
public:
    // The effect of a ".plist" file found through the search folders; auto-released. A missing or
    // malformed file logs the file and the fault and gives an effect that never emits (not nullptr).
    static ParticleSystem* create(const std::string& file);
    // An effect from an already parsed description; auto-released.
    static ParticleSystem* createWithConfig(const ParticleConfig& config);
    // An effect with no file that never emits (a stand-in for a missing one); auto-released.
    static ParticleSystem* create();

    bool init() override;
    bool init(const std::string& file);
    bool init(const ParticleConfig& config);

    // Births begin (again) at the next step and the duration starts over; living particles stay.
    void start();
    // No more births; living particles run out their life.
    void stop();
    // Removes every living particle and starts emitting afresh.
    void resetSystem();
    // Whether it is emitting (false after stop(), after a finite duration, and for a failed file).
    bool isActive() const { return active_; }
    // Living particles, at most getMaxParticles().
    std::size_t getParticleCount() const { return particles_.size(); }
    int getMaxParticles() const { return config_.maxParticles; }
    // False when the file could not be used.
    bool isLoaded() const { return loaded_; }
    const ParticleConfig& getConfig() const { return config_; }
    const std::string& getFile() const { return file_; }
    // The picture on every particle (retained); nullptr draws plain squares in their colours.
    // A file's "texture" is loaded through the texture cache (a missing one gives its placeholder).
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }

    // One step of `dt` seconds: ages and moves living particles, then gives births.
    void update(float dt);

    // World-space effects: positions in the scene's (design) coordinates; local: in the node's.
    struct Particle {
        Vec2 position, velocity;
        float r, g, b, a;
        float dr, dg, db, da; // per second
        float size, dsize;    // per second
        float rotation, spin; // degrees, degrees per second
        float timeLeft;       // seconds
    };
    const std::vector<Particle>& getParticles() const { return particles_; }

    void onEnter() override;
    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity, Color3B color) override;

protected:
    ParticleSystem() = default;
    ~ParticleSystem() override;
    template <class T, class... Args> friend T* makeAutoreleased(Args&&...);

private:
    void apply(const ParticleConfig& config);
    void emit(const AffineTransform& toWorld);

    ParticleConfig config_;
    std::string file_;
    bool loaded_ = false;
    bool active_ = false;
    double elapsed_ = 0;     // seconds of emission since the last start
    double birthCredit_ = 0; // fractional births carried to the next step
    std::vector<Particle> particles_;
    RandomStream random_;
    RefPtr<Texture> texture_;
};

} // namespace tg
