// The abilities that burn, dissolve and blow up.

#include <cmath>
#include <numbers>

#include "engine/TimeManager.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/host/Random.h"
#include "siege/graphics/GraphicalWorld.h"
#include "siege/world/ISiegeContext.h"
#include "siege/world/SiegeObject.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/misc/SiegeSettings.h"
#include "siege/world/projectiles/Projectile.h"
#include "siege/world/projectiles/ProjectileFactory.h"
#include "siege/world/specials/SpecialMethods.h"

namespace {
// A range of 200 shows the explosion clip at scale 1, a range of 300 at 1.5.
constexpr double CLIP_SCALE_PER_RANGE = 0.005;
constexpr double CURTAIN_TIME = 0.5;
// Used both ways: it enlarges the drop's picture, and it divides the owner's size into a smoke
// scale, so a size of 30 gives 2.
constexpr double DROP_SCALE = 15;
constexpr double DROP_FADE = 0.5;
// Added to the owner's x: an owner at 300 sends its five drops from 250 to 350.
constexpr std::array<double, 5> DROP_OFFSETS{0, -25, -50, 25, 50};
constexpr double DROP_RISE = 20, DROP_POWER = 0.05;
constexpr unsigned ACID_COLOR = 13434624, MAGMA_COLOR = 6710886;
constexpr float ACID_GRAVITY = -520, MAGMA_GRAVITY = -660;
constexpr float TRAIL_SCALE = 0.75f, TRAIL_SPEED = 100;
// Growth as a share of initSize per unit of time, and the multiple of initSize beyond which the
// ball dies.
constexpr double WITHER_RATE = 0.25, WITHER_END = 1.5;

float displayX(const SiegeObject& o) { return static_cast<float>(o.x()); }
float displayY(const SiegeObject& o) { return static_cast<float>(-o.y()); }
// A projectile's current size is preferred to the model's width, since abilities change it through
// setSize.
double sizeOf(SiegeObject& o) { return o.asProjectile() ? o.asProjectile()->size() : o.model.dimensions.x; }
}  // namespace

void SpecialMethods::explode(SiegeObject& owner, ISiegeContext& context, const AbilityParams& p) {
    SiegeWorld* world = context.world();
    if (!world) return;
    // With a damage of 0 the explosion is only a picture.
    if (p.damage > 0) world->doAreaDamage(owner.x(), owner.y(), p.range, p.damage, p.ignoreTreasure);
    world->addEffectClip(p.clipName, displayX(owner), displayY(owner), p.range * CLIP_SCALE_PER_RANGE);
    if (!p.nuke) return;
    GraphicalWorld& g = world->graphics();
    const Rect extent = g.getBounds(&g);
    // Covers the world's extent in white. Display y is negative above the ground, so a top edge at
    // minus the height brings the bottom edge to 0: a height of 600 spans -600 to 0.
    auto curtain = std::make_shared<Quad>(extent.width, extent.height, 0xFFFFFF);
    // Taps still reach the world while the curtain fades.
    curtain->setTouchable(false);
    curtain->setPosition(0, -extent.height);
    Quad* raw = g.addChildToLayer(GraphicalWorld::LAYER_FX_FRONT_PARTICLES, curtain);
    context.juggler().tween(raw, CURTAIN_TIME).alpha(0).then([raw] { raw->removeFromParent(true); });
}

// Shakes and stretches the picture more as the projectile ages, leaving the body alone. At age 10
// the offsets lie between -10 and 10 and each scale between 1 and 2; at age 0 the picture rests.
// Values are set afresh, not added, so the shake does not drift.
void SpecialMethods::nukeEnferframe(SiegeObject& owner) {
    Projectile* p = owner.asProjectile();
    if (!p || !owner.graphics) return;
    const double age = p->age;
    owner.graphics->offsetX = static_cast<float>(std::floor(Random::range(-age, age)));
    owner.graphics->offsetY = static_cast<float>(std::floor(Random::range(-age, age)));
    owner.graphics->setScaleX(static_cast<float>(Random::range(1, 1 + 0.1 * age)));
    owner.graphics->setScaleY(static_cast<float>(Random::range(1, 1 + 0.1 * age)));
}

void SpecialMethods::acidBurst(SiegeObject& owner, ISiegeContext& context) {
    SiegeWorld* world = context.world();
    if (!world) return;
    for (double dx : DROP_OFFSETS) {
        // Each drop is a projectile of its own, shot straight up from 20 units above the owner's
        // position.
        world->shootProjectile(ProjectileFactory::generate(ProjectileFactory::ACID_DROP, context),
                               owner.x() + dx, owner.y() + DROP_RISE, std::numbers::pi / 2, DROP_POWER);
    }
}

void SpecialMethods::acidDropInit(SiegeObject& owner) {
    // Fifteen, not one and a half: the drop shows much larger than its body.
    if (owner.graphics) owner.graphics->setScale(static_cast<float>(owner.graphics->scaleX() * DROP_SCALE));
}

