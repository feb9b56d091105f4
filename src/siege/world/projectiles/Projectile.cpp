/*
 * Builds a projectile from its descriptor and adds age, damage pictures, resizing and a tapped
 * ability to what SiegeObject does. Whether a tap is still awaited is kept in the context, next to
 * the pointer to the flying projectile, so a projectile touches that state only when it is the one
 * in flight. A first hit or death can end the wait, and disposal withdraws the pointer.
 */
#include "siege/world/projectiles/Projectile.h"

#include "engine/TimeManager.h"
#include "engine/display/SmartDisplayObject.h"
#include "siege/graphics/WorldArt.h"
#include "siege/world/ISiegeContext.h"
#include "siege/world/misc/SiegeSettings.h"
#include "siege/world/specials/SpecialProperties.h"

namespace {

// Scales a copy, so a descriptor used for several projectiles is not scaled again each time:
// durability 2 with the setting at 0.6 gives 1.2 for every one of them.
SiegeObjectMaterial projectileMaterial(ISiegeContext& context, const siege::ProjectileVO& d) {
    SiegeObjectMaterial m = d.material.clone();
    m.setDurability(m.durability() * context.settings().SIEGE_PROJECTILE_DURABILITY);
    return m;
}

}  // namespace

// Runs before the base class is built, because SiegeObject takes the graphics as a constructor
// argument. Returning both parts together lets the private constructor pass one to the base and
// keep the other.
Projectile::Parts Projectile::makeParts(ISiegeContext& context, const siege::ProjectileVO& d) {
    const std::string name = "projectiles/" + d.typename_;
    auto image = WorldArt::image(context, name);
    std::shared_ptr<DisplayObject> content = image;
    if (d.damageStates) {
        content = std::make_shared<SmartDisplayObject>(
            "Projectile_" + d.typename_, WorldArt::image(context, name),
            WorldArt::image(context, name + "_1"), WorldArt::image(context, name + "_2"));
    }
    const float s = static_cast<float>(d.size);
    return {std::make_shared<GraphicalObject>(content, s, s), image};
}

Projectile::Projectile(ISiegeContext& context, const siege::ProjectileVO& d)
    : Projectile(context, d, makeParts(context, d)) {}

Projectile::Projectile(ISiegeContext& context, const siege::ProjectileVO& d, Parts parts)
    : SiegeObject(context, d.typename_, projectileMaterial(context, d),
                  SiegeObjectModel(d.shape.value_or(SiegeObjectShape::CIRCLE1), d.size),
                  std::move(parts.graphics), d.specialParams ? &*d.specialParams : nullptr),
      typeID(static_cast<int>(d.ID)),
      image(std::move(parts.image)),
      useFxOnDeath(d.useFxOnDeath),
      damageStates(d.damageStates),
      size_(d.size) {
    // The body can be smaller than the picture: size 48 with an inset of 16 gives a body of 32
    // inside a picture of 48.
    const double body = d.size - d.physicsInset;
    setPhysics(material, body, body, model.shape);
    // Has to follow setPhysics, as it doubles the mass the body has by then.
    physics->setMass(physics->mass() * 2);
}

void Projectile::onEnterFrame() {
    SiegeObject::onEnterFrame();
    age += context_->time().delta;
}

// The base goes first so that dead and life are read as it leaves them. The first hit sets state 1
// whatever the life; if life is then 95 or less, the same hit goes straight on to state 2.
void Projectile::onCollision(const CollisionData& e) {
    SiegeObject::onCollision(e);
    if (!damageStates || dead) return;
    if (currentDamageState == 0) {
        setDamageState(1);
        if (specials() && specials()->description.collisionPreventsActivation) stopWaitingActivation();
    }
    if (life <= DAMAGED_LIFE) setDamageState(2);
}

// Back at state 0, the next collision counts as a first hit again.
void Projectile::heal() {
    SiegeObject::heal();
    setDamageState(0, false, true);
}

void Projectile::setSize(double value) {
    // The ratio needs the old size, so size_ is updated only afterwards: going from 40 to 60
    // passes 1.5. An old size of 0 skips this step, which would otherwise divide by zero.
    if (physics && size_ > 0) physics->setScale(value / size_);
    if (graphics) graphics->setSize(static_cast<float>(value), static_cast<float>(value));
    size_ = value;
    model.setSize(value);
}

bool Projectile::hasActiveAbility() const { return specials() && specials()->useActiveAbility(); }

void Projectile::activateAbility(double x, double y) {
    // Also covers a projectile without specials, which would be a null dereference below.
    if (!hasActiveAbility()) return;
    context_->sounds().playSoundObjectActivateProjectile(typeID);
    specials()->onActivate(x, y);
}

// A spawned piece or an earlier shot may collide or die while another projectile is flying; the
// comparison keeps it from cancelling that one's tap.
void Projectile::stopWaitingActivation() {
    if (context_->flyingProjectile() == this && context_->activeAbilityAwaits())
        context_->setActiveAbilityAwaits(false);
}

void Projectile::die(bool fx, bool silent) {
    // A repeated call ends here, so the wait and the base's death handling are not run twice.
    if (dead) return;
    stopWaitingActivation();
    // The descriptor can only suppress effects, not force them: a caller passing false gets none
    // in either case.
    SiegeObject::die(fx && useFxOnDeath, silent);
}

void Projectile::dispose() {
    // The context holds a plain pointer, so it is cleared before the object is taken apart.
    if (context_ && context_->flyingProjectile() == this) context_->setFlyingProjectile(nullptr);
    image.reset();
    SiegeObject::dispose();
}

void Projectile::playSoundDamaged() { context_->sounds().playSoundObjectDamageProjectile(typeID); }
void Projectile::playSoundDead() { context_->sounds().playSoundObjectDieProjectile(typeID); }
