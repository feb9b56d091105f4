/*
 * Keeps the tally of the siege game being shot and the player's permission to fire. Each shot adds
 * to the result, and resetStats clears score, result and end flags for a new game.
 */
#include "siege/game/ShootingContext.h"

#include "siege/SiegeContext.h"
#include "siege/game/ShootingLogic.h"
#include "siege/slingshot/Slingshot.h"
#include "siege/world/projectiles/Projectile.h"

ShootingContext::ShootingContext(SiegeContext& context) : context_(context) {}

ShootingContext::~ShootingContext() = default;

void ShootingContext::onShot(const Projectile& projectile) {
    ++gameResult.shotsCount;
    gameResult.shotsList.push_back(static_cast<std::uint32_t>(projectile.typeID));
}

void ShootingContext::resetStats() {
    score = 0;
    gameResult.reset();
    gameResult.shotsList.clear();
    gameResult.surrendered = false;
    gameOver = false;
    worldDamaged = false;
}

void ShootingContext::setShootingAllowed(bool value) {
    shootingAllowed_ = value;
    if (!value && slingshot) slingshot->releaseProjectile();
}

bool ShootingContext::activeAbilityAwaits() const {
    return abilityAwaits && flyingProjectile && flyingProjectile->inPlay && flyingProjectile->alive();
}

// The flying projectile is not owned here, so its pointer is only cleared, while the logic is
// destroyed.
void ShootingContext::dispose() {
    flyingProjectile = nullptr;
    logic.reset();
}