// Damage is a rate multiplied by the frame's time, as contact goes on over many frames: a rate of
// 30, a delta of 0.02 and a coefficient of 1 take 0.6. Acid, glass and ice do not burn, and steel
// has its own rate.
void SpecialMethods::contactAcidBurn(SiegeObject& owner, ISiegeContext& context, const AbilityParams& p,
                                     SiegeObject& other) {
    const std::string& name = other.material.name();
    if (name == "acid" || name == "glass" || name == "ice") return;
    const double rate = name == "steel" ? p.damageToSteel : p.damage;
    other.damage(context.time().delta * context.settings().SIEGE_COEFF_DAMAGE_SPECIAL * rate, true);
    // The damage may have ended the other object, so this is asked before its emitter is used.
    if (!other.disposed())
        other.particleEmitter.spawnParticleSmoke(displayX(other), displayY(other),
                                                 static_cast<float>(sizeOf(owner) / DROP_SCALE), ACID_COLOR,
                                                 ACID_GRAVITY);
    if (owner.physics) owner.physics->setTorque(0);
}

// Lets the drop's picture outlive the drop: it moves to a front layer of the world and fades
// there. Without a world or a picture there is no fade.
void SpecialMethods::acidDropDie(SiegeObject& owner, ISiegeContext& context) {
    SiegeWorld* world = context.world();
    GraphicalObject* g = owner.graphics.get();
    if (!world || !g || !g->rootLayer) return;
    // Takes a shared hold before the removal, which could otherwise free the picture while it is
    // still needed.
    auto picture = g->rootLayer->self();
    g->removeChild(g->rootLayer);
    g->rootLayer = nullptr;
    // Outside g the picture loses g's transform, so it takes over position and rotation and
    // multiplies the scales: 0.5 inside a g scaled by 15 becomes 7.5.
    picture->setPosition(g->x(), g->y());
    picture->setRotation(g->rotation());
    picture->setScaleX(picture->scaleX() * g->scaleX());
    picture->setScaleY(picture->scaleY() * g->scaleY());
    DisplayObject* raw = world->graphics().addChildToLayer(GraphicalWorld::LAYER_FX_FRONT_PARTICLES, picture);
    context.juggler().tween(raw, DROP_FADE).alpha(0).then([raw] { raw->removeFromParent(true); });
}

// Emits one splinter of the trail and books the next call itself, with first set to false. An
// owner out of play ends the chain, because the return comes before the booking.
void SpecialMethods::magmaBallOnAppear(SiegeObject& owner, ISiegeContext& context, AbilityParams& p,
                                       bool first) {
    if (!owner.inPlay) return;
    owner.particleEmitter.spawnParticleSplinter(displayX(owner), displayY(owner), "Sun", TRAIL_SCALE,
                                                TRAIL_SPEED);
    // Stores the full size and starts the ball at half of it, 40 becoming 20. Done at every trail
    // step, this would halve the ball again and lose the size that magmaBallEnterframe measures
    // against.
    if (first) {
        p.initSize = sizeOf(owner);
        if (Projectile* proj = owner.asProjectile()) proj->setSize(p.initSize / 2);
    }
    // A period of 0 leaves a single splinter, where booking it would repeat without a pause.
    if (p.trailPeriod > 0) {
        SiegeObject* o = &owner;
        AbilityParams* params = &p;
        ISiegeContext* c = &context;
        context.juggler().delayedCall(
            p.trailPeriod, [o, params, c] { magmaBallOnAppear(*o, *c, *params, false); }, owner.guard());
    }
}

void SpecialMethods::magmaBallFirstCollision(AbilityParams& p) { p.wither = true; }

// Does nothing until the first collision sets wither. With an initSize of 40 the ball starts at
// 20, grows by 10 per unit of time and dies once above 60, about four units later. Each step is a
// share of initSize, not of the present size, so growth is even.
void SpecialMethods::magmaBallEnterframe(SiegeObject& owner, ISiegeContext& context, const AbilityParams& p) {
    Projectile* proj = owner.asProjectile();
    if (!p.wither || !proj) return;
    proj->setSize(proj->size() + context.time().delta * p.initSize * WITHER_RATE);
    if (proj->size() > WITHER_END * p.initSize) owner.die(true, false);
}

void SpecialMethods::magmaContactBurn(SiegeObject& /*owner*/, ISiegeContext& context, const AbilityParams& p,
                                      SiegeObject& other) {
    const std::string& name = other.material.name();
    // Glass burns here, unlike with acid, and steel takes the common rate.
    if (name == "magma" || name == "ice") return;
    other.damage(context.time().delta * p.damage * context.settings().SIEGE_COEFF_DAMAGE_SPECIAL);
    // The smoke's scale follows the burning object, not the ball: a surface of 2000 gives 1.
    if (!other.disposed())
        other.particleEmitter.spawnParticleSmoke(displayX(other), displayY(other),
                                                 static_cast<float>(other.model.surface * 0.0005),
                                                 MAGMA_COLOR, MAGMA_GRAVITY);
}
