#pragma once
// One space of the physics engine: gravity, damping, a static ground slab, the guarded step that
// turns a frame's time into equal parts with the game's iteration count, the table of touching
// pairs, and sleep, which the adapter decides by islands of touching bodies. A step that yields
// a value that is not finite fails; the space is then built anew from the bodies' last good state.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/geom/Bounds.h"

class b2Body;
class b2Fixture;
class b2World;
class PhysicalObject;
class PhysicsContactListener;

class PhysicalWorld {
public:
    static constexpr int GRAVITY = -500;
    static constexpr double GROUND_DEPTH = 100;

    explicit PhysicalWorld(const Bounds& bounds);
    ~PhysicalWorld();
    PhysicalWorld(const PhysicalWorld&) = delete;
    PhysicalWorld& operator=(const PhysicalWorld&) = delete;

    double gravity() const { return gravity_; }
    void setGravity(double value);

    // One guarded step; false when it failed or was refused for a time that is not positive.
    bool update(double timeDelta, double iterationsPerSecond);
    PhysicalObject& addChild(PhysicalObject& object);
    void removeChild(PhysicalObject& object);
    // Pairs of bodies that already touch, as after a level load, without a report of force.
    void registerTouchingPairs();
    void dispose();
    // The engine's own step and nothing else, for measuring what the adapter adds to it.
    void stepBare(double seconds, int velocityIterations, int positionIterations);
    int awakeBodies() const;

    bool locked() const { return locked_; }
    const std::vector<PhysicalObject*>& bodies() const { return bodies_; }
    b2Fixture* groundFixture() const { return groundFixture_; }
    // Velocity and position iterations of the last part stepped.
    int lastVelocityIterations() const { return lastVelocityIterations_; }
    int lastPositionIterations() const { return lastPositionIterations_; }
    int lastParts() const { return lastParts_; }
    std::size_t pairCount() const;

    Bounds levelBounds;

private:
    void buildSpace();
    void createBody(PhysicalObject& object);
    bool stepPart(float seconds, int velocityIterations, int positionIterations);
    bool allFinite() const;
    void rebuild();
    void applyRollingFriction();
    void updateSleep();

    std::unique_ptr<b2World> space_;
    std::unique_ptr<PhysicsContactListener> contactListener_;
    b2Body* ground_ = nullptr;
    b2Fixture* groundFixture_ = nullptr;
    std::vector<PhysicalObject*> bodies_;
    // Union-find of islands, reused every step.
    std::vector<std::uint32_t> parent_;
    std::vector<std::uint8_t> islandAwake_;
    std::uint32_t nextId_ = 1;
    double gravity_ = GRAVITY;
    double lastPartSeconds_ = 0;
    int lastVelocityIterations_ = 0, lastPositionIterations_ = 0, lastParts_ = 0;
    bool locked_ = false;
    bool disposed_ = false;
};
