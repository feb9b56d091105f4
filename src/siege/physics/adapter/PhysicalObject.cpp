/*
 * Callers work in world units, and lengths are divided or multiplied by PER_METRE wherever they
 * pass to or from Box2D. Until a body exists pending_ is the object's state; from then on the body
 * is, and setters write to both. Mass, inertia and scale are kept here and applied to the body
 * again when they change.
 */
#include "siege/physics/adapter/PhysicalObject.h"

#include <box2d/box2d.h>

#include <cmath>

#include "global/Const.h"
#include "siege/physics/adapter/PhysicalWorld.h"
#include "siege/physics/adapter/PhysicsUnits.h"
#include "siege/physics/adapter/PhysicsUtils.h"

using PhysicsUnits::PER_METRE;

PhysicalObject::PhysicalObject(const PhysicsMaterial& material, double width, double height,
                               SiegeObjectShape shape)
    : material_(material), shape_(shape), width_(width), height_(height) {
    const auto nominal = PhysicsUtils::nominalMass(shape, width, height, material.density);
    mass_ = nominal.mass;
    // Inertia is kept per unit of mass so that setMass can change the mass and have the inertia
    // follow. A massless shape gets 0 instead of a division by zero.
    inertiaPerMass_ = nominal.mass > 0 ? nominal.inertia / nominal.mass : 0;
    centroidX_ = nominal.cx;
    centroidY_ = nominal.cy;
}

PhysicalObject::~PhysicalObject() {
    // The world is told to remove the object before its memory goes.
    if (world_) world_->removeChild(*this);
}

bool PhysicalObject::asleep() const { return !body_ || !body_->IsAwake(); }

PhysicalObject::State PhysicalObject::state() const {
    if (!body_) return pending_;
    const b2Vec2 p = body_->GetPosition();
    const b2Vec2 v = body_->GetLinearVelocity();
    return {p.x * PER_METRE, p.y * PER_METRE, body_->GetAngle(),
            v.x * PER_METRE, v.y * PER_METRE, body_->GetAngularVelocity()};
}

void PhysicalObject::setState(const State& s) {
    pending_ = s;
    if (!body_) return;
    body_->SetTransform(b2Vec2(static_cast<float>(s.x / PER_METRE), static_cast<float>(s.y / PER_METRE)),
                        static_cast<float>(s.angle));
    body_->SetLinearVelocity(
        b2Vec2(static_cast<float>(s.vx / PER_METRE), static_cast<float>(s.vy / PER_METRE)));
    body_->SetAngularVelocity(static_cast<float>(s.w));
}

double PhysicalObject::x() const { return body_ ? body_->GetPosition().x * PER_METRE : pending_.x; }
double PhysicalObject::y() const { return body_ ? body_->GetPosition().y * PER_METRE : pending_.y; }
double PhysicalObject::rotation() const { return body_ ? body_->GetAngle() : pending_.angle; }

void PhysicalObject::setX(double v) {
    // The whole state is read and written back with one value changed, so the current velocities
    // and angle survive the move.
    State s = state();
    s.x = v;
    setState(s);
}

void PhysicalObject::setY(double v) {
    State s = state();
    s.y = v;
    setState(s);
}

void PhysicalObject::setRotation(double v) {
    State s = state();
    s.angle = v;
    setState(s);
}

double PhysicalObject::velocityX() const {
    return body_ ? body_->GetLinearVelocity().x * PER_METRE : pending_.vx;
}
double PhysicalObject::velocityY() const {
    return body_ ? body_->GetLinearVelocity().y * PER_METRE : pending_.vy;
}

void PhysicalObject::setVelocity(double vx, double vy) {
    pending_.vx = vx;
    pending_.vy = vy;
    if (body_)
        body_->SetLinearVelocity(
            b2Vec2(static_cast<float>(vx / PER_METRE), static_cast<float>(vy / PER_METRE)));
}

// The value is an angular velocity in radians per second, so unlike the linear velocity it needs
// no unit conversion.
double PhysicalObject::torque() const { return body_ ? body_->GetAngularVelocity() : pending_.w; }

void PhysicalObject::setTorque(double w) {
    pending_.w = w;
    if (body_) body_->SetAngularVelocity(static_cast<float>(w));
}

// Inertia grows with the mass and the square of the radius: 5 per unit of mass, scale 2 and mass 3
// give 60.
double PhysicalObject::engineInertia() const { return inertiaPerMass_ * radiusScale_ * radiusScale_ * mass_; }

void PhysicalObject::setMass(double value) {
    mass_ = value;
    if (body_) PhysicsUtils::applyMass(*body_, mass_, engineInertia(), centroidX_, centroidY_);
}

void PhysicalObject::setScale(double factor) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative
    // factors.
    if (!(factor > 0) || !std::isfinite(factor)) return;
    // Factors multiply up: 2 and then 1.5 give 3. The mass stays as it is.
    radiusScale_ *= factor;
    if (!body_) return;
    PhysicsUtils::resizeCircle(*body_, shape_, width_, radiusScale_);
    PhysicsUtils::applyMass(*body_, mass_, engineInertia(), centroidX_, centroidY_);
    // Setting the transform to its present value makes Box2D update the fixtures' bounds in
    // collision detection for the new radius.
    body_->SetTransform(body_->GetPosition(), body_->GetAngle());
    wake();
}

bool PhysicalObject::anyNaNs() const {
    const State s = state();
    return std::isnan(s.x) || std::isnan(s.y) || std::isnan(s.angle) || std::isnan(s.vx) ||
           std::isnan(s.vy) || std::isnan(s.w) || std::isnan(mass_);
}

void PhysicalObject::addForce(double angle, double power, double torque) {
    const double length = power * Const::COEF_SHOOT_POWER;
    const double ix = length * std::cos(angle), iy = length * std::sin(angle);
    if (!body_) {
        // The impulse becomes a change of velocity by hand: 100 along angle 0 on a mass of 4 adds
        // 25 to vx. Without mass nothing changes.
        if (mass_ > 0) {
            pending_.vx += ix / mass_;
            pending_.vy += iy / mass_;
        }
        return;
    }
    body_->ApplyLinearImpulseToCenter(
        b2Vec2(static_cast<float>(ix / PER_METRE), static_cast<float>(iy / PER_METRE)), true);
    // An angular impulse contains length squared, hence the division by PER_METRE twice.
    body_->ApplyAngularImpulse(static_cast<float>(torque / (PER_METRE * PER_METRE)), true);
}

void PhysicalObject::wake() {
    idleSteps_ = 0;
    if (body_) body_->SetAwake(true);
}

// The object only stops reporting collisions and forgets its game object; leaving the world is
// left to the destructor.
void PhysicalObject::destroy() {
    removeEventListeners(SiegeEvent::COLLISION);
    removeEventListeners(SiegeEvent::COLLISION_END);
    gameObject = nullptr;
}
