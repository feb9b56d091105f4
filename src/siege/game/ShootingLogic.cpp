/*
 * Runs a siege game from the first pull of the slingshot to its end. Shooting mode hooks up the
 * input: a slide loads and aims the prepared projectile, a release fires it and prepares the next,
 * a tap triggers the ability of the one in flight. Games finish in endGame, reached after a delay
 * once the last target is scored, at once on surrender, or in single player when all lies still
 * after the last allowed shot. Counts and permission to fire sit in ShootingContext; the prepared
 * projectile, timer and pending end sit here. Server answers check a guard before touching this
 * object.
 */
#include "siege/game/ShootingLogic.h"

#include <algorithm>

#include "data/challenges/ChallengeIntermediary.h"
#include "data/challenges/ChallengeModel.h"
#include "data/user/UserDataController.h"
#include "engine/audio/MusicController.h"
#include "engine/help/Help.h"
#include "global/AppContext.h"
#include "global/Const.h"
#include "global/Log.h"
#include "platform/display/Juggler.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"
#include "siege/game/ShootingContext.h"
#include "siege/game/SiegeSoundsController.h"
#include "siege/hud/Hud.h"
#include "siege/hud/end/EndScreenPad.h"
#include "siege/hud/shooting/HudShooting.h"
#include "siege/hud/weapons/ProjectilesMenu.h"
#include "siege/hud/weapons/ProjectilesMenuItem.h"
#include "siege/input/InputEvent.h"
#include "siege/input/SiegeInputHandler.h"
#include "siege/physics/adapter/PhysicalObject.h"
#include "siege/physics/adapter/PhysicsUtils.h"
#include "siege/slingshot/Slingshot.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/camera/SiegeCamera.h"
#include "siege/world/projectiles/Projectile.h"
#include "siege/world/projectiles/ProjectileFactory.h"
#include "ui/screen/InterscreenData.h"
#include "ui/screen/ScreenIds.h"

// Gives null while the context has no Hud, so the callers here test the result and the rules still
// run without a display.
HudShooting* ShootingLogic::hud() const {
    Hud* frame = context_.hud();
    return frame ? frame->shooting() : nullptr;
}

ProjectilesMenu* ShootingLogic::menu() const {
    HudShooting* h = hud();
    return h ? h->projectilesMenu() : nullptr;
}

// The address of timerOn_ serves as the key of the frame listener, and the destructor passes the
// same address to take it off. The listener stays registered in both modes; onFrame itself decides
// whether time counts.
ShootingLogic::ShootingLogic(SiegeContext& context) : context_(context) {
    context_.addEventListener(
        SiegeEvent::MODE_CHANGE, this, [this](Event&) { onModeChange(); }, life_.guard());
    context_.addFrameListener(&timerOn_, [this](double dt) { onFrame(dt); });
}

ShootingLogic::~ShootingLogic() {
    // A disposed context is left alone. Otherwise the frame listener has to go, since it captures
    // this without a guard and would run on a destroyed object.
    if (!context_.GameContext::disposed()) {
        context_.removeFrameListener(&timerOn_);
        context_.removeEventListener(SiegeEvent::MODE_CHANGE, this);
    }
}

void ShootingLogic::onModeChange() {
    if (context_.buildMode())
        disable();
    else
        enable();
}

