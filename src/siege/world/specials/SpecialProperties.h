#pragma once
// The ability holder of one object: which ability runs on which hook, when each hook may run,
// the self-destruct timer, and the object's own copy of the parameters.

#include "platform/core/Lifetime.h"
#include "siege/world/specials/AbilityDescription.h"

class ISiegeContext;
class SiegeObject;

class SpecialProperties final {
public:
    SpecialProperties(ISiegeContext& context, SiegeObject& owner, const AbilityDescription& description);
    SpecialProperties(const SpecialProperties&) = delete;
    SpecialProperties& operator=(const SpecialProperties&) = delete;

    void onAppear();
    void onEnterFrame();
    void onContact(SiegeObject& other);
    // None for a collision with the static ground.
    void onCollision(SiegeObject* other);
    void onDeath();
    // A tap at (x, y), world display coordinates (y down).
    void onActivate(double x, double y);
    bool useActiveAbility() const;
    bool hasContactHook() const { return description.onContact != Ability::none; }
    void dispose();

    AbilityDescription description;
    AbilityParams& params() { return description.specialParams; }
    bool activeAbilityActivated = false;
    bool firstCollisionOccurred = false;

private:
    void selfDestruct();

    ISiegeContext* context_;
    SiegeObject* owner_;
    // Ends with the holder, which cancels the pending self-destruct.
    Lifetime life_;
};
