/*
 * Spawns particles in three steps: the throttle is asked first, then a texture and a size are
 * drawn at random, and finally the shared particle manager gets the particle for the world's front
 * particle layer. Splinters and smoke share one throttle, so either can hold back the other.
 * Textures are cached by name until disposal.
 */
#include "siege/graphics/ParticleEmitter.h"

#include "engine/TimeManager.h"
#include "engine/display/particles/ParticlesManager.h"
#include "global/Log.h"
#include "platform/host/Random.h"
#include "siege/graphics/GraphicalWorld.h"
#include "siege/graphics/WorldArt.h"
#include "siege/world/ISiegeContext.h"
#include "siege/world/SiegeWorld.h"

namespace {
constexpr float SPLINTER_ROTATION_SPEED = 5;
constexpr float SPLINTER_GRAVITY = 200;
constexpr float SMOKE_SPEED = 10;
constexpr float SMOKE_ROTATION_SPEED = 2;
constexpr float LIFETIME = 1;
}  // namespace

// The end of the pause still counts as disabled: a spawn at 2.00 blocks until the clock has passed
// 2.06.
bool ParticleEmitter::disabled() const { return context_ && context_->time().elapsed <= disabledUntil_; }

bool ParticleEmitter::allow(bool disable) {
    if (!context_ || disabled()) return false;
    if (disable) disabledUntil_ = context_->time().elapsed + MIN_PERIOD;
    return true;
}

std::shared_ptr<Texture> ParticleEmitter::textureOf(const std::string& prefix) {
    // Particles fly without pictures too, so that chance runs the same with and without them.
    const int k = 1 + static_cast<int>(Random::next() * 3);
    if (!context_->assets()) return nullptr;
    const std::string name = "particles/" + prefix + "_0" + std::to_string(k);
    auto it = textures_.find(name);
    // A missing texture is cached as null too, so it is looked up once, though the error is logged
    // at each use.
    if (it == textures_.end()) it = textures_.emplace(name, WorldArt::texture(*context_, name)).first;
    if (!it->second) error("particle texture not found");
    return it->second;
}

void ParticleEmitter::burstParticles(float x, float y, const std::string& type, int count, float scale) {
    // Splinters of a burst don't start the pause, or the first would block the rest. A burst begun
    // during a pause yields nothing.
    for (int i = 0; i < count; ++i) spawnParticleSplinter(x, y, type, scale, 300, false);
}

void ParticleEmitter::spawnParticleSplinter(float x, float y, const std::string& type, float scale,
                                            float speed, bool disable) {
    if (!allow(disable)) return;
    auto texture = textureOf(type);
    // Ranges from 0.25 up to 0.25 + 0.75 * scale: with scale 2 and a draw of 0.5 the size is 1.
    const float s = static_cast<float>(0.25 + Random::next() * scale * 0.75);
    SiegeWorld* world = context_->world();
    if (!world) return;
    context_->particlesManager().add(texture, x, y, speed, SPLINTER_ROTATION_SPEED, SPLINTER_GRAVITY,
                                     LIFETIME, s, Particle::TYPE_SPLINTER, 0xFFFFFF,
                                     &world->graphics().layer(GraphicalWorld::LAYER_FX_FRONT_PARTICLES));
}

void ParticleEmitter::spawnParticleSmoke(float x, float y, float scale, unsigned color, float gravity) {
    if (!allow(true)) return;
    auto texture = textureOf("Smoke");
    // Smoke is never smaller than 1; scale 0.5 and a draw of 0.4 give 1.2.
    const float s = static_cast<float>(1 + Random::next() * scale);
    SiegeWorld* world = context_->world();
    if (!world) return;
    context_->particlesManager().add(texture, x, y, SMOKE_SPEED, SMOKE_ROTATION_SPEED, gravity, LIFETIME, s,
                                     Particle::TYPE_SMOKE, color,
                                     &world->graphics().layer(GraphicalWorld::LAYER_FX_FRONT_PARTICLES));
}

void ParticleEmitter::dispose() {
    textures_.clear();
    // From here on allow() refuses every spawn, so late calls do nothing.
    context_ = nullptr;
}
