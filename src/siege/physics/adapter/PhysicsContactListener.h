#pragma once
// Hears the engine's solved contacts and keeps the table of touching pairs with their impulses.
// A pair that is new is a beginning; a pair ends when its bodies are more than a unit apart or
// one of them leaves. The reports go out after the engine's step has returned, so that the
// objects may add bodies from them.

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <vector>

#include "siege/physics/adapter/PairTable.h"

class b2Fixture;
class PhysicalObject;
class PhysicalWorld;

class PhysicsContactListener : public b2ContactListener {
public:
    explicit PhysicsContactListener(PhysicalWorld& world);

    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    // Before each step: the stamp that marks the pairs the step reports.
    void beginStep() { ++stamp_; }
    // After each step: ends the pairs that came apart, then sends every end and beginning.
    void deliver();
    // A pair for two bodies already touching, without a report of force.
    void registerPair(PhysicalObject* a, PhysicalObject* b);
    // Every pair of the body ends; its partners wake.
    void removeBody(PhysicalObject& body);
    // Each body's normal impulse times the rolling friction of its partners, for rolling friction.
    void sumRolling(std::vector<PhysicalObject*>& bodies);
    // Forgets the pairs' engine state after the space was built anew; the pairs themselves stay.
    void clearStamps();

    PairTable& pairs() { return pairs_; }
    std::uint32_t stamp() const { return stamp_; }

private:
    struct End {
        PhysicalObject* a;
        PhysicalObject* b;
    };
    void sumImpulses();
    double gapOf(const ContactPair& p) const;
    void sendBegin(std::uint64_t key);

    PhysicalWorld& world_;
    PairTable pairs_;
    std::vector<std::uint64_t> begun_;
    std::vector<End> ended_;
    double groundImpulseX_ = 0, groundImpulseY_ = 0;
    std::uint32_t stamp_ = 1;
};
