/*
 * Drives a running level from the context's frame event. Each unpaused frame steps the physics if
 * it is on, then visits the objects to run their hooks, copy their bodies' positions and remove
 * the dead or lost ones. That visit also counts the objects still awake, and the count then
 * decides when the level is at rest and when the camera may return from a shot. The order matters:
 * rest and camera passes read the count made in the same frame, and the quake shifts the camera
 * last.
 */
#include "siege/world/SiegeWorld.h"

#include "global/AppContext.h"

#include <cmath>

#include "engine/TimeManager.h"
#include "global/Const.h"
#include "global/Log.h"
#include "platform/core/Graveyard.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Juggler.h"
#include "platform/host/Random.h"
#include "siege/graphics/WorldArt.h"
#include "siege/recording/WorldSnapshot.h"
#include "siege/world/ISiegeContext.h"
#include "siege/world/SiegeObject.h"
#include "siege/world/camera/SiegeCamera.h"
#include "siege/world/camera/SiegeCameraAnimator.h"
#include "siege/world/misc/SiegeSettings.h"
#include "siege/world/projectiles/Projectile.h"

namespace {
constexpr double THORNS_LEFT = 400, THORNS_RIGHT = 1300, THORNS_TOP = 20;
constexpr double SPIN_STILL = 0.05, SPIN_ROLL = 3.33, SPIN_DAMP = 0.75;
constexpr double QUAKE_MAX = 12, QUAKE_FALL = 0.1;
constexpr double THORNS_GAP = 100, THORNS_OVERLAP = 20;
}  // namespace

SiegeWorld::SiegeWorld(ISiegeContext& context)
    : sloMo(context), context_(context), mapManager_(&context), particleEmitter_(context) {
    // Mode changes animate on the application's UI scheduler; without one (headless) they stand still.
    graphics_ = std::make_shared<GraphicalWorld>(context, worldBounds, levelBounds,
                                                 AppContext::singleton().uiJuggler);
    physics_ = std::make_unique<PhysicalWorld>(worldBounds);
    physics_->setGravity(context.settings().SIEGE_PHYSICS_GRAVITY);
    objects_.reserve(256);
    context.root().addChild(graphics_);
    context.addFrameListener(this, [this](double dt) { onFrame(dt); });
    onGameStart();
    // Places each picture 80 outside the level, the gap of 100 less the overlap of 20: the left
    // one ends at x1 - 80, the right one starts at x2 + 80.
    auto thorn = [&](bool left) {
        auto t = WorldArt::image(context, "thorns");
        const auto x = static_cast<float>(
            left ? static_cast<float>(levelBounds.x1() - THORNS_GAP) - t->width() + THORNS_OVERLAP
                 : static_cast<float>(levelBounds.x2() + THORNS_GAP - THORNS_OVERLAP));
        t->setPosition(x, -t->height());
        graphics_->addChildToLayer(GraphicalWorld::LAYER_GAME_STATIC, t);
    };
    thorn(true);
    thorn(false);
}

SiegeWorld::~SiegeWorld() { dispose(); }

void SiegeWorld::onFrame(double passedTime) {
    if (disposed_ || context_.paused()) return;
    if (context_.physicsOn()) updatePhysics();
    awakeCount = 0;
    // The index moves on only past living objects. One that dies on the thorns stays in its slot,
    // is visited again at once, and is removed on that second visit.
    for (std::size_t i = 0; i < objects_.size();) {
        SiegeObject* o = objects_[i].get();
        o->onEnterFrame();
        if (o->dirty()) objectUpdate(*o);
        if (o->dead) continue;  // the object now at i is visited next, or this one again
        // Asked at each visit: a death earlier in the pass may end the wait for a tap.
        if (!o->physics->asleep() && !(o->x() > levelBounds.x2() && !context_.activeAbilityAwaits()))
            ++awakeCount;
        ++i;
    }
    restDetection(passedTime);
    cameraPass();
    quakePass();
}

void SiegeWorld::updatePhysics() {
    const SiegeSettings& s = context_.settings();
    const double dt = context_.time().delta * s.SIEGE_TIME_SPEED_PHYSICS;
    // Every good step is saved, so after a failed one the world returns to the last state the
    // solver accepted.
    if (physics_->update(dt, s.SIEGE_PHYSICS_ITERATIONS)) {
        errorCounter_ -= 1;
        context_.snapshot().save(*this);
        return;
    }
    Log::error("PHYSICS BROKE BADLY. DOING SOME SERIOUSLY MESSED UP SHIT TO FIX IT..");
    context_.snapshot().restore(*this);
    errorCounter_ += 1;
    if (errorCounter_ > ERRORS_BEFORE_ALERT && Const::QUIT_ON_PHYSICS_ERROR) {
        context_.alert(PHYSICS_ALERT, [this] { context_.leaveGame(); });
        context_.setPaused(true);
    }
}

