// Adding and removing objects, the shot, area damage, effect clips, and the level's load and
// export.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/display/Clips.h"
#include "engine/display/particles/ParticlesManager.h"
#include "engine/utils/Angles.h"
#include "global/Const.h"
#include "global/Log.h"
#include "platform/core/Graveyard.h"
#include "platform/display/Juggler.h"
#include "platform/host/Random.h"
#include "siege/graphics/WorldArt.h"
#include "siege/physics/adapter/PhysicsUtils.h"
#include "siege/recording/WorldSnapshot.h"
#include "siege/world/ISiegeContext.h"
#include "siege/world/SiegeObject.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/blocks/Block.h"
#include "siege/world/blocks/BlockFactory.h"
#include "siege/world/projectiles/Projectile.h"
#include "siege/world/treasure/Treasure.h"

namespace {
constexpr float EFFECT_FPS = 30;
constexpr double DAMAGE_SPEED = 1500, DAMAGE_SPREAD = 0.2, QUAKE_FACTOR = 0.0001;
constexpr double SHOT_IMPULSE = 1000, SHOT_SPIN = 500;
}  // namespace

SiegeObject& SiegeWorld::addObject(std::unique_ptr<SiegeObject> object, double x, double y) {
    SiegeObject& o = *object;
    o.setXY(x, y);
    o.setUid(static_cast<unsigned>(objectsUIDManager_.next()));
    if (o.graphics) graphics_->addChildToLayer(GraphicalWorld::LAYER_GAME_DYNAMIC, o.graphics);
    physics_->addChild(*o.physics);
    // Shown in place at once, even when the game starts paused under a tip.
    o.placeDisplay();
    objects_.push_back(std::move(object));
    o.onAppear();
    objectsCount += 1;
    awakeCount += 1;
    if (o.isTreasure()) targetsCount += 1;
    return o;
}

void SiegeWorld::removeObject(SiegeObject& o) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &o; });
    if (it == objects_.end()) return;
    if (o.alive()) o.die(false, true);
    std::unique_ptr<SiegeObject> owned = std::move(*it);
    objects_.erase(it);
    if (o.isTreasure()) targetsCount -= 1;
    if (o.physics) physics_->removeChild(*o.physics);
    if (o.graphics) o.graphics->removeFromParent(true);
    o.dispose();
    // A contact is recorded by each side at its own collision, and a side that was already dead
    // records none; so others may still hold the removed object where it never held them.
    for (const auto& other : objects_) std::erase(other->contacts, &o);
    o.inPlay = false;
    objectsCount -= 1;
    allAsleep_ = false;
    sleepTimer_ = 0;
    // Whoever called may still be inside the object; it lives to the end of the frame.
    Graveyard::bury(std::move(owned));
}

Projectile& SiegeWorld::shootProjectile(std::unique_ptr<Projectile> projectile, double x, double y,
                                        double angle, double power) {
    Projectile& p = *projectile;
    addObject(std::move(projectile), x, y);
    const double m = p.physics->mass();
    p.physics->addForce(angle, power * SHOT_IMPULSE * m, -power * m * SHOT_SPIN);
    return p;
}

void SiegeWorld::doAreaDamage(double x, double y, double radius, double amount, bool ignoreTreasure) {
    for (const auto& ptr : objects_) {
        SiegeObject& o = *ptr;
        if (ignoreTreasure && o.isTreasure()) continue;
        const double d = std::hypot(o.x() - x, o.y() - y);
        const double a = amount * (radius - d) / radius;
        if (!(a > 0)) continue;
        const double delay = d / DAMAGE_SPEED + Random::next() * DAMAGE_SPREAD;
        const double dealt = a * (0.75 + 0.5 * Random::next());
        SiegeObject* target = &o;
        context_.juggler().delayedCall(
            delay,
            [target, dealt] {
                if (target->ok() && target->inPlay && !target->disposed()) target->damage(dealt);
            },
            o.guard());
    }
    quake(radius * amount * QUAKE_FACTOR);
}

