/*
 * Turns solved contacts into begin and end events with forces. PostSolve() runs inside the
 * engine's step and only records, putting impulses into pairs_ and the keys of new pairs into
 * begun_. deliver() then ends the pairs that came apart, sums impulses per body and sends the
 * beginnings. In each pair a has the lower id; the ground has id 0 and a null pointer, so it can
 * only be a, and b is not null. The stamp tells this step's impulses from older ones.
 */
#include "siege/physics/adapter/PhysicsContactListener.h"

#include "siege/physics/adapter/PhysicsUtils.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cmath>

#include "siege/physics/adapter/PhysicalObject.h"
#include "siege/physics/adapter/PhysicalWorld.h"
#include "siege/physics/adapter/PhysicsUnits.h"

using PhysicsUnits::PER_METRE;

namespace {
// Null for the ground, whose body is made without user data.
PhysicalObject* adapterOf(b2Fixture* f) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps a body's user data as an integer
    return reinterpret_cast<PhysicalObject*>(f->GetBody()->GetUserData().pointer);
}
std::uint32_t idOf(const PhysicalObject* o) { return o ? o->id() : 0; }
}  // namespace

PhysicsContactListener::PhysicsContactListener(PhysicalWorld& world) : world_(world) {
    begun_.reserve(256);
    ended_.reserve(256);
}

void PhysicsContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    PhysicalObject* a = adapterOf(contact->GetFixtureA());
    PhysicalObject* b = adapterOf(contact->GetFixtureB());
    if (a == b) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const b2Vec2 tangent = b2Cross(wm.normal, 1.0f);
    float n = 0, t = 0;
    for (int i = 0; i < impulse->count; ++i) {
        n += impulse->normalImpulses[i];
        t += impulse->tangentImpulses[i];
    }
    // The engine's normal points from its first body to its second; the impulse on the second is +P.
    double px = (n * wm.normal.x + t * tangent.x) * PER_METRE;
    double py = (n * wm.normal.y + t * tangent.y) * PER_METRE;
    // The pair keeps the impulse on its b. If the engine's second body got +60 but has the lower
    // id, it becomes a, and b's share is -60.
    if (idOf(a) > idOf(b)) {
        std::swap(a, b);
        px = -px, py = -py;
    }
    bool inserted = false;
    ContactPair& pair = pairs_.findOrInsert(PairTable::keyOf(idOf(a), idOf(b)), inserted);
    if (inserted) {
        pair.a = a;
        pair.b = b;
        begun_.push_back(pair.key);
    }
    // The first contact of a step clears the sums of an older one; later contacts of the same pair
    // add to them.
    if (pair.stamp != stamp_) {
        pair.stamp = stamp_;
        pair.impulseX = pair.impulseY = pair.normal = 0;
    }
    pair.impulseX += px;
    pair.impulseY += py;
    pair.normal += n * PER_METRE;
}

void PhysicsContactListener::registerPair(PhysicalObject* a, PhysicalObject* b) {
    if (idOf(a) > idOf(b)) std::swap(a, b);
    bool inserted = false;
    ContactPair& pair = pairs_.findOrInsert(PairTable::keyOf(idOf(a), idOf(b)), inserted);
    // A known pair keeps its impulses and is not announced again.
    if (!inserted) return;
    pair.a = a;
    pair.b = b;
    begun_.push_back(pair.key);
}

double PhysicsContactListener::gapOf(const ContactPair& p) const {
    b2Fixture* fa = p.a ? p.a->body_->GetFixtureList() : world_.groundFixture();
    return PhysicsUtils::gap(*fa, *p.b->body_->GetFixtureList());
}

