#pragma once
// Everything the world asks of the siege game: its clocks and schedulers, its switches, its
// shooting state, HUD, slingshot, input and sounds. The siege game's context implements it; so
// does the headless stand-in with which the level tool and the tests run the real world.

#include <functional>
#include <optional>
#include <string>

class AdvancedAssetsManager;
class DisplayObjectContainer;
class Juggler;
class ParticlesManager;
class Projectile;
class SiegeCamera;
class SiegeObject;
class SiegeSettings;
class SiegeWorld;
class TimeManager;
class WorldSnapshot;

// The sound effects of the siege game, by material or projectile id.
class SiegeSounds {
public:
    virtual ~SiegeSounds() = default;
    virtual void playSoundObjectDieDefault() {}
    virtual void playSoundObjectDamageBlock(int /*materialId*/) {}
    virtual void playSoundObjectDieBlock(int /*materialId*/) {}
    virtual void playSoundObjectDieTreasure() {}
    virtual void playSoundObjectDamageProjectile(int /*projectileId*/) {}
    virtual void playSoundObjectDieProjectile(int /*projectileId*/) {}
    virtual void playSoundObjectActivateProjectile(int /*projectileId*/) {}
};

class ISiegeContext {
public:
    using FrameListener = std::function<void(double passedTime)>;
    virtual ~ISiegeContext() = default;

    // Clock, schedulers, pictures and the display.
    virtual TimeManager& time() = 0;
    // Game time: stands still while the game is paused.
    virtual Juggler& juggler() = 0;
    // Real time: runs also while the game is paused.
    virtual Juggler& uiJuggler() = 0;
    // None when the world runs without pictures.
    virtual AdvancedAssetsManager* assets() = 0;
    virtual DisplayObjectContainer& root() = 0;
    virtual ParticlesManager& particlesManager() = 0;
    virtual double scaleFactor() const = 0;
    virtual double stageWidth() const = 0;
    virtual double stageHeight() const = 0;
    // The per-frame event, with the frame's game-time step.
    virtual void addFrameListener(const void* key, FrameListener listener) = 0;
    virtual void removeFrameListener(const void* key) = 0;

    // Switches and records of the game.
    virtual bool paused() const = 0;
    virtual void setPaused(bool value) = 0;
    virtual bool physicsOn() const = 0;
    virtual bool buildMode() const = 0;
    virtual bool allowDamage() const = 0;
    virtual void setAllowDamage(bool value) = 0;
    virtual bool disposed() const = 0;
    virtual WorldSnapshot& snapshot() = 0;
    virtual void resetStats() = 0;
    virtual const SiegeSettings& settings() const = 0;
    // The name of the level the screen was started with, when it has one.
    virtual std::optional<std::string> levelName() const = 0;
    virtual SiegeWorld* world() = 0;
    virtual SiegeCamera* camera() = 0;

    // The shooting state and its logic.
    virtual Projectile* flyingProjectile() const = 0;
    virtual void setFlyingProjectile(Projectile* p) = 0;
    // The stored flag, and a flying projectile that is in play and alive.
    virtual bool activeAbilityAwaits() const = 0;
    virtual void setActiveAbilityAwaits(bool value) = 0;
    virtual void setScoreMax(int value) = 0;
    virtual void addScore() = 0;
    virtual bool scoredAllTreasure() const = 0;
    virtual void setWorldDamaged() = 0;
    virtual void onAllTreasureScored() = 0;
    virtual void onAllAsleep() = 0;
    virtual void leaveGame() = 0;

    // HUD, slingshot, input and sounds.
    virtual bool hasHud() const = 0;
    virtual void alert(const std::string& message, std::function<void()> onOk) = 0;
    virtual void updateInfoText() = 0;
    virtual void checkFaceHit(SiegeObject& object) = 0;
    virtual void setShowArrowOld(bool value) = 0;
    virtual bool movingCamera() const = 0;
    virtual SiegeSounds& sounds() = 0;
};