void SiegeWorld::addEffectClip(const std::string& clipName, float x, float y, double scale, double rotation) {
    auto clip = WorldArt::movie(context_, "fxAnimations/" + clipName, EFFECT_FPS);
    clip->setLoop(false);
    clip->alignPivot();
    clip->setPosition(x, y);
    clip->setScale(static_cast<float>(scale));
    clip->setRotation(static_cast<float>(rotation));
    Clips::makeWeak(*clip, true);
    context_.juggler().add(clip.get(), clip->guard());
    clip->play();
    graphics_->addChildToLayer(GraphicalWorld::LAYER_FX_FRONT_ANIMATIONS, clip);
}

void SiegeWorld::removeAll() {
    while (!objects_.empty()) removeObject(*objects_.front());
}

void SiegeWorld::loadLevel(const LevelLists& data, bool init) {
    // What the old level scheduled must not reach the new one, and only that goes: area damage,
    // trails and timers end with their objects, the seeds still to come with the level, and the
    // effects with their layers. The game clock is shared; the slingshot's clips play on it.
    removeAll();
    level_ = std::make_unique<Lifetime>();
    context_.particlesManager().clear();
    graphics_->clearEffects();
    dustEnabled = false;
    physics_->dispose();
    physics_ = std::make_unique<PhysicalWorld>(worldBounds);
    if (data.blocks) {
        for (const BlockEntry& e : *data.blocks) {
            std::unique_ptr<Block> block;
            try {
                block = BlockFactory::generate(e.mat, e.mdl, context_);
            } catch (const std::invalid_argument& ex) {
                error(ex.what());
            }
            if (!block) continue;
            // The cached rotation too: the recovery's first records are taken from it.
            block->setRotation(e.r * Const::COEF_DB_ROTATION);
            addObject(std::move(block), e.x * Const::COEF_DB_POSITION, e.y * Const::COEF_DB_POSITION);
        }
    } else {
        Log::print("No blocks found in level snapshot");
    }
    if (data.targets) {
        for (const TargetEntry& e : *data.targets) {
            auto target = std::make_unique<Treasure>(context_);
            target->setRotation(e.r * Const::COEF_DB_ROTATION);
            addObject(std::move(target), e.x * Const::COEF_DB_POSITION, e.y * Const::COEF_DB_POSITION);
        }
        context_.setScoreMax(static_cast<int>(data.targets->size()));
    } else {
        Log::print("No targets found in level snapshot");
        context_.setScoreMax(0);
    }
    physics_->registerTouchingPairs();
    // A step that fails before any good one comes back to the level as loaded.
    context_.snapshot().save(*this);
    onGameStart();
    if (init) context_.setShowArrowOld(false);
}

void SiegeWorld::onGameStart() {
    context_.resetStats();
    PhysicsUtils::setInstantSleep(true);
    context_.setAllowDamage(false);
    sloMo.allowed = false;
}

LevelLists SiegeWorld::levelSnapshot() const {
    LevelLists out;
    out.blocks.emplace();
    out.targets.emplace();
    for (const auto& ptr : objects_) {
        const double r = ptr->physics->rotation() / Const::COEF_DB_ROTATION;
        const double x = ptr->x() / Const::COEF_DB_POSITION, y = ptr->y() / Const::COEF_DB_POSITION;
        if (auto* b = dynamic_cast<Block*>(ptr.get()))
            out.blocks->push_back({x, y, r, b->materialID, b->modelID});
        else if (ptr->isTreasure())
            out.targets->push_back({x, y, r});
    }
    return out;
}

LevelLists SiegeWorld::levelToMapData() {
    for (const auto& ptr : objects_) ptr->setRotation(Angles::clampRad(ptr->physics->rotation()));
    LevelLists out = levelSnapshot();
    out.name = context_.levelName().value_or("undefined");
    return out;
}

void SiegeWorld::dispose() {
    if (disposed_) return;
    disposed_ = true;
    context_.removeFrameListener(this);
    removeAll();
    level_->end();
    physics_->dispose();
    particleEmitter_.dispose();
    graphics_->removeFromParent(true);
    mapManager_.dispose();
}
