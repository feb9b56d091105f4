/*
 * Picks the routine for an ability and carries out those that split, boost, swell, kill or spin an
 * object. World coordinates have y up while taps, clips and pictures use y down, so y is negated
 * between the two. Work that lasts beyond the call goes to the context's juggler, and where it
 * touches the owner or the level it is tied to a guard. Without a world, routines return quietly
 * or skip their clips.
 */
#include "siege/world/specials/SpecialMethods.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "platform/display/Juggler.h"
#include "platform/host/Random.h"
#include "siege/graphics/GraphicalWorld.h"
#include "siege/graphics/WorldArt.h"
#include "siege/world/ISiegeContext.h"
#include "siege/world/SiegeObject.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/projectiles/Projectile.h"
#include "siege/world/projectiles/ProjectileFactory.h"

namespace {
constexpr double SEED_PERIOD = 0.14;
constexpr double SEED_OFFSET = 0.75;
// The share of velocity kept, not the share taken away: a speed of 400 drops to 10 before the
// push.
constexpr double BOOST_BRAKE = 0.025;
constexpr double MARKER_TIME = 0.5;
constexpr float MARKER_SCALE = 0.1f;
constexpr double SWELL_SIZE = 80, SWELL_TIME = 0.1, SWELL_MASS = 3;
constexpr int MAGIC_CLIPS = 4;

// The angle from the owner to a tap given in world display coordinates (y down).
double directionTo(const SiegeObject& owner, double x, double y) {
    // The tap's y is flipped into world space first: an owner at (100, 50) and a tap at (200,
    // -150) give atan2(100, 100), 45 degrees up to the right.
    return std::atan2(-y - owner.y(), x - owner.x());
}

void stopWaiting(SiegeObject& owner) {
    if (Projectile* p = owner.asProjectile()) p->stopWaitingActivation();
}

// The split's state outlives the fruit: its remaining seeds leave from its last position. They
// belong to the level, and end with it.
struct Split {
    ISiegeContext* context;
    SiegeObject* fruit;
    // Tells whether the fruit pointer may still be followed; it is asked before every use of that
    // pointer.
    Guard fruitAlive;
    Guard level;
    double x, y, size, direction, force;
    int shot, left;
};

// Fires one seed and books the next; the booked call keeps the shared state alive. With left at 3,
// seeds leave at 0, 0.14 and 0.28 seconds, and the third finds left at 0 and ends the fruit, if it
// still exists.
void fireSeed(const std::shared_ptr<Split>& s) {
    if (s->fruitAlive.alive() && !s->fruit->disposed()) s->x = s->fruit->x(), s->y = s->fruit->y();
    // Without a world the chain stops here, as nothing further is booked.
    SiegeWorld* world = s->context->world();
    if (!world) return;
    s->left -= 1;
    auto seed = ProjectileFactory::generate(s->shot, *s->context);
    // Puts the seed ahead of the fruit's centre: sizes 20 and 40 give (20 + 40) * 0.75 = 45 units
    // along the direction. The seed's size has to be read before the seed is moved into the world.
    const double reach = (seed->size() + s->size) * SEED_OFFSET;
    SiegeObject& placed = world->addObject(std::move(seed), s->x + std::cos(s->direction) * reach,
                                           s->y + std::sin(s->direction) * reach);
    // Multiplied by the mass, so heavy and light seeds get the same push per unit of mass.
    placed.physics->addForce(s->direction, s->force * placed.physics->mass());
    if (s->left > 0) {
        s->context->juggler().delayedCall(
            SEED_PERIOD, [s] { fireSeed(s); }, s->level);
    } else if (s->fruitAlive.alive() && !s->fruit->disposed()) {
        s->fruit->die(false, false);
    }
}

}  // namespace

// Contact abilities do nothing without another object, and the tap position reaches only
// shootApart and boostTo. Parameters go by reference, so what one hook writes, such as initSize or
// wither, is there for the next. The true given to magmaBallOnAppear marks the first of its
// repeated calls.
void SpecialMethods::run(Ability a, SiegeObject& owner, ISiegeContext& context, AbilityParams& p,
                         SiegeObject* other, double x, double y) {
    switch (a) {
        case Ability::none: return;
        case Ability::shootApart: return shootApart(owner, context, p, x, y);
        case Ability::boostTo: return boostTo(owner, context, p, x, y);
        case Ability::rocketOnCollision: return rocketOnCollision(owner, context, p);
        case Ability::drop: return drop(owner, context);
        case Ability::die: return die(owner);
        case Ability::explode: return explode(owner, context, p);
        case Ability::nukeEnferframe: return nukeEnferframe(owner);
        case Ability::powerWind: return powerWind(owner, context, p);
        case Ability::powerWindContact:
            if (other) powerWindContact(owner, *other);
            return;
        case Ability::acidBurst: return acidBurst(owner, context);
        case Ability::acidDropInit: return acidDropInit(owner);
        case Ability::contactAcidBurn:
            if (other) contactAcidBurn(owner, context, p, *other);
            return;
        case Ability::acidDropDie: return acidDropDie(owner, context);
        case Ability::magmaBallOnAppear: return magmaBallOnAppear(owner, context, p, true);
        case Ability::magmaBallFirstCollision: return magmaBallFirstCollision(p);
        case Ability::magmaBallEnterframe: return magmaBallEnterframe(owner, context, p);
        case Ability::magmaContactBurn:
            if (other) magmaContactBurn(owner, context, p, *other);
            return;
    }
}

