/*
 * Runs an object's abilities as its hooks fire, once the flags that restrict each hook allow it.
 * The hooks share one set of parameters, so state written in one can be read in a later one. The
 * owner is held by a plain pointer, so dispose() has to come before the owner goes; after it the
 * hooks do nothing.
 */
#include "siege/world/specials/SpecialProperties.h"

#include <exception>

#include "global/Log.h"
#include "platform/display/Juggler.h"
#include "siege/world/ISiegeContext.h"
#include "siege/world/SiegeObject.h"
#include "siege/world/specials/SpecialMethods.h"

SpecialProperties::SpecialProperties(ISiegeContext& context, SiegeObject& owner, const AbilityDescription& d)
    : description(d), context_(&context), owner_(&owner) {}

void SpecialProperties::onAppear() {
    if (!owner_) return;
    SpecialMethods::run(description.onAppear, *owner_, *context_, params());
    // Comes after the ability: if that disposed of the holder, the time now reads 0 and no timer
    // starts.
    if (description.selfDestructTime > 0)
        context_->juggler().delayedCall(
            description.selfDestructTime, [this] { selfDestruct(); }, life_.guard());
}

void SpecialProperties::onEnterFrame() {
    if (owner_ && owner_->inPlay) SpecialMethods::run(description.onEnterFrame, *owner_, *context_, params());
}

void SpecialProperties::onContact(SiegeObject& other) {
    if (!owner_ || (description.affectProjectilesOnly && !other.asProjectile()) || other.dead) return;
    if (owner_->inPlay) SpecialMethods::run(description.onContact, *owner_, *context_, params(), &other);
}

void SpecialProperties::onCollision(SiegeObject* other) {
    // Returns before the first collision is marked, so hits ignored here do not count as one. A
    // ground hit skipped by onCollisionDynamicOnly does count.
    if (!owner_ || (description.affectProjectilesOnly && !(other && other->asProjectile()))) return;
    const bool skipFirst = description.onCollisionFirstOnly && firstCollisionOccurred;
    const bool skipGround = description.onCollisionDynamicOnly && !other;
    if (owner_->inPlay && !skipFirst && !skipGround)
        SpecialMethods::run(description.onCollision, *owner_, *context_, params(), other);
    firstCollisionOccurred = true;
}

void SpecialProperties::onDeath() {
    if (owner_) SpecialMethods::run(description.onDeath, *owner_, *context_, params());
}

bool SpecialProperties::useActiveAbility() const {
    return description.onActivate != Ability::none &&
           !(description.onActivateOnceOnly && activeAbilityActivated) &&
           !(description.onActivateDisableOnCollision && firstCollisionOccurred);
}

void SpecialProperties::onActivate(double x, double y) {
    if (!owner_ || !owner_->inPlay || !useActiveAbility()) return;
    try {
        SpecialMethods::run(description.onActivate, *owner_, *context_, params(), nullptr, x, y);
        // Reached only when the run returns, so an ability that throws can be tried again with
        // another tap.
        activeAbilityActivated = true;
    } catch (const std::exception& e) {
        error(std::string(abilityName(description.onActivate)) + " failed: " + e.what());
    }
}

void SpecialProperties::selfDestruct() {
    // Checked when the timer fires, as the owner may have died or left play since it was set.
    if (owner_ && owner_->ok() && owner_->alive() && owner_->inPlay) owner_->die(true, false);
}

void SpecialProperties::dispose() {
    life_.end();
    description = AbilityDescription{};
    owner_ = nullptr;
}
