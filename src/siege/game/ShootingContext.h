#pragma once
// The state of the game being shot: targets scored out of the level's targets, the projectile in
// flight, the result being counted, whether the player may load and fire, and whether the game
// is over. The rules that change it live in ShootingLogic, which it owns.

#include <array>
#include <memory>

#include "data/model/ShootingGameResult.h"
#include "siege/world/projectiles/ProjectileFactory.h"

class Projectile;
class ShootingLogic;
class SiegeContext;
class Slingshot;

class ShootingContext {
public:
    explicit ShootingContext(SiegeContext& context);
    ~ShootingContext();
    ShootingContext(const ShootingContext&) = delete;
    ShootingContext& operator=(const ShootingContext&) = delete;

    // Adds one shot of the projectile's weapon to the result.
    void onShot(const Projectile& projectile);
    void resetStats();
    bool scoredAllTreasure() const { return score >= scoreMax; }
    bool shootingAllowed() const { return shootingAllowed_; }
    // Forbidding also empties the pocket.
    void setShootingAllowed(bool value);
    // Only while the stored flag is set and the flying projectile is in play and alive.
    bool activeAbilityAwaits() const;
    void dispose();

    static constexpr std::array<int, 13> projectiles = ProjectileFactory::ALL_PROJECTILES;

    int score = 0;
    int scoreMax = 0;
    bool worldDamaged = false;
    bool gameOver = false;
    bool freeShooting = false;
    bool abilityAwaits = false;
    Projectile* flyingProjectile = nullptr;
    ShootingGameResult gameResult;
    std::unique_ptr<Slingshot> slingshot;
    std::unique_ptr<ShootingLogic> logic;

private:
    SiegeContext& context_;
    bool shootingAllowed_ = true;
};