void ShootingLogic::enable() {
    Log::print("SHOOTING MODE");
    ShootingContext& s = *context_.shooting();
    // The level counts as won once the score reaches this number: with 3 targets, at score 3. A
    // scoreMax left at 0 would make scoredAllTreasure true before the first shot.
    if (SiegeWorld* w = context_.world()) s.scoreMax = w->targetsCount;
    if (ProjectilesMenu* m = menu()) {
        m->onProjectileSelectedCallback = [this, g = life_.guard()](const siege::ProjectileVO& vo) {
            if (g.alive()) selectProjectile(static_cast<int>(vo.ID));
        };
    }
    if (HudShooting* h = hud()) {
        h->setCanShoot(true);
        h->animateIn();
    }
    // Keeps a second call without a disable in between from adding the input listeners twice,
    // which would handle one release two times. The menu callback above needs no such check,
    // because assigning it replaces the previous one.
    if (!enabled_) {
        SiegeInputHandler& in = *context_.input();
        in.on<InputEvent>(
            InputEvent::SLIDE_MONKEY, [this](InputEvent& e) { onSlide(e); }, life_.guard());
        in.on<InputEvent>(
            InputEvent::RELEASE, [this](InputEvent& e) { onRelease(e); }, life_.guard());
        in.on<InputEvent>(
            InputEvent::TAP, [this](InputEvent& e) { onTap(e); }, life_.guard());
    }
    enabled_ = true;
    onGameStart();
    // The tip does not pause the game.
    if (context_.gameMode == GameMode::TEST)
        if (Help* help = context_.appContext().help) help->show(Help::SHOOTING_TEST);
}

// Undoes enable: a menu choice or a pull no longer reaches this object while building. Clearing
// enabled_ lets the next enable register the input listeners again.
void ShootingLogic::disable() {
    enabled_ = false;
    // Back to the editor during the wait after the last target: that game ends here.
    pendingEnd_.reset();
    if (ProjectilesMenu* m = menu()) m->onProjectileSelectedCallback = nullptr;
    context_.input()->removeEventListeners(InputEvent::SLIDE_MONKEY);
    context_.input()->removeEventListeners(InputEvent::RELEASE);
    context_.input()->removeEventListeners(InputEvent::TAP);
}

// Opens the game for firing but leaves score and shot counts alone; ShootingContext::resetStats
// clears those. The timer stays off until the first shot, and a projectile that is already
// prepared is kept instead of being generated anew.
void ShootingLogic::onGameStart() {
    // A restart during the wait after the last target cancels the end that was pending.
    pendingEnd_.reset();
    ended_ = false;
    timerOn_ = false;
    context_.shooting()->setShootingAllowed(true);
    if (HudShooting* h = hud()) h->setCanShoot(true);
    if (!selectedProjectile_) selectProjectile(selectedWeapon);
}

// Replaces the prepared projectile and destroys an unfired one, which is still owned here. The
// weapon id is stored apart from it because a shot gives the projectile away, yet still needs the
// id to charge the supply and prepare the next.
void ShootingLogic::selectProjectile(int weaponId) {
    selectedWeapon = weaponId;
    selectedProjectile_ = ProjectileFactory::generate(weaponId, context_);
}

// Free shooting ignores the supply. Otherwise a supply of 1 is enough, 0 is not, and without a
// user record nothing can be fired. Sliding and releasing both ask this, so a pull begun while
// firing was allowed can still be refused at its release.
bool ShootingLogic::canFireSelected() const {
    const ShootingContext& s = *context_.shooting();
    if (!s.shootingAllowed()) return false;
    if (s.freeShooting) return true;
    return context_.userDataCtrl && context_.userDataCtrl->getProjectileSupplyCount(selectedWeapon) >= 1;
}

// The camera stops following the last shot before permission is checked, so this happens even when
// firing is refused. After that a projectile is found if none is prepared, the pocket is loaded
// only if still empty, and it moves to the position of the slide.
void ShootingLogic::onSlide(InputEvent& e) {
    SiegeCamera* camera = context_.camera();
    context_.uiJuggler().removeTweens(camera);
    if (camera) camera->followFlyingProj = false;
    if (!canFireSelected()) return;
    if (!selectedProjectile_) {
        // Only a menu without any weapon leaves the player without ammunition.
        ProjectilesMenu* m = menu();
        const ProjectilesMenuItem* first = m ? m->selectFirstAvailableItem() : nullptr;
        if (!first) {
            askOutOfAmmo();
            return;
        }
        selectProjectile(static_cast<int>(first->vo.ID));
    }
    Slingshot* slingshot = context_.slingshot();
    if (!slingshot) return;
    if (!slingshot->loaded()) slingshot->setProjectile(*selectedProjectile_);
    slingshot->setPocketPosition(e.position);
    // Moves the camera left, never right, to keep CAMERA_MARGIN beyond the pull. A pull to world x
    // 100 gives 60: a camera at 90 goes to 60, one at 20 stays. A pull to 30 would give -10 and is
    // held at 0.
    const double left = std::max(0.0, static_cast<double>(e.worldPosition.x) - CAMERA_MARGIN);
    if (camera && camera->x() > left) camera->setX(left);
}

