#pragma once
// Builds a body's collision shape from an object's outline, and holds the engine's one global
// switch that the game changes: instant sleep.

#include "siege/physics/adapter/PhysicsMaterial.h"
#include "siege/world/misc/SiegeObjectShape.h"

class b2Body;
class b2Fixture;

class PhysicsUtils {
public:
    PhysicsUtils() = delete;

    struct MassData {
        double mass;     // the game's mass, which is also the engine's
        double inertia;  // engine units, about the body's origin
        double cx, cy;   // the centroid, metres
    };

    // true: an island sleeps after SLEEP_STEPS_INSTANT idle steps, false: after SLEEP_STEPS.
    static void setInstantSleep(bool value) { instantSleep_ = value; }
    static bool instantSleep() { return instantSleep_; }

    // Integer half of a length, as the outlines are built: half of -45 is -23.
    static int half(double v) { return static_cast<int>(v) >> 1; }

    // Mass and inertia of the nominal outline, before any inset.
    static MassData nominalMass(SiegeObjectShape shape, double width, double height, double density);
    // The one fixture of a body: the outline inset (polygons) or grown (circles).
    static b2Fixture* setShapeFromSiegeObjectShape(SiegeObjectShape shape, double width, double height,
                                                   const PhysicsMaterial& material, b2Body& body,
                                                   double radiusScale = 1);
    static void resizeCircle(b2Body& body, SiegeObjectShape shape, double width, double radiusScale);
    static void applyMass(b2Body& body, double mass, double inertia, double cx, double cy);
    // The gap between two fixtures as they stand now, in world units.
    static double gap(b2Fixture& a, b2Fixture& b);

private:
    static inline bool instantSleep_ = true;
};
