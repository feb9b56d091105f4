/*
 * Keeps five physics values, a durability, a damage multiplier and a collision threshold together
 * under a material name. The constructor resolves omitted physics values once, so the getters
 * return usable numbers and callers need no defaults of their own. After construction only
 * durability and the collision threshold have setters.
 */
#pragma once
// How hard an object is to break, how hard it hits, and how it behaves in the physics engine.
// One per object; projectiles take a copy of their descriptor's.

#include <cmath>
#include <limits>
#include <string>

#include "siege/physics/adapter/PhysicsMaterial.h"

class SiegeObjectMaterial {
public:
    static constexpr double DEFAULT_ELASTICITY = -1;
    static constexpr double DEFAULT_DENSITY = 1;
    static constexpr double DEFAULT_FRICTION_DYNAMIC = 7.5;
    static constexpr double DEFAULT_FRICTION_STATIC = 9;
    static constexpr double DEFAULT_FRICTION_ROLLING = 0.9;
    // The marker for a value left out. An ordinary number would not do, since even -1 is in use as
    // the elasticity default. It compares unequal to itself, so test for it with std::isnan and
    // not with ==.
    static constexpr double NONE = std::numeric_limits<double>::quiet_NaN();

    // A physics value left out (not a number) takes its default.
    explicit SiegeObjectMaterial(std::string name, double durability = 1, double elasticity = NONE,
                                 double dynamicFriction = NONE, double staticFriction = NONE,
                                 double density = NONE, double rollingFriction = NONE,
                                 double damageMultiplier = 1, double collisionThreshold = 8)
        : physics_{orDefault(elasticity, DEFAULT_ELASTICITY),
                   orDefault(dynamicFriction, DEFAULT_FRICTION_DYNAMIC),
                   orDefault(staticFriction, DEFAULT_FRICTION_STATIC), orDefault(density, DEFAULT_DENSITY),
                   orDefault(rollingFriction, DEFAULT_FRICTION_ROLLING)},
          durability_(durability),
          damageMultiplier_(damageMultiplier),
          damageCollisionThreshold_(collisionThreshold),
          name_(std::move(name)) {}

    // A full copy by value: changing the durability of the clone leaves the source as it was,
    // which projectileMaterial relies on.
    SiegeObjectMaterial clone() const { return *this; }

    const std::string& name() const { return name_; }
    double durability() const { return durability_; }
    void setDurability(double v) { durability_ = v; }
    double damageMultiplier() const { return damageMultiplier_; }
    double damageCollisionThreshold() const { return damageCollisionThreshold_; }
    void setDamageCollisionThreshold(double v) { damageCollisionThreshold_ = v; }
    const PhysicsMaterial& physicsMaterial() const { return physics_; }
    double elasticity() const { return physics_.elasticity; }
    double dynamicFriction() const { return physics_.dynamicFriction; }
    double staticFriction() const { return physics_.staticFriction; }
    double density() const { return physics_.density; }
    double rollingFriction() const { return physics_.rollingFriction; }

private:
    // Only not-a-number is replaced, so an explicit zero survives: a static friction of NONE
    // becomes 9, but 0 stays 0.
    static double orDefault(double v, double fallback) { return std::isnan(v) ? fallback : v; }

    // Filled by position in the constructor, so the order of the values there matters.
    PhysicsMaterial physics_;
    double durability_;
    double damageMultiplier_;
    double damageCollisionThreshold_;
    std::string name_;
};