void ShootingLogic::onRelease(InputEvent&) {
    if (!canFireSelected()) return;
    Slingshot* slingshot = context_.slingshot();
    if (!slingshot) return;
    if (SiegeSoundsController* sounds = context_.siegeSounds()) sounds->playSoundSlingshotRelease();
    // Angle and power are read as arguments, so they are taken before shootProjectile empties the
    // pocket.
    shootProjectile(slingshot->strings->getStretchAngle(), slingshot->strings->getStretchPower());
}

void ShootingLogic::onTap(InputEvent& e) {
    Projectile* p = context_.flyingProjectile();
    if (p && p->alive() && context_.activeAbilityAwaits()) p->activateAbility(e.position.x, e.position.y);
}

// Hands the prepared projectile to the world, counts and charges the shot, then prepares the next
// one. Without a prepared projectile it returns before anything is counted or charged.
void ShootingLogic::shootProjectile(double angle, double power) {
    if (!selectedProjectile_) return;
    ShootingContext& s = *context_.shooting();
    if (context_.gameMode == GameMode::SINGLEPLAYER)
        if (HudShooting* h = hud()) h->updateInfoTextToStars();
    Log::print("shot " + std::to_string(selectedWeapon) + " at " + std::to_string(angle) + ", " +
               std::to_string(power));
    // Has to come before onShot, which raises shotsCount: only the first shot finds 0 here and
    // starts the timer, so the time spent aiming it is not counted.
    if (s.gameResult.shotsCount == 0) {
        s.gameResult.time = 0;
        timerOn_ = true;
    }
    Slingshot* slingshot = context_.slingshot();
    const Point launch = slingshot ? slingshot->getCenterWorldPosition() : Point{264.5f, 228.75f};
    Projectile& p =
        context_.world()->shootProjectile(std::move(selectedProjectile_), launch.x, launch.y, angle, power);
    s.onShot(p);
    if (HudShooting* h = hud()) h->onShot();
    if (slingshot) slingshot->releaseProjectile();
    s.flyingProjectile = &p;
    s.abilityAwaits = p.hasActiveAbility();
    SiegeCamera* camera = context_.camera();
    // The listener's id is known only after on() returns, yet the handler needs it to remove
    // itself. Both share it through this pointer, so only the first collision of the shot allows
    // the camera to come back.
    auto first = std::make_shared<ListenerId>(0);
    PhysicalObject* body = p.physics.get();
    *first = body->on<SiegeEvent>(
        SiegeEvent::COLLISION,
        [camera, body, first](SiegeEvent&) {
            if (camera) camera->allowComeback = true;
            body->removeEventListener(*first);
        },
        p.guard());
    if (!s.freeShooting && context_.userDataCtrl) {
        // The straw is never used up, so a supply-spending game always has a weapon.
        const int left = context_.userDataCtrl->offsetProjectileSupplyCount(selectedWeapon, -1);
        ProjectilesMenu* m = menu();
        // The menu is refreshed before it is asked for a weapon, so that its choice can rest on
        // the supply left after this shot.
        if (m) m->updateUserData(context_.userDataCtrl);
        // Firing the last of a supply of 1 leaves 0 and moves on to the menu's first available
        // weapon, or to weapon 1 if there is no menu or no active item. A supply of 2 leaves 1 and
        // the weapon stays.
        if (left <= 0) {
            const ProjectilesMenuItem* next = m ? m->selectFirstAvailableItem() : nullptr;
            selectedWeapon = next && next->active() ? static_cast<int>(next->vo.ID) : 1;
        }
    }
    // The move into the world left selectedProjectile_ empty; without a new one the next release
    // would do nothing.
    selectProjectile(selectedWeapon);
    PhysicsUtils::setInstantSleep(false);
    context_.setAllowDamage(true);
    context_.world()->sloMo.disable(true);
    context_.world()->sloMo.allowed = true;
    if (camera) camera->onShot();
    // The shot was counted above, so the one that brings shotsCount up to MIN_1STAR_SHOTS is the
    // last of a single player game. The game itself goes on until the targets are scored or
    // onAllAsleep finds everything at rest.
    if (context_.gameMode == GameMode::SINGLEPLAYER &&
        s.gameResult.shotsCount >= static_cast<unsigned>(Const::MIN_1STAR_SHOTS))
        s.setShootingAllowed(false);
}

