#pragma once
// Splinters and smoke of one world object, spawned into the particle layer from the siege
// game's one ring of particles, with a throttle of its own.

#include <map>
#include <memory>
#include <string>

class ISiegeContext;
class Texture;

class ParticleEmitter final {
public:
    static constexpr double MIN_PERIOD = 0.06;

    explicit ParticleEmitter(ISiegeContext& context) : context_(&context) {}

    bool disabled() const;
    void burstParticles(float x, float y, const std::string& type = "wood", int count = 8, float scale = 2);
    void spawnParticleSplinter(float x, float y, const std::string& type, float scale, float speed = 300,
                               bool disable = true);
    void spawnParticleSmoke(float x, float y, float scale, unsigned color, float gravity = -50);
    void dispose();

private:
    bool allow(bool disable);
    std::shared_ptr<Texture> textureOf(const std::string& prefix);

    ISiegeContext* context_;
    double disabledUntil_ = 0;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};
