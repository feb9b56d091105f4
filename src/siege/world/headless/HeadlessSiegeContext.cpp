/*
 * Drives a siege world and its camera by calls alone: frame() moves the clocks, listeners and
 * particles on by one step, while shoot() and tap() do what a player's input would. Loading a
 * level forbids damage and slow motion through onGameStart(), and shoot() allows them again, so
 * the level has to be loaded before the shot.
 */
#include "siege/world/headless/HeadlessSiegeContext.h"

#include <algorithm>

#include "engine/GameContext.h"
#include "platform/core/Graveyard.h"
#include "siege/physics/adapter/PhysicsUtils.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/camera/SiegeCamera.h"
#include "siege/world/projectiles/Projectile.h"
#include "siege/world/projectiles/ProjectileFactory.h"

namespace {
// The slingshot's face, relative to its position: what flies into it leftwards bounces back.
constexpr double SLINGSHOT_X = 150, SLINGSHOT_Y = 250;
constexpr double FACE_LEFT = 40, FACE_RIGHT = 80, FACE_TOP = 50, FACE_BOTTOM = 100;
}  // namespace

HeadlessSiegeContext::HeadlessSiegeContext(SiegeSettings settings, AdvancedAssetsManager* assets)
    : settings_(std::move(settings)),
      assets_(assets),
      time_(GameContext::OTHER_MAX_DELTA, GameContext::MIN_SPEED),
      root_(std::make_shared<Sprite>()) {
    listeners_.reserve(8);
    world_ = std::make_unique<SiegeWorld>(*this);
    // Made after the world, because the camera's constructor reads the world's bounds and scales
    // its sprite.
    camera_ = std::make_unique<SiegeCamera>(*this);
}

HeadlessSiegeContext::~HeadlessSiegeContext() {
    // Set first, so that code which asks disposed() during the teardown, as fadeVignette() does,
    // stops there. The world is disposed while the jugglers still hold their entries, and the
    // graveyard is emptied last because removing the objects buried them in it.
    disposed_ = true;
    world_->dispose();
    juggler_.purge();
    uiJuggler_.purge();
    particles_.dispose();
    world_.reset();
    Graveyard::empty();
}

void HeadlessSiegeContext::frame(double realDelta) {
    // The game scheduler moves by the step of the previous frame, as a game context's does.
    if (!paused_) juggler_.advanceTime(time_.delta);
    time_.update(realDelta);
    // Goes by index and reads the size at each turn, since a listener may add another and move the
    // storage. Listeners run while paused too.
    for (std::size_t i = 0; i < listeners_.size(); ++i) listeners_[i].fn(time_.delta);
    if (!paused_) particles_.update(time_.delta);
    uiJuggler_.advanceTime(realDelta);
    Graveyard::empty();
}

void HeadlessSiegeContext::addFrameListener(const void* key, FrameListener listener) {
    // One key has one listener: adding it again replaces the old one and moves it to the end of
    // the order.
    removeFrameListener(key);
    listeners_.push_back({key, std::move(listener)});
}

void HeadlessSiegeContext::removeFrameListener(const void* key) {
    std::erase_if(listeners_, [key](const Registration& r) { return r.key == key; });
}

void HeadlessSiegeContext::resetStats() {
    score = 0;
    worldDamaged = false;
}

bool HeadlessSiegeContext::activeAbilityAwaits() const {
    return awaits_ && flying_ && flying_->inPlay && flying_->alive();
}

void HeadlessSiegeContext::alert(const std::string&, std::function<void()> onOk) {
    ++alerts;
    // Nobody is there to tap, so the answer is given at once.
    if (onOk) onOk();
}

void HeadlessSiegeContext::checkFaceHit(SiegeObject& o) {
    const double dx = o.x() - SLINGSHOT_X, dy = SLINGSHOT_Y - o.y();
    // In world units the window is x from 190 to 230 and y from 150 to 200, edges excluded.
    if (!(dx > FACE_LEFT && dx < FACE_RIGHT && dy > FACE_TOP && dy < FACE_BOTTOM)) return;
    // Only leftward flight bounces; once reversed the velocity points right, so the next check
    // leaves it alone.
    if (!o.physics || o.physics->velocityX() >= 0) return;
    world_->addEffectClip("Smoke", static_cast<float>(o.x()), static_cast<float>(-o.y()));
    o.physics->setVelocity(-o.physics->velocityX(), -o.physics->velocityY());
}

Projectile& HeadlessSiegeContext::shoot(int weaponId, double angle, double power) {
    Projectile& p = world_->shootProjectile(ProjectileFactory::generate(weaponId, *this), LAUNCH_X, LAUNCH_Y,
                                            angle, power);
    ++shots;
    flying_ = &p;
    awaits_ = p.hasActiveAbility();
    SiegeCamera* camera = camera_.get();
    // The listener removes itself at the first collision, but its id is known only when on()
    // returns, so both sides share this cell.
    auto first = std::make_shared<ListenerId>(0);
    PhysicalObject* body = p.physics.get();
    *first = body->on<SiegeEvent>(
        SiegeEvent::COLLISION,
        [camera, body, first](SiegeEvent&) {
            camera->allowComeback = true;
            body->removeEventListener(*first);
        },
        p.guard());
    // From here to the allowed flag, lifts what onGameStart() set; disable(true) also fades out a
    // vignette left from an earlier shot.
    PhysicsUtils::setInstantSleep(false);
    allowDamage_ = true;
    world_->sloMo.disable(true);
    world_->sloMo.allowed = true;
    camera_->onShot();
    return p;
}

void HeadlessSiegeContext::tap(double worldX, double worldY) {
    // The sign of y is turned because display coordinates run opposite to those of the objects, as
    // in checkFaceHit().
    if (activeAbilityAwaits()) flying_->activateAbility(worldX, -worldY);
}
