#pragma once
// Which ability runs on which hook of an object, with its flags, self-destruct time and
// parameters. A projectile's descriptor carries one; the object's ability holder takes a copy.

#include <optional>

#include "siege/world/specials/Ability.h"
#include "siege/world/specials/AbilityParams.h"

struct AbilityDescription {
    Ability onAppear = Ability::none;
    Ability onEnterFrame = Ability::none;
    Ability onContact = Ability::none;
    Ability onCollision = Ability::none;
    Ability onDeath = Ability::none;
    Ability onActivate = Ability::none;
    double selfDestructTime = 0;
    bool onCollisionFirstOnly = false;
    bool onCollisionDynamicOnly = false;
    bool onActivateOnceOnly = false;
    bool onActivateDisableOnCollision = false;
    bool affectProjectilesOnly = false;
    bool collisionPreventsActivation = true;
    std::optional<bool> raiseDust;
    std::optional<bool> puffAnimation;
    AbilityParams specialParams;
};