void ShootingLogic::onFrame(double passedTime) {
    if (!timerOn_ || context_.paused()) return;
    // Whole milliseconds of each frame; the fraction is dropped.
    context_.shooting()->gameResult.time += static_cast<std::int32_t>(passedTime * 1000);
}

void ShootingLogic::onAllTreasureScored() {
    ShootingContext& s = *context_.shooting();
    if (s.gameOver) {
        Log::print("all targets scored again after the game was over");
        return;
    }
    timerOn_ = false;
    s.gameOver = true;
    s.setShootingAllowed(false);
    Log::print("The game is about to end");
    // The delayed call carries this Lifetime's guard, so resetting pendingEnd_ is what cancels it.
    // ended_ stays false during the wait although gameOver is already set, which lets a surrender
    // still pass through endGame.
    pendingEnd_ = std::make_unique<Lifetime>();
    context_.juggler().delayedCall(
        END_DELAY, [this] { endGame(); }, pendingEnd_->guard());
}

// Ends a single player game that ran out of shots with targets still standing. A full score is
// left to the delayed end of onAllTreasureScored, and an ability not yet used holds the end back
// because it may still hit something.
void ShootingLogic::onAllAsleep() {
    if (context_.gameMode != GameMode::SINGLEPLAYER) return;
    ShootingContext& s = *context_.shooting();
    if (s.scoredAllTreasure()) return;
    if (s.gameResult.shotsCount >= static_cast<unsigned>(Const::MIN_1STAR_SHOTS) && !s.gameOver &&
        !s.activeAbilityAwaits())
        endGame();
}

// The result is marked before endGame reads it: campaignEnd gives no stars to a surrendered game,
// even if all targets were scored.
void ShootingLogic::surrender() {
    ShootingContext& s = *context_.shooting();
    s.gameResult.shotsCount = ShootingGameResult::SURRENDERED_SHOTS;
    s.gameResult.shotsList.clear();
    s.gameResult.surrendered = true;
    if (HudShooting* h = hud()) h->hideScore();
    // A surrender during the wait after the last target takes the place of that end.
    pendingEnd_.reset();
    endGame();
}

void ShootingLogic::leaveGame() { context_.screen.leaveGame(); }

