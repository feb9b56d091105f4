#pragma once
// The events of the siege world: a body's collision begins or ends, the game switches between
// shooting and building. A collision carries the two scaled contact impulses and the other body.

#include <string_view>

#include "platform/core/Event.h"

class PhysicalObject;

// What a body tells its object about an interaction with another body.
struct CollisionData {
    // This body's total contact impulse, scaled.
    double force = 0;
    // The other body's, scaled.
    double force2 = 0;
    // The other body's adapter; none for the ground.
    PhysicalObject* collider = nullptr;
    // The other body is static, that is the ground.
    bool staticCollider = false;
};

class SiegeEvent : public Event {
public:
    static constexpr std::string_view COLLISION = "$collision";
    static constexpr std::string_view COLLISION_END = "$collisionEnd";
    static constexpr std::string_view MODE_CHANGE = "$modeChange";

    explicit SiegeEvent(std::string_view type, CollisionData params = {}) : Event(type), data(params) {}

    CollisionData data;
};
