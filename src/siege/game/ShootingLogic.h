#pragma once
// The rules of a siege game while shooting: which weapon is loaded and whether the player may
// fire it, what a shot does and counts, the game timer, when a game is over and what its end does
// in each game mode. A game ends once: a restart or a surrender during the wait after the last
// target cancels that wait.

#include <functional>
#include <memory>
#include <optional>

#include "data/model/SiegeSingleplayerRewards.h"
#include "platform/core/Lifetime.h"
#include "siege/world/projectiles/ProjectileVO.h"

class EndScreenPad;
class HudShooting;
class InputEvent;
class ServerError;
class ProjectilesMenu;
class Projectile;
class SiegeContext;

class ShootingLogic {
public:
    static constexpr double END_DELAY = 1;
    static constexpr double SLOW_DOWN_SPEED = 0.333, SLOW_DOWN_TIME = 2;
    static constexpr double CAMERA_MARGIN = 40;
    static constexpr const char* NO_AMMO =
        "You have no more ammunition.\nWould you like to visit the store and buy some?\n(you will leave "
        "the game if you choose 'No')";
    static constexpr const char* PUBLISHED = "You have successfully published a new public challenge.";

    explicit ShootingLogic(SiegeContext& context);
    ~ShootingLogic();
    ShootingLogic(const ShootingLogic&) = delete;
    ShootingLogic& operator=(const ShootingLogic&) = delete;

    void onGameStart();
    void onAllTreasureScored();
    void onAllAsleep();
    void surrender();
    void leaveGame();
    void selectProjectile(int weaponId);
    bool canFireSelected() const;
    void shootProjectile(double angle, double power);

    // What the last campaign end paid; none before.
    std::optional<SiegeSingleplayerRewards> paidRewards;
    int selectedWeapon = 1;
    // The campaign end screen while it is shown.
    std::weak_ptr<EndScreenPad> endScreen;

private:
    void onModeChange();
    void enable();
    void disable();
    void onSlide(InputEvent& e);
    void onRelease(InputEvent& e);
    void onTap(InputEvent& e);
    void onFrame(double passedTime);
    void endGame();
    void campaignEnd();
    // Sends the result of a challenge, or of a public game when `isPublic`.
    void challengeEnd(bool isPublic);
    void publishEnd();
    std::function<void(const ServerError&)> failedSend();
    void askOutOfAmmo();
    void closingSteps();
    HudShooting* hud() const;
    ProjectilesMenu* menu() const;

    SiegeContext& context_;
    std::unique_ptr<Projectile> selectedProjectile_;
    std::unique_ptr<Lifetime> pendingEnd_;
    bool timerOn_ = false;
    bool ended_ = false;
    bool enabled_ = false;
    Lifetime life_;
};
