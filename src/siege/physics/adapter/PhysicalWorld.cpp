/*
 * Takes bodies through the engine one frame at a time. update() cuts the frame into equal parts;
 * for each, stepPart() applies rolling friction, steps the engine, checks the numbers and copies
 * every body's state into pending_, after which the contact listener sends its events. Sleep is
 * settled once, after the last part. createBody() builds from pending_, so a space rebuilt after a
 * failure goes on from the last state that passed. Bodies are held by plain pointer and not owned.
 */
#include "siege/physics/adapter/PhysicalWorld.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cmath>
#include <string>

#include "global/Const.h"
#include "global/Log.h"
#include "siege/physics/adapter/PhysicalObject.h"
#include "siege/physics/adapter/PhysicsContactListener.h"
#include "siege/physics/adapter/PhysicsUnits.h"
#include "siege/physics/adapter/PhysicsUtils.h"

using PhysicsUnits::PER_METRE;

namespace {
float metres(double units) { return static_cast<float>(units / PER_METRE); }
double finiteOr0(double v) { return std::isfinite(v) ? v : 0; }
}  // namespace

PhysicalWorld::PhysicalWorld(const Bounds& bounds)
    : levelBounds(bounds), contactListener_(std::make_unique<PhysicsContactListener>(*this)) {
    bodies_.reserve(256);
    parent_.reserve(256);
    islandAwake_.reserve(256);
    buildSpace();
}

PhysicalWorld::~PhysicalWorld() { dispose(); }

void PhysicalWorld::buildSpace() {
    // gravity_ is kept outside the space, so a rebuilt one gets the same pull. The starting -500
    // units become -500 / 30, about -16.7 metres.
    space_ = std::make_unique<b2World>(b2Vec2(0, metres(gravity_)));
    space_->SetAllowSleeping(false);
    space_->SetContinuousPhysics(false);
    space_->SetContactListener(contactListener_.get());
    b2BodyDef def;
    def.type = b2_staticBody;
    ground_ = space_->CreateBody(&def);
    b2PolygonShape box;
    const double w = levelBounds.x2();
    // The slab's top lies at y = 0: centre -50 and half depth 50 cover -100 to 0, and x runs from
    // 0 to w.
    box.SetAsBox(metres(w / 2), metres(GROUND_DEPTH / 2), b2Vec2(metres(w / 2), metres(-GROUND_DEPTH / 2)),
                 0);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.friction = static_cast<float>(PhysicsUnits::GROUND_FRICTION);
    fd.restitution = 0;
    groundFixture_ = ground_->CreateFixture(&fd);
}

void PhysicalWorld::setGravity(double value) {
    gravity_ = value * Const::COEF_GRAVITY;
    if (space_) space_->SetGravity(b2Vec2(0, metres(gravity_)));
}

void PhysicalWorld::createBody(PhysicalObject& o) {
    auto& s = o.pending_;
    // The engine aborts on a body made at a value that is not finite.
    s = {finiteOr0(s.x),  finiteOr0(s.y),  finiteOr0(s.angle),
         finiteOr0(s.vx), finiteOr0(s.vy), finiteOr0(s.w)};
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = b2Vec2(metres(s.x), metres(s.y));
    def.angle = static_cast<float>(s.angle);
    def.linearVelocity = b2Vec2(metres(s.vx), metres(s.vy));
    def.angularVelocity = static_cast<float>(s.w);
    def.linearDamping = def.angularDamping = PhysicsUnits::DAMPING;
    def.bullet = false;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&o);
    o.body_ = space_->CreateBody(&def);
    PhysicsUtils::setShapeFromSiegeObjectShape(o.shape_, o.width_, o.height_, o.material_, *o.body_,
                                               o.radiusScale_);
    // Has to follow the fixture: creating one makes the engine work out the mass from density,
    // which would overwrite the values set here.
    PhysicsUtils::applyMass(*o.body_, o.mass_, o.engineInertia(), o.centroidX_, o.centroidY_);
    o.lastX_ = s.x, o.lastY_ = s.y, o.lastAngle_ = s.angle;
}

PhysicalObject& PhysicalWorld::addChild(PhysicalObject& o) {
    if (o.world_ == this || disposed_) return o;
    if (o.world_) o.world_->removeChild(o);
    o.world_ = this;
    // Ids count up from 1, because 0 stands for the ground in pair keys.
    o.id_ = nextId_++;
    o.index_ = static_cast<std::uint32_t>(bodies_.size());
    o.idleSteps_ = 0;
    bodies_.push_back(&o);
    createBody(o);
    return o;
}

void PhysicalWorld::removeChild(PhysicalObject& o) {
    if (o.world_ != this) return;
    contactListener_->removeBody(o);
    if (o.body_) {
        o.pending_ = o.state();
        space_->DestroyBody(o.body_);
        o.body_ = nullptr;
    }
    // Erasing keeps the join order, and the bodies behind need new indices, since updateSleep()
    // relies on bodies_[i] having index_ i. Removing index 2 of 5 turns 3 and 4 into 2 and 3.
    bodies_.erase(bodies_.begin() + o.index_);
    for (std::size_t i = o.index_; i < bodies_.size(); ++i)
        bodies_[i]->index_ = static_cast<std::uint32_t>(i);
    o.world_ = nullptr;
    o.destroy();
}