void ShootingLogic::endGame() {
    // The delayed call, the resting world and a surrender can each lead here. The first one wins,
    // and the others return until onGameStart clears ended_, so rewards are not paid or results
    // sent twice for one game.
    if (ended_) return;
    ended_ = true;
    pendingEnd_.reset();
    ShootingContext& s = *context_.shooting();
    s.gameOver = true;
    s.setShootingAllowed(false);
    Log::print("The game is ending");
    timerOn_ = false;
    if (auto shown = endScreen.lock()) shown->die();
    endScreen.reset();
    SiegeScr& screen = context_.screen;
    // Modes that break go on to closingSteps, which stops the music and slows the world. Those
    // that return skip it: a test or rebuilding game asks about a restart, and publishing goes on
    // at normal speed.
    switch (context_.gameMode) {
        case GameMode::SINGLEPLAYER: campaignEnd(); break;
        case GameMode::TEST:
            screen.popConfirmo(
                "Give it another go?", [&screen] { screen.restartInitLevel(); },
                [&screen] { screen.leaveGame(); }, 60, true);
            return;
        case GameMode::REBUILDING:
            screen.popConfirmo(
                "Reset the level?", [&screen] { screen.restartInitLevel(); },
                [this, &screen] {
                    if (HudShooting* h = hud())
                        h->onButtonBack();
                    else
                        screen.leaveGame();
                },
                60, true);
            return;
        case GameMode::CHALLENGE: challengeEnd(false); break;
        case GameMode::PUBLIC: challengeEnd(true); break;
        case GameMode::PUBLIC_CREATE:
            // The world keeps its pace and music behind the publishing.
            publishEnd();
            return;
        case GameMode::UNDEFINED: screen.leaveGame(); break;
    }
    closingSteps();
}

void ShootingLogic::campaignEnd() {
    ShootingContext& s = *context_.shooting();
    ShootingGameResult& result = s.gameResult;
    const std::optional<CampaignMapMeta>& meta = context_.campaignMapMeta;
    result.stars = 0;
    if (s.scoredAllTreasure() && !result.surrendered) {
        // The level's own thresholds decide the stars. Without them a win gives one star at most,
        // and none when it took more than MIN_1STAR_SHOTS.
        if (meta)
            result.stars = meta->starsFor(result.shotsCount);
        else
            result.stars = result.shotsCount <= static_cast<unsigned>(Const::MIN_1STAR_SHOTS) ? 1 : 0;
    }
    // The stars held before this game, 0 without a record. They are read before
    // campaignLevelFinished gets the new result, so the rewards are worked out against the old
    // standing.
    const unsigned before = meta && meta->userCampaignMapData ? meta->userCampaignMapData->records.stars : 0;
    UserDataController* user = context_.userDataCtrl;
    SiegeSingleplayerRewards paid;
    if (user) {
        // The rewards and the level's record are one change of the user record.
        const UserDataController::Change change(*user);
        if (meta) paid = user->processRewards(meta->rewards, before, result);
        // Rewards are processed for a starless result too, but only one star or more records the
        // level as finished. The level number comes from InterscreenData when above 0, else from
        // the map: a current level of 0 with a levelNum of 7 records 7.
        if (result.stars >= 1) {
            const InterscreenData* between = context_.appContext().interscreenData;
            const int level = between && between->currentSinglePlayerLevelN > 0
                                  ? between->currentSinglePlayerLevelN
                                  : (meta ? meta->levelNum : 0);
            user->campaignLevelFinished(level, result);
        }
    }
    paidRewards = paid;
    endScreen = context_.screen.showCampaignEnd(result, paid);
}

void ShootingLogic::challengeEnd(bool isPublic) {
    SiegeScr& screen = context_.screen;
    InterscreenData* between = context_.appContext().interscreenData;
    ChallengeIntermediary* challenges = context_.appContext().challenges;
    UserDataController* user = context_.userDataCtrl;
    // Without the server's client there is nothing to send the game to.
    if (!between || !challenges || !user) return screen.leaveGame();
    const ShootingGameResult result = context_.shooting()->gameResult;
    const std::int64_t me = user->userData().userId;
    ChallengeModel& challenge = between->currentChallengeIncoming;
    // In a public game the player takes the receiver's place, so that side is filled in directly.
    // In a challenge between two players setMyResult is given the user id instead.
    if (isPublic) {
        challenge.receiverResultData = result;
        challenge.receiverId = static_cast<int>(me);
        challenge.receiverName = user->userData().userName.value_or("");
    } else {
        challenge.setMyResult(result, me);
    }
    screen.showWaitingOverlay();
    const Guard alive = life_.guard();
    // The id and the result are copied because the answer comes later: it must deregister the
    // challenge that was sent, whatever currentChallengeIncoming holds by then.
    const int id = challenge.id;
    challenges->finish(
        id, result,
        [alive, this, between, user, result, me, id](const nlohmann::json& data) {
            if (!alive.alive()) return;
            SiegeScr& scr = context_.screen;
            scr.hideWaitingOverlay();
            if (data.is_object() && data.contains("userData")) user->setUserData(data["userData"]);
            user->deregisterUnfinishedChallenge(id);
            ChallengeModel& played = between->currentChallengeIncoming;
            if (played.userIsReceiver(me))
                played.receiverResultData = result;
            else
                played.senderResultData = result;
            scr.nextScrID = std::string(ScreenIds::CHALLENGE_END);
            scr.leaveGame();
        },
        failedSend());
}

