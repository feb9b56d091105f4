// Collision damage and life of a siege object. The integer truncations are part of the rule:
// a ground hit of 31.9 does nothing to a block.

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/TimeManager.h"
#include "global/Const.h"
#include "global/Log.h"
#include "siege/world/ISiegeContext.h"
#include "siege/world/SiegeObject.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/misc/SiegeSettings.h"
#include "siege/world/specials/SpecialProperties.h"

namespace {
constexpr unsigned DUST_COLOR = 0xFFCC88;
constexpr float DUST_GRAVITY = -40;
// Right shifts that weaken ground hits: a treasure takes half the force, other objects a
// thirty-second.
constexpr int TREASURE_GROUND_SHIFT = 1;
constexpr int OTHER_GROUND_SHIFT = 5;
constexpr double SPIN_SPEED_FACTOR = 150;
constexpr double THRESHOLD_STEP = 0.015;

std::int64_t truncated(double v) { return static_cast<std::int64_t>(v); }
}  // namespace

void SiegeObject::onCollision(const CollisionData& e) {
    if (disposed_) return error("onCollision() called on disposed SiegeObject");
    if (dead) return;
    if (context_->buildMode()) {
        // While building nothing takes damage, but what touches what is still kept: the level is
        // laid out in build mode, and the game that follows relies on its resting contacts.
        if (!e.staticCollider && e.collider && e.collider->gameObject)
            registerContact(*e.collider->gameObject);
        return;
    }
    double h = 0;
    if (e.staticCollider) {
        // The two forces are added before truncation. A sum of 63.9 becomes 63, which gives 31 for
        // a treasure and 1 for a block.
        h = static_cast<double>(truncated(e.force + e.force2) >>
                                (isTreasure() ? TREASURE_GROUND_SHIFT : OTHER_GROUND_SHIFT));
        SiegeWorld* world = context_->world();
        if (raiseDust && world && world->dustEnabled)
            particleEmitter.spawnParticleSmoke(static_cast<float>(x_), 0, 1, DUST_COLOR, DUST_GRAVITY);
        if (abilities_) abilities_->onCollision(nullptr);
    } else if (!hitByBody(e, h)) {
        return;
    }
    // Contacts and ability hooks are handled before this point, so they work even while damage is
    // switched off.
    h *= Const::COEF_COLLISION_FORCE;
    if (context_->allowDamage()) damage(h);
}

bool SiegeObject::hitByBody(const CollisionData& e, double& h) {
    if (!e.collider) {
        error("e.data.collider not a valid PhysicalObject");
        return false;
    }
    if (std::isnan(e.force2)) {
        error("e.data.force2 is " + std::to_string(e.force2));
        return false;
    }
    if (std::isnan(e.force)) {
        error("e.data.force is " + std::to_string(e.force));
        return false;
    }
    SiegeObject* other = e.collider->gameObject;
    if (!other) {
        error("e.data.collider.gameObject not a valid SiegeObject");
        return false;
    }
    // The checks come before registerContact(), so a refused hit leaves no contact behind.
    if (!inPlay) {
        error(toString() + " not inPlay and failed to receive damage from " + other->toString());
        return false;
    }
    if (!other->ok() || !other->graphics) {
        error(other->toString() + "'s graphics or physics were disposed and failed to deal damage to " +
              toString());
        return false;
    }
    const double multiplier = other->material.damageMultiplier();
    h = e.force2 * multiplier;
    registerContact(*other);
    // The projectile bonus doubles again on a treasure: force2 of 10 with a multiplier of 1 gives
    // 40.
    if (other->asProjectile()) {
        h *= 2;
        if (isTreasure()) h *= 2;
    }
    if (isTreasure() && !other->isTreasure()) {
        const PhysicalObject& body = *other->physics;
        // A fast-spinning body counts as fast even if it hardly moves: a spin of 0.1 rates as
        // about 15, and the larger of spin and speed is used.
        const double spin = static_cast<double>(truncated(std::abs(body.torque()) * SPIN_SPEED_FACTOR));
        const double speed = std::max(spin, std::hypot(body.velocityX(), body.velocityY()));
        // The threshold grows with the time step, doubling at 0.03. A slower body loses the
        // projectile bonus, since h is replaced by half the truncated force: 25.6 with a
        // multiplier of 1 gives 12.
        if (speed < material.damageCollisionThreshold() * (context_->time().delta / THRESHOLD_STEP))
            h = static_cast<double>(truncated(e.force * multiplier) >> 1);
    }
    if (abilities_) abilities_->onCollision(other);
    return true;
}

void SiegeObject::damage(double amount, bool silent) {
    if (disposed_) return error("damage() called on disposed SiegeObject");
    if (std::isnan(amount)) return error("!!! NaN damage to " + toString());
    if (!inPlay || context_->buildMode() || !context_->allowDamage()) return;
    // Durability divides the hit: 30 with a global factor of 1 and durability 2 costs 15 life.
    double a = context_->settings().SIEGE_COEFF_DAMAGE_GLOBAL * amount / material.durability();
    constexpr double tiny = std::numeric_limits<double>::denorm_min();
    // Written as a negation so that NaN is refused along with zero and negative amounts; damage()
    // therefore cannot heal.
    if (!(a > tiny)) return;
    // Capping at the remaining life makes a fatal hit end at exactly 0, which triggers die()
    // below.
    if (a > life) a = life;
    life -= a;
    if (life <= tiny) die(true, silent);
}