bool PhysicalWorld::update(double timeDelta, double iterationsPerSecond) {
    // Collision handlers run while the lock is held, so an update() called from one of them ends
    // here without stepping and without counting as a failure.
    if (locked_) {
        warn("Tried to update PhysicsWorld while locked");
        return true;
    }
    // Written as a negation so that a NaN time is refused too.
    if (!(timeDelta > 0)) {
        warn("PhysicalWorld.update() called with timeDelta = " + std::to_string(timeDelta));
        return false;
    }
    locked_ = true;
    // A frame of 1/60 s is 1.33 times MAX_PART, so it becomes 2 parts of about 0.0083 s; a frame
    // of 0.01 s stays whole.
    const int parts = std::max(1, static_cast<int>(std::ceil(timeDelta / PhysicsUnits::MAX_PART)));
    const double part = parts == 1 ? timeDelta : timeDelta / parts;
    int n = static_cast<int>(part * iterationsPerSecond);
    if (n > Const::COEF_PHYSICS_MAX_ITER) n = Const::COEF_PHYSICS_MAX_ITER;
    lastParts_ = parts;
    lastPartSeconds_ = part;
    for (int k = 0; k < parts; ++k) {
        // The additions leave at least one velocity and two position iterations when n was cut
        // down to 0. On failure the frame's remaining parts are dropped, while events of the parts
        // already done have been sent.
        if (!stepPart(static_cast<float>(part * Const::COEF_PHYSICS_TIMESTEP), n + 1, n + 2)) {
            locked_ = false;
            Log::error("Physics step produced a value that is not finite");
            rebuild();
            return false;
        }
        contactListener_->deliver();
    }
    updateSleep();
    locked_ = false;
    return true;
}

bool PhysicalWorld::stepPart(float seconds, int velocityIterations, int positionIterations) {
    lastVelocityIterations_ = velocityIterations;
    lastPositionIterations_ = positionIterations;
    // Must come before beginStep(): it uses the normal impulses stamped in the previous part, and
    // once the stamp moves on no pair would match.
    applyRollingFriction();
    contactListener_->beginStep();
    space_->Step(seconds, velocityIterations, positionIterations);
    if (!allFinite()) return false;
    for (PhysicalObject* o : bodies_) o->pending_ = o->state();
    return true;
}

bool PhysicalWorld::allFinite() const {
    for (const PhysicalObject* o : bodies_) {
        if (!o->body_ || !o->body_->IsAwake()) continue;
        const auto s = o->state();
        for (double v : {s.x, s.y, s.angle, s.vx, s.vy, s.w, o->mass_}) {
            if (!std::isfinite(v) || std::abs(v) > PhysicsUnits::HUGE_VALUE) return false;
        }
    }
    return true;
}

void PhysicalWorld::rebuild() {
    // One value that is not finite spreads to everything it touches: start from a new space.
    for (PhysicalObject* o : bodies_) o->body_ = nullptr;
    space_.reset();
    buildSpace();
    for (PhysicalObject* o : bodies_) createBody(*o);
    // The failed part's impulses carry the current stamp, and the next rolling friction would take
    // them up if it were left in place.
    contactListener_->clearStamps();
}

void PhysicalWorld::registerTouchingPairs() {
    contactListener_->beginStep();
    auto near = [](b2Fixture* fa, b2Fixture* fb) {
        return PhysicsUtils::gap(*fa, *fb) < PhysicsUnits::LOAD_GAP;
    };
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        b2Fixture* fi = bodies_[i]->body_->GetFixtureList();
        if (near(groundFixture_, fi)) contactListener_->registerPair(nullptr, bodies_[i]);
        for (std::size_t j = i + 1; j < bodies_.size(); ++j) {
            b2Fixture* fj = bodies_[j]->body_->GetFixtureList();
            if (!b2TestOverlap(fi->GetAABB(0), fj->GetAABB(0))) continue;
            if (near(fi, fj)) contactListener_->registerPair(bodies_[i], bodies_[j]);
        }
    }
    // The new pairs have no stamp of this step, so deliver() measures them; LOAD_GAP, 0.5, lies
    // below PAIR_GAP, 1, which keeps them from ending at once.
    contactListener_->deliver();
}

void PhysicalWorld::stepBare(double seconds, int velocityIterations, int positionIterations) {
    space_->Step(static_cast<float>(seconds), velocityIterations, positionIterations);
}

int PhysicalWorld::awakeBodies() const {
    int n = 0;
    for (const PhysicalObject* o : bodies_) n += o->body_ && o->body_->IsAwake();
    return n;
}

std::size_t PhysicalWorld::pairCount() const { return contactListener_->pairs().size(); }

void PhysicalWorld::dispose() {
    if (disposed_) return;
    disposed_ = true;
    for (PhysicalObject* o : bodies_) {
        // Read while the engine body still exists. Unlike removeChild(), this does not call
        // destroy() on the objects.
        o->pending_ = o->state();
        o->body_ = nullptr;
        o->world_ = nullptr;
    }
    bodies_.clear();
    if (space_) space_->SetContactListener(nullptr);
    // The space goes before the listener, whose address it was given.
    space_.reset();
    contactListener_.reset();
}