void SpecialMethods::shootApart(SiegeObject& owner, ISiegeContext& context, AbilityParams& p, double x,
                                double y) {
    if (!owner.inPlay) return;
    p.direction = directionTo(owner, x, y);
    p.piecesLeft = p.count;
    const double size = owner.asProjectile() ? owner.asProjectile()->size() : owner.model.dimensions.x;
    SiegeWorld* world = context.world();
    if (!world) return;
    // Copies what the seeds need, since they go on leaving after this call returns. A count of 0
    // still fires one seed.
    auto split = std::make_shared<Split>(Split{&context, &owner, owner.guard(), world->levelGuard(),
                                               owner.x(), owner.y(), size, p.direction, p.shootForce, p.shot,
                                               std::max(1, p.count)});
    fireSeed(split);
}

void SpecialMethods::boostTo(SiegeObject& owner, ISiegeContext& context, AbilityParams& p, double x,
                             double y) {
    // Only an owner with full life is boosted.
    if (!owner.atMaxLife()) return;
    SiegeWorld* world = context.world();
    if (!world) return;
    world->addEffectClip("Smoke/10", static_cast<float>(owner.x()), static_cast<float>(-owner.y()));
    const double direction = directionTo(owner, x, y);
    PhysicalObject& body = *owner.physics;
    // Nearly stops the body first, so the push decides the new course and the old motion hardly
    // bends it.
    body.setVelocity(body.velocityX() * BOOST_BRAKE, body.velocityY() * BOOST_BRAKE);
    body.addForce(direction, p.boostForce * body.mass());
    // Takes rotation 0 as facing up: a direction of 90 degrees gives 0, and a direction of 0 gives
    // -90.
    owner.setRotation(direction - std::numbers::pi / 2);
    body.setTorque(0);
    auto marker = WorldArt::image(context, "misc/target_1");
    marker->alignPivot();
    // The tap is already in display coordinates, so y is not negated here as it is for the smoke.
    marker->setPosition(static_cast<float>(x), static_cast<float>(y));
    // Above everything else of the level, and gone with the level's other effects.
    Image* raw = world->graphics().addChildToLayer(GraphicalWorld::LAYER_FX_FRONT_ANIMATIONS, marker);
    context.juggler().tween(raw, MARKER_TIME).scale(MARKER_SCALE).alpha(0).ease(Ease::inBack).then([raw] {
        raw->removeFromParent(true);
    });
}

void SpecialMethods::rocketOnCollision(SiegeObject& owner, ISiegeContext&, AbilityParams& p) {
    owner.setDamageState(p.state);
    stopWaiting(owner);
}

void SpecialMethods::drop(SiegeObject& owner, ISiegeContext& context) {
    Projectile* p = owner.asProjectile();
    if (!p) return;
    // The size runs from its present value to 80, and only then is the mass tripled, from 2 to 6
    // for example. The owner's guard ends the tween with the owner, so the plain pointer p is not
    // used after it.
    context.juggler()
        .tween(owner.guard(), &owner, SWELL_TIME)
        .to([p] { return static_cast<float>(p->size()); }, [p](float v) { p->setSize(v); },
            static_cast<float>(SWELL_SIZE))
        .then([p] {
            if (p->physics) p->physics->setMass(p->physics->mass() * SWELL_MASS);
        });
    // These changes apply at once, while the swell is still running.
    PhysicalObject& body = *owner.physics;
    body.setVelocity(0, 0);
    body.setTorque(body.torque() / 2);
    owner.setRotation(0);
    owner.setDamageState(1, false, true);
    if (SiegeWorld* world = context.world()) {
        // Four clips on one spot, with angles of 0, 45, 90 and 135 degrees and a random scale for
        // each.
        for (int i = 0; i < MAGIC_CLIPS; ++i)
            world->addEffectClip("Magic", static_cast<float>(owner.x()), static_cast<float>(-owner.y()),
                                 1 + Random::next(), i * std::numbers::pi / 4);
    }
    stopWaiting(owner);
}

void SpecialMethods::die(SiegeObject& owner) {
    if (owner.inPlay && owner.alive()) owner.die(true, false);
}

void SpecialMethods::powerWind(SiegeObject& owner, ISiegeContext& context, const AbilityParams& p) {
    if (SiegeWorld* world = context.world())
        world->addEffectClip("Smoke/10", static_cast<float>(owner.x()), static_cast<float>(-owner.y()));
    // powerWindContact reads this torque at each contact, so the wind turns others only after this
    // has run.
    owner.physics->setTorque(p.torque);
}

void SpecialMethods::powerWindContact(SiegeObject& owner, SiegeObject& other) {
    if (!other.physics || !owner.physics) return;
    // Passes on 2 percent of the owner's torque with the sign turned, as between two gears: an
    // owner at 100 takes a resting neighbour to -2, and to -4 at the next contact.
    other.physics->setTorque(other.physics->torque() - owner.physics->torque() * 0.02);
}
