#pragma once
// One dynamic body of the physics engine for one game object: its pose, velocities, mass and
// impulses in world units, and the two collision events it sends to its object. It keeps its
// state while it is in no space, so an object can be placed before it joins the world, and so
// the world can build the engine's space anew after a failed step.

#include <cstdint>

#include "siege/events/SiegeEventDispatcher.h"
#include "siege/physics/adapter/PhysicsMaterial.h"
#include "siege/world/misc/SiegeObjectShape.h"

class b2Body;
class PhysicalWorld;
class SiegeObject;

class PhysicalObject : public SiegeEventDispatcher {
public:
    PhysicalObject(const PhysicsMaterial& material, double width, double height, SiegeObjectShape shape);
    ~PhysicalObject() override;

    // A body that no space simulates counts as asleep.
    bool asleep() const;
    double x() const;
    double y() const;
    double rotation() const;
    void setX(double v);
    void setY(double v);
    void setRotation(double v);
    // Scales a circle's radius by the factor; its mass stays, its inertia follows the radius.
    void setScale(double factor);
    double mass() const { return mass_; }
    void setMass(double value);
    double velocityX() const;
    double velocityY() const;
    void setVelocity(double vx, double vy);
    // The angular velocity, radians per second.
    double torque() const;
    void setTorque(double w);
    const PhysicsMaterial& material() const { return material_; }
    bool anyNaNs() const;
    // A linear impulse of length power in the direction angle, then an angular impulse.
    void addForce(double angle, double power, double torque = 0);
    void wake();
    // Unique within its space, in the order the bodies joined; 0 while in none.
    std::uint32_t id() const { return id_; }

    void onCollision(const CollisionData& params) { dispatchSiegeEvent(SiegeEvent::COLLISION, params); }
    void onCollisionEnd(const CollisionData& params) {
        dispatchSiegeEvent(SiegeEvent::COLLISION_END, params);
    }
    // Drops the collision listeners and the game object; the body stays where it is.
    void destroy();

    SiegeObject* gameObject = nullptr;

private:
    friend class PhysicalWorld;
    friend class PhysicsContactListener;

    struct State {
        double x = 0, y = 0, angle = 0, vx = 0, vy = 0, w = 0;
    };
    State state() const;
    void setState(const State& s);
    // The engine's moment of inertia for the current mass and outline.
    double engineInertia() const;

    PhysicsMaterial material_;
    SiegeObjectShape shape_;
    double width_, height_;
    double radiusScale_ = 1;
    double mass_ = 0;
    // Inertia per unit of mass, engine units.
    double inertiaPerMass_ = 0;
    double centroidX_ = 0, centroidY_ = 0;
    State pending_;
    b2Body* body_ = nullptr;
    PhysicalWorld* world_ = nullptr;
    std::uint32_t id_ = 0;
    std::uint32_t index_ = 0;
    // Sleep bookkeeping of the adapter.
    int idleSteps_ = 0;
    double lastX_ = 0, lastY_ = 0, lastAngle_ = 0;
    // Accumulators of one step: total impulse and normal impulse times rolling friction.
    double impulseX_ = 0, impulseY_ = 0, rollBudget_ = 0;
    std::uint32_t island_ = 0;
    bool touchesGround_ = false;
};
