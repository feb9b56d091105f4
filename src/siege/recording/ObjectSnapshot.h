#pragma once
// One object's state after a good physics step: the pose it had cached and its velocities;
// a projectile's size too.

#include <optional>

class SiegeObject;

class ObjectSnapshot {
public:
    ObjectSnapshot() = default;
    explicit ObjectSnapshot(SiegeObject& object) { take(object); }

    void take(SiegeObject& object);
    void ApplyTo(SiegeObject& object) const;

    unsigned uid = 0;
    double x = 0, y = 0, r = 0, vX = 0, vY = 0, tR = 0;
    std::optional<double> size;
};