void PhysicsContactListener::deliver() {
    auto& slots = pairs_.slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        ContactPair& p = slots[i];
        // A pair stamped in this step was just solved, so its distance need not be measured.
        if (p.key == 0 || p.stamp == stamp_) continue;
        if (p.b->asleep() && (!p.a || p.a->asleep())) continue;  // sleeping pairs keep their state
        // Missing one step does not end a pair: at a gap of 0.4 it stays, at 1.2 it ends. This
        // keeps a slight hop from sending an end and a new beginning.
        if (gapOf(p) <= PhysicsUnits::PAIR_GAP) continue;
        ended_.push_back({p.a, p.b});
        pairs_.erase(p.key);
        --i;  // the backward shift may have pulled a later pair into this slot
    }
    for (const End& e : ended_) {
        if (e.a) e.a->onCollisionEnd({0, 0, e.b, false});
        e.b->onCollisionEnd({0, 0, e.a, e.a == nullptr});
    }
    ended_.clear();
    if (begun_.empty()) return;
    sumImpulses();
    // By index, with the size read anew each time, because a handler that removes a body shrinks
    // begun_ through removeBody().
    for (std::size_t i = 0; i < begun_.size(); ++i) sendBegin(begun_[i]);
    begun_.clear();
}

void PhysicsContactListener::sendBegin(std::uint64_t key) {
    // Looked up by key at the last moment, since an earlier handler may have removed the pair.
    // Both forces are worked out before the first call for the same reason.
    const ContactPair* p = pairs_.find(key);
    if (!p) return;
    PhysicalObject* a = p->a;
    PhysicalObject* b = p->b;
    const double fA =
        (a ? std::hypot(a->impulseX_, a->impulseY_) : std::hypot(groundImpulseX_, groundImpulseY_)) *
        PhysicsUnits::FORCE_SCALE;
    // The force comes from all of the body's pairs, not just this one: a summed impulse of (300,
    // 400) has length 500 and gives 1.25.
    const double fB = std::hypot(b->impulseX_, b->impulseY_) * PhysicsUnits::FORCE_SCALE;
    if (a) a->onCollision({fA, fB, b, false});
    b->onCollision({fB, fA, a, a == nullptr});
}

void PhysicsContactListener::sumImpulses() {
    for (PhysicalObject* o : world_.bodies()) o->impulseX_ = o->impulseY_ = 0;
    groundImpulseX_ = groundImpulseY_ = 0;
    // Pairs with older stamps count too, so a sleeping pair adds its last impulse. The sums are
    // vectors: a body pressed by +100 and -100 from opposite sides ends at 0.
    for (const ContactPair& p : pairs_.slots()) {
        if (p.key == 0) continue;
        p.b->impulseX_ += p.impulseX;
        p.b->impulseY_ += p.impulseY;
        double& ax = p.a ? p.a->impulseX_ : groundImpulseX_;
        double& ay = p.a ? p.a->impulseY_ : groundImpulseY_;
        ax -= p.impulseX;
        ay -= p.impulseY;
    }
}

void PhysicsContactListener::sumRolling(std::vector<PhysicalObject*>& bodies) {
    for (PhysicalObject* o : bodies) o->rollBudget_ = 0;
    for (const ContactPair& p : pairs_.slots()) {
        if (p.key == 0 || p.stamp != stamp_) continue;
        const double ra = p.a ? p.a->material_.rollingFriction : PhysicsUnits::GROUND_ROLLING_FRICTION;
        // The geometric mean of both frictions: ground 1 and material 0.9 with a normal impulse of
        // 100 give about 94.9.
        const double roll = std::sqrt(std::abs(ra * p.b->material_.rollingFriction)) * p.normal;
        p.b->rollBudget_ += roll;
        if (p.a) p.a->rollBudget_ += roll;
    }
}

// Sends no end events. Partners are woken because they may have lost their support, and
// updateSleep() wakes nobody.
void PhysicsContactListener::removeBody(PhysicalObject& body) {
    auto& slots = pairs_.slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        ContactPair& p = slots[i];
        if (p.key == 0 || (p.a != &body && p.b != &body)) continue;
        PhysicalObject* other = p.a == &body ? p.b : p.a;
        pairs_.erase(p.key);
        --i;
        // The partner's object forgets the removed one when that is disposed.
        if (other) other->wake();
    }
    std::erase_if(begun_,
                  [&](std::uint64_t k) { return (k >> 32) == body.id_ || (k & 0xFFFFFFFFu) == body.id_; });
}

void PhysicsContactListener::clearStamps() {
    // stamp_ starts at 1 and counts up, so 0 marks a pair as not reported in the current step.
    for (ContactPair& p : pairs_.slots()) p.stamp = 0;
}
