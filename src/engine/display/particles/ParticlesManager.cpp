/*
 * Makes all its particles up front and hands them out in turn. add restarts the particle at next_
 * and moves next_ on, while update and clear walk just the slots used so far and skip particles
 * that are not alive. Once disposed, the ring gives out no more particles.
 */
#include "engine/display/particles/ParticlesManager.h"

#include "platform/display/DisplayObjectContainer.h"

ParticlesManager::ParticlesManager(unsigned maxCount) : maxCount_(maxCount) {
    ring_.reserve(maxCount);
    for (unsigned i = 0; i < maxCount; ++i) ring_.push_back(std::make_shared<Particle>());
}

ParticlesManager::~ParticlesManager() { dispose(); }

Particle* ParticlesManager::add(const std::shared_ptr<Texture>& texture, float x, float y, float speed,
                                float rotationSpeed, float gravity, float lifetime, float scale,
                                Particle::Type type, std::uint32_t color, DisplayObjectContainer* parent) {
    // An empty ring must stop here: it has no slot to read, and the modulo below would divide by
    // zero.
    if (!active || maxCount_ == 0 || disposed_) return nullptr;
    const std::shared_ptr<Particle>& p = ring_[next_];
    p->init(texture, x, y, speed, rotationSpeed, gravity, lifetime, scale, type, color);
    // With a maxCount of 3, four adds take slots 0, 1, 2 and 0 again, and used_ stays at 3.
    next_ = (next_ + 1) % maxCount_;
    if (used_ < maxCount_) ++used_;
    if (parent) parent->addChild(p);
    return p.get();
}

void ParticlesManager::addMany(int count, DisplayObjectContainer* parent,
                               const std::shared_ptr<Texture>& texture, float x, float y, float speed,
                               float rotationSpeed, float gravity, float lifetime, float scale,
                               Particle::Type type, std::uint32_t color) {
    // A count of zero or less adds nothing. A count of 30 in a ring of 25 restarts the first five
    // particles of the same burst.
    for (int i = 0; i < count; ++i)
        add(texture, x, y, speed, rotationSpeed, gravity, lifetime, scale, type, color, parent);
}

void ParticlesManager::update(double deltaTime) {
    for (unsigned i = 0; i < used_; ++i) {
        if (ring_[i]->alive()) ring_[i]->onEnterFrame(deltaTime);
    }
}

void ParticlesManager::clear() {
    for (unsigned i = 0; i < used_; ++i) {
        if (ring_[i]->alive()) ring_[i]->die();
    }
}

void ParticlesManager::dispose() {
    // The destructor calls this again after an owner's own call, and the particles must be
    // released once.
    if (disposed_) return;
    disposed_ = true;
    for (auto& p : ring_) p->release();
}