void ShootingLogic::publishEnd() {
    SiegeScr& screen = context_.screen;
    InterscreenData* between = context_.appContext().interscreenData;
    ChallengeIntermediary* challenges = context_.appContext().challenges;
    UserDataController* user = context_.userDataCtrl;
    // Without the server's client there is nothing to send the game to.
    if (!between || !challenges || !user) return screen.leaveGame();
    between->currentChallengeOutgoing.senderResultData = context_.shooting()->gameResult;
    // A shared copy goes out and lives until the answer arrives. It is written back to
    // currentChallengeOutgoing only after a success that finds the game still open.
    auto challenge = std::make_shared<ChallengeModel>(between->currentChallengeOutgoing);
    screen.showWaitingOverlay();
    const Guard alive = life_.guard();
    challenges->createPublic(
        challenge,
        [alive, this, between, user, challenge](const nlohmann::json& data) {
            // The server's balance counts even when the game was left before the answer came.
            if (alive.alive()) user->temporaryBananasOffset = 0;
            if (data.is_object() && data.contains("userData")) user->setUserData(data["userData"]);
            if (!alive.alive()) return;
            SiegeScr& scr = context_.screen;
            scr.hideWaitingOverlay();
            between->currentChallengeOutgoing = *challenge;
            scr.nextScrID = std::string(ScreenIds::CHALLENGES_SCREEN);
            scr.popAlerto(PUBLISHED, [&scr] { scr.leaveGame(); });
        },
        failedSend());
}

// Builds the failure handler shared by both kinds of sending. It holds the application context by
// its own pointer, since the balance may be asked for after this object is gone; this is used only
// once the guard has been checked.
std::function<void(const ServerError&)> ShootingLogic::failedSend() {
    // The message, and the game leaves by the way back once it is read.
    return [alive = life_.guard(), this, app = &context_.appContext()](const ServerError& error) {
        // An answer lost on the way may hide a result or a game the server took, and its bet:
        // the balance is asked again. A refusal changed nothing.
        if (error.id != ServerError::STATUS_ERROR) app->syncUserData();
        if (!alive.alive()) return;
        SiegeScr& scr = context_.screen;
        scr.popError(error, [&scr] { scr.leaveGame(); });
    };
}

// Lets the world run on slowly behind the end of the game. A clock at speed 1 glides to 0.333,
// about a third, over SLOW_DOWN_TIME, and the guard ends the tween together with this object.
void ShootingLogic::closingSteps() {
    if (MusicController* music = context_.appContext().musicCtrl) music->stopCurrentTrack();
    if (HudShooting* h = hud()) h->setCanShoot(false);
    TimeManager* clock = &context_.time();
    context_.uiJuggler()
        .tween(life_.guard(), clock, SLOW_DOWN_TIME)
        .to([clock] { return static_cast<float>(clock->speed); }, [clock](float v) { clock->speed = v; },
            static_cast<float>(SLOW_DOWN_SPEED));
}

void ShootingLogic::askOutOfAmmo() {
    warn("No projectiles available for shooting");
    SiegeScr& screen = context_.screen;
    // Accepting opens the shop and keeps the game; declining counts as a surrender, so the game
    // still runs through endGame for its mode.
    screen.popConfirmo(
        NO_AMMO, [&screen] { screen.onButtonShop(); }, [this] { surrender(); }, 75, true);
}
