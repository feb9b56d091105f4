/*
 * Builds, links and takes down the parts of one siege game, and passes the world's questions on to
 * them. The constructor leaves the parts empty; init creates them, setBuildMode then switches
 * between editing and shooting, and onEnterFrame drives particles and interface tweens. Score,
 * ability and slingshot state lives in the shooting context, so those calls do nothing or give an
 * empty answer before init.
 */
#include "siege/SiegeContext.h"

#include "data/Conf.h"
#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "global/Log.h"
#include "platform/core/Event.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/Stage.h"
#include "siege/SiegeScr.h"
#include "siege/editor/BuildingContext.h"
#include "siege/game/ShootingContext.h"
#include "siege/game/ShootingLogic.h"
#include "siege/game/SiegeSettingsSource.h"
#include "siege/game/SiegeSoundsController.h"
#include "siege/hud/Hud.h"
#include "siege/hud/shooting/HudShooting.h"
#include "siege/input/SiegeInputHandler.h"
#include "siege/slingshot/Slingshot.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/camera/SiegeCamera.h"
#include "siege/world/projectiles/Projectile.h"

SiegeContext::SiegeContext(SiegeScr& scr, AppContext& appContext)
    : GameContext(scr, appContext), screen(scr), userDataCtrl(appContext.userDataCtrl) {}

// Covers an owner that did not call dispose. The call is qualified because a destructor should run
// this class's own version, and the parts still exist at this point.
SiegeContext::~SiegeContext() {
    if (!GameContext::disposed()) SiegeContext::dispose();
}

// The order matters: each part that takes the context receives it half built, so the mode, the
// building flag, the clock speed and the settings are in place first, and the HUD comes last, when
// the other parts can be reached.
void SiegeContext::init(GameMode mode) {
    ready_ = true;
    gameMode = mode;
    buildingAllowed = mode == GameMode::REBUILDING;
    time().setBaseSpeed(Conf::ig().SIEGE_TIME_BASE_SPEED);
    settings_ = SiegeSettingsSource::current();

    uiJuggler_ = std::make_unique<Juggler>();
    particles_ = std::make_unique<ParticlesManager>(PARTICLES);
    world_ = std::make_unique<SiegeWorld>(*this);
    camera_ = std::make_unique<SiegeCamera>(*this);
    input_ = std::make_unique<SiegeInputHandler>(*this);
    // Without user data there is no preference to read, and sound effects are on.
    const bool sfx = !userDataCtrl || userDataCtrl->preferences().audio.sfxEnabled();
    sounds_ = std::make_unique<SiegeSoundsController>(nullptr, sfx, buildingAllowed);
    shooting_ = std::make_unique<ShootingContext>(*this);
    shooting_->logic = std::make_unique<ShootingLogic>(*this);
    shooting_->freeShooting = GameModes::freeShooting(mode);
    if (buildingAllowed && !building_) building_ = std::make_unique<BuildingContext>(*this);
    hud_ = std::make_unique<Hud>(*this);
}

// Switches between editing and shooting. A refused request changes nothing. Otherwise the flags
// are set before the graphics and the HUD are told, and the event goes out last, so its listeners
// find the new mode in place.
void SiegeContext::setBuildMode(bool value) {
    if (value && !buildingAllowed) {
        error(BUILD_REFUSED);
        return;
    }
    // The clock's lower limit lets game time creep on while editing.
    time().speed = value ? 0 : 1;
    buildMode_ = value;
    physicsOnFlag = !value;
    if (world_) world_->graphics().handleGameModeChange(value);
    if (hud_) hud_->showModeHud(value);
    if (camera_) camera_->update();
    // Damage is off after a switch in either direction; it stays off until setAllowDamage turns it
    // on.
    allowDamage_ = false;
    Event event(SiegeEvent::MODE_CHANGE);
    dispatchEvent(event);
}

Slingshot* SiegeContext::slingshot() const { return shooting_ ? shooting_->slingshot.get() : nullptr; }

// The shooting context becomes the owner. Before init there is none, and the slingshot passed in
// is destroyed on return.
void SiegeContext::setSlingshot(std::unique_ptr<Slingshot> s) {
    if (shooting_) shooting_->slingshot = std::move(s);
}