void SiegeWorld::objectUpdate(SiegeObject& o) {
    // The position must be refreshed first, as the tests below read the object's copy and not the
    // body.
    o.update();
    context_.checkFaceHit(o);
    // There is no upper limit, so an object thrown high may fall back into the level.
    if (o.dead || o.y() < worldBounds.y1() || o.x() < worldBounds.x1() || o.x() > worldBounds.x2()) {
        if (&o == context_.flyingProjectile())
            if (context_.camera()) SiegeCameraAnimator::doComeback(context_, context_.uiJuggler());
        removeObject(o);
        return;
    }
    if (context_.paused() || context_.buildMode() || o.physics->asleep()) return;
    const double r = o.radius();
    // The radius is half the model's height for every shape. With radius 15 at x 410 and y 30, the
    // edges 395 and 15 lie below 400 and 20, so the object dies.
    if ((o.x() - r < THORNS_LEFT && o.y() - r < THORNS_TOP) ||
        (o.x() + r > THORNS_RIGHT && o.y() - r < THORNS_TOP)) {
        o.die(true, false);
        return;
    }
    const double w = o.physics->torque();
    if (w > -SPIN_STILL && w < SPIN_STILL) return;
    // Ground hits are not kept as contacts, so a ball rolling alone on the ground also qualifies.
    // A slow spin such as 2 is stopped outright, which lets the ball come to rest.
    if (o.noObjectContacts() && SiegeObjectShapes::isCircle(o.model.shape) && w > -SPIN_ROLL &&
        w < SPIN_ROLL) {
        o.physics->setTorque(0);
    } else if (o.x() > levelBounds.x2()) {
        // Beyond the right edge the spin loses a quarter per frame, 4 becoming 3.
        o.physics->setTorque(w * SPIN_DAMP);
    }
}

void SiegeWorld::restDetection(double passedTime) {
    if (awakeCount != 0) {
        allAsleep_ = false;
        // Any awake object restarts the wait at zero and allows a new rest report.
        sleepTimer_ = 0;
        return;
    }
    // An empty timer means no wait has begun, so a still world reports nothing yet.
    if (!sleepTimer_) return;
    *sleepTimer_ += passedTime;
    if (allAsleep_ || *sleepTimer_ < REST_TIME) return;
    // Set before the callbacks, and it limits the report to once per rest.
    allAsleep_ = true;
    context_.updateInfoText();
    context_.onAllAsleep();
}

void SiegeWorld::cameraPass() {
    SiegeCamera* camera = context_.camera();
    if (!camera) return;
    const bool awaits = context_.activeAbilityAwaits();
    Projectile* flying = context_.flyingProjectile();
    // A projectile past the right edge may bring the camera back while one counted object is still
    // awake; otherwise none may be. A pending ability blocks both cases.
    const bool flyingOff = flying && flying->inPlay && flying->x() > levelBounds.x2() && awakeCount < 2;
    const bool back = (flyingOff || awakeCount < 1) && !awaits;
    if (camera->allowComeback && back) {
        SiegeCameraAnimator::doComeback(context_, context_.uiJuggler());
        // Cleared so that the return starts once and is not restarted each frame.
        camera->allowComeback = false;
        context_.setFlyingProjectile(nullptr);
    }
    // Read again because the return above may just have cleared the projectile.
    flying = context_.flyingProjectile();
    if (flying && flying->inPlay) camera->follow(*flying);
    if (camera->dirty) camera->interpolateToBounds();
}

void SiegeWorld::quakePass() {
    SiegeCamera* camera = context_.camera();
    if (quake_ > 0) {
        // Caps the strength before use: 20 shakes at 12 and leaves 11.9, so the strongest quake
        // fades over about 120 frames.
        if (quake_ > QUAKE_MAX) quake_ = QUAKE_MAX;
        const double u1 = Random::next(), u2 = Random::next();
        if (camera) {
            camera->setOffset(u1 * quake_, u2 * quake_);
            camera->update();
        }
        quake_ -= QUAKE_FALL;
    } else if (quake_ < 0) {
        // The strength has dropped below zero, so the camera offset is put back to the centre
        // once.
        quake_ = 0;
        if (camera) {
            camera->setOffset(0, 0);
            camera->update();
        }
    }
}
