#pragma once
// A fixed ring of reusable particles: nothing is made during play. Each add takes the oldest
// slot, even a particle that is still flying, so no more than maxCount are ever on screen.
// The owner advances the ring with its time step every frame and disposes it with itself.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/particles/Particle.h"

class DisplayObjectContainer;

class ParticlesManager final {
public:
    explicit ParticlesManager(unsigned maxCount = 25);
    ~ParticlesManager();
    ParticlesManager(const ParticlesManager&) = delete;
    ParticlesManager& operator=(const ParticlesManager&) = delete;

    // With a parent the particle goes on top of its children; without one the caller places it.
    Particle* add(const std::shared_ptr<Texture>& texture, float x, float y, float speed, float rotationSpeed,
                  float gravity, float lifetime, float scale = 1,
                  Particle::Type type = Particle::TYPE_SPLINTER, std::uint32_t color = 0xFFFFFF,
                  DisplayObjectContainer* parent = nullptr);
    void addMany(int count, DisplayObjectContainer* parent, const std::shared_ptr<Texture>& texture, float x,
                 float y, float speed, float rotationSpeed, float gravity, float lifetime, float scale = 1,
                 Particle::Type type = Particle::TYPE_SPLINTER, std::uint32_t color = 0xFFFFFF);
    // Steps every live particle among the slots used so far, in slot order.
    void update(double deltaTime);
    // Every live particle ends at once and leaves the display; the ring keeps them for reuse.
    void clear();
    void dispose();

    unsigned maxCount() const { return maxCount_; }
    unsigned used() const { return used_; }
    Particle& at(unsigned slot) const { return *ring_[slot]; }
    // While false, add and addMany add nothing.
    bool active = true;

private:
    unsigned maxCount_;
    unsigned used_ = 0;
    unsigned next_ = 0;
    std::vector<std::shared_ptr<Particle>> ring_;
    bool disposed_ = false;
};
