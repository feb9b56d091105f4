/*
 * Builds the banana target and handles its hits, its change of picture and its death. Damage goes
 * through the base class first, and the picture then follows the life that is left. Death with
 * effects leads to the burst, the fading insides and the score, while death without effects
 * removes the target and scores nothing. The resting animation runs on the UI juggler, the insides
 * on the context's other one.
 */
#include "siege/world/treasure/Treasure.h"

#include "engine/display/SmartDisplayObject.h"
#include "platform/display/Juggler.h"
#include "platform/host/Random.h"
#include "siege/graphics/GraphicalWorld.h"
#include "siege/graphics/WorldArt.h"
#include "siege/world/ISiegeContext.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/misc/SiegeSettings.h"
#include "siege/world/projectiles/Projectile.h"

namespace {
constexpr float FPS = 15;
constexpr double REST_MIN = 5, REST_MAX = 10;
constexpr int BURST_COUNT = 16;
constexpr float BURST_SCALE = 2;
constexpr double INSIDES_TIME = 0.4;
constexpr float INSIDES_SCALE = 0.1f, INSIDES_ALPHA = 0.5f;

SiegeObjectMaterial bananaMaterial(ISiegeContext& context) {
    const SiegeSettings& s = context.settings();
    return SiegeObjectMaterial("banana", s.SIEGE_TREASURE_DURABILITY, SiegeObjectMaterial::NONE,
                               SiegeObjectMaterial::NONE, SiegeObjectMaterial::NONE, 0.5, 0.8, 1,
                               s.SIEGE_TREASURE_FORCE_TOLERANCE);
}

std::shared_ptr<MovieClip> restingClip(ISiegeContext& context, const std::string& name) {
    auto clip = WorldArt::movie(context, name, FPS);
    clip->setTouchable(true);
    // Targets rest on their first frame for a while, at every round, and never move in step.
    clip->setFrameDuration(0, Random::range(REST_MIN, REST_MAX));
    // Starts each clip at a random point of its round, so targets created together are already
    // apart.
    clip->advanceTime(Random::next() * clip->totalTime());
    context.uiJuggler().add(clip.get(), clip->guard());
    return clip;
}

// Both pictures are built and set running at once, so the switch in damage() only has to change
// the state.
std::shared_ptr<GraphicalObject> treasureGraphics(ISiegeContext& context) {
    auto smart = std::make_shared<SmartDisplayObject>("Treasure", restingClip(context, "treasure/100"),
                                                      restingClip(context, "treasure/200"));
    return std::make_shared<GraphicalObject>(smart, static_cast<float>(Treasure::SIZE),
                                             static_cast<float>(Treasure::SIZE));
}

}  // namespace

Treasure::Treasure(ISiegeContext& context)
    : SiegeObject(context, "Banana", bananaMaterial(context),
                  SiegeObjectModel(SiegeObjectShape::CIRCLE1, SIZE), treasureGraphics(context)) {
    // The body gets a shape of its own, BANANAS, while the model given to the base class is a
    // circle.
    setPhysics(material, SIZE, SIZE, SiegeObjectShape::BANANAS);
}

void Treasure::onCollision(const CollisionData& e) {
    SiegeObject::onCollision(e);
    // A collision may come without a collider, in which case other stays null.
    SiegeObject* other = e.collider ? e.collider->gameObject : nullptr;
    // While the target is out of play, a living projectile that touches it dies.
    if (!inPlay && other && other->asProjectile() && other->alive()) other->die();
    SiegeWorld* world = context_->world();
    // Past the right edge of the level the target dies with effects, so it scores. This is looked
    // at only when it collides, and alive() is asked because the base class may have killed it
    // just before.
    if (world && x() > world->levelBounds.x2() && alive()) die();
}

void Treasure::damage(double amount, bool silent) {
    context_->setWorldDamaged();
    SiegeObject::damage(amount, silent);
    // Compares the life left after the hit: 95 changes the picture, 95.5 does not.
    if (life > DAMAGED_LIFE) return;
    if (inPlay && graphics)
        if (auto* smart = dynamic_cast<SmartDisplayObject*>(graphics->rootLayer)) smart->setState(1);
}

void Treasure::die(bool fx, bool /*silent*/) {
    // Keeps a second call from scoring the same target twice.
    if (dead) return;
    // A target's death sound plays whenever its death has effects.
    SiegeObject::die(fx, false);
    if (!fx) return;
    const float dx = static_cast<float>(x()), dy = static_cast<float>(-y());
    particleEmitter.burstParticles(dx, dy, "Banana", BURST_COUNT, BURST_SCALE);
    SiegeWorld* world = context_->world();
    // Asked after the base class has handled the death, as graphics may be gone by then.
    if (graphics && world) {
        auto insides = WorldArt::image(*context_, "misc/treasureInsides");
        insides->alignPivot();
        insides->setPosition(graphics->x(), graphics->y());
        insides->setRotation(graphics->rotation());
        Image* raw = world->graphics().addChildToLayer(GraphicalWorld::LAYER_FX_FRONT_ANIMATIONS, insides);
        // The insides shrink to a tenth and fade only to half before they are removed.
        context_->juggler().tween(raw, INSIDES_TIME).scale(INSIDES_SCALE).alpha(INSIDES_ALPHA).then([raw] {
            raw->removeFromParent(true);
        });
    }
    if (!context_->buildMode()) {
        // The point goes in before the question whether all are scored, so the last target counts
        // too. Build mode gives no points.
        context_->addScore();
        if (context_->hasHud() && context_->scoredAllTreasure()) context_->onAllTreasureScored();
    }
}

void Treasure::playSoundDead() { context_->sounds().playSoundObjectDieTreasure(); }