double SiegeContext::scaleFactor() const { return appContext().scaleFactor(); }
// Off the stage, the size falls back to 1280 by 960.
double SiegeContext::stageWidth() const { return stage() ? stage()->stageWidth() : 1280; }
double SiegeContext::stageHeight() const { return stage() ? stage()->stageHeight() : 960; }

// The key ties the listener to its owner: removeFrameListener needs the same pointer to find it.
void SiegeContext::addFrameListener(const void* key, FrameListener listener) {
    on<GameContextEvent>(GameContextEvent::ENTER_FRAME, key,
                         [fn = std::move(listener)](GameContextEvent& e) { fn(e.passedTime); });
}

void SiegeContext::removeFrameListener(const void* key) {
    GameContext::removeEventListener(GameContextEvent::ENTER_FRAME, key);
}

void SiegeContext::resetStats() {
    if (shooting_) shooting_->resetStats();
}

std::optional<std::string> SiegeContext::levelName() const { return screen.initMapData.name; }

Projectile* SiegeContext::flyingProjectile() const {
    return shooting_ ? shooting_->flyingProjectile : nullptr;
}
void SiegeContext::setFlyingProjectile(Projectile* p) {
    if (shooting_) shooting_->flyingProjectile = p;
}
bool SiegeContext::activeAbilityAwaits() const { return shooting_ && shooting_->activeAbilityAwaits(); }
void SiegeContext::setActiveAbilityAwaits(bool value) {
    if (shooting_) shooting_->abilityAwaits = value;
}
void SiegeContext::setScoreMax(int value) {
    if (shooting_) shooting_->scoreMax = value;
}
void SiegeContext::addScore() {
    if (shooting_) ++shooting_->score;
}
bool SiegeContext::scoredAllTreasure() const { return shooting_ && shooting_->scoredAllTreasure(); }
void SiegeContext::setWorldDamaged() {
    if (shooting_) shooting_->worldDamaged = true;
}
// The logic is checked separately because the shooting context is created before it.
void SiegeContext::onAllTreasureScored() {
    if (shooting_ && shooting_->logic) shooting_->logic->onAllTreasureScored();
}
void SiegeContext::onAllAsleep() {
    if (shooting_ && shooting_->logic) shooting_->logic->onAllAsleep();
}
void SiegeContext::leaveGame() { screen.leaveGame(); }

void SiegeContext::alert(const std::string& message, std::function<void()> onOk) {
    screen.popAlerto(message, std::move(onOk));
}

void SiegeContext::updateInfoText() {
    if (hud_ && hud_->shooting()) hud_->shooting()->updateInfoText();
}

void SiegeContext::checkFaceHit(SiegeObject& object) {
    if (Slingshot* s = slingshot()) s->checkFaceHit(object);
}

void SiegeContext::setShowArrowOld(bool value) {
    if (Slingshot* s = slingshot()) s->showArrowOld = value;
}

bool SiegeContext::movingCamera() const { return input_ && input_->movingCamera(); }

// Before init callers get the silent member, so they can use the reference without a check.
SiegeSounds& SiegeContext::sounds() { return sounds_ ? static_cast<SiegeSounds&>(*sounds_) : silence_; }

void SiegeContext::onEnterFrame(EnterFrameEvent& event) {
    GameContext::onEnterFrame(event);
    // Checked after the base class has handled the frame, since that handling may dispose of the
    // game.
    if (!ready_ || GameContext::disposed()) return;
    // Particles follow game time and stand still in a pause. The interface juggler below runs on
    // real time, so menus and fades keep moving while the game is paused.
    if (!paused()) particles_->update(time().delta);
    uiJuggler_->advanceTime(timeDelta);
}

void SiegeContext::dispose() {
    // A second call ends here, which lets the destructor and the owner both ask for disposal.
    if (GameContext::disposed()) return;
    // The world's pictures go before the asset managers that hold their textures.
    if (uiJuggler_) uiJuggler_->purge();
    if (hud_) hud_->dispose();
    if (building_) building_->dispose();
    if (input_) input_->dispose();
    if (world_) world_->dispose();
    if (shooting_) {
        // The slingshot goes before the shooting context that owns it.
        if (shooting_->slingshot) shooting_->slingshot->dispose();
        shooting_->dispose();
    }
    if (particles_) particles_->dispose();
    if (camera_) camera_->dispose();
    // The base class goes last: it holds the asset managers, and the parts above still check its
    // disposed state.
    GameContext::dispose();
}
