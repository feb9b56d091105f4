#pragma once
// The siege game reduced to what the world needs: a clock stepped by hand, both schedulers, a
// particle ring, a real camera, and a shooting state that counts shots, score and rests and fires
// from the slingshot's launch point. The level tool and the tests run the real world on it.

#include <memory>
#include <vector>

#include "engine/TimeManager.h"
#include "engine/display/particles/ParticlesManager.h"
#include "platform/display/Juggler.h"
#include "platform/display/Sprite.h"
#include "siege/recording/WorldSnapshot.h"
#include "siege/world/ISiegeContext.h"
#include "siege/world/misc/SiegeSettings.h"

class HeadlessSiegeContext : public ISiegeContext {
public:
    // The slingshot stands at (150, 250); its band's centre is at (114.5, 42.5) of its picture, and
    // shots leave from that x and halfway up to that height.
    static constexpr double LAUNCH_X = 150 + 114.5;
    static constexpr double LAUNCH_Y = 250 - 42.5 / 2;
    static constexpr int PARTICLES = 160;

    explicit HeadlessSiegeContext(SiegeSettings settings = {}, AdvancedAssetsManager* assets = nullptr);
    ~HeadlessSiegeContext() override;

    // One display frame of realDelta seconds.
    void frame(double realDelta);
    // Fires a weapon from the launch point; angle in radians, power from 0 to 1.
    Projectile& shoot(int weaponId, double angle, double power);
    // A tap at a world position during the flight.
    void tap(double worldX, double worldY);

    SiegeWorld& theWorld() { return *world_; }
    Sprite& rootSprite() { return *root_; }
    int shots = 0;
    int score = 0;
    int scoreMax = 0;
    int rests = 0;
    int alerts = 0;
    bool worldDamaged = false;
    bool left = false;

    TimeManager& time() override { return time_; }
    Juggler& juggler() override { return juggler_; }
    Juggler& uiJuggler() override { return uiJuggler_; }
    AdvancedAssetsManager* assets() override { return assets_; }
    DisplayObjectContainer& root() override { return *root_; }
    ParticlesManager& particlesManager() override { return particles_; }
    double scaleFactor() const override { return 1; }
    double stageWidth() const override { return 1280; }
    double stageHeight() const override { return 960; }
    void addFrameListener(const void* key, FrameListener listener) override;
    void removeFrameListener(const void* key) override;
    bool paused() const override { return paused_; }
    void setPaused(bool value) override { paused_ = value; }
    bool physicsOn() const override { return true; }
    bool buildMode() const override { return false; }
    bool allowDamage() const override { return allowDamage_; }
    void setAllowDamage(bool value) override { allowDamage_ = value; }
    bool disposed() const override { return disposed_; }
    WorldSnapshot& snapshot() override { return snapshot_; }
    void resetStats() override;
    const SiegeSettings& settings() const override { return settings_; }
    std::optional<std::string> levelName() const override { return std::nullopt; }
    SiegeWorld* world() override { return world_.get(); }
    SiegeCamera* camera() override { return camera_.get(); }
    Projectile* flyingProjectile() const override { return flying_; }
    void setFlyingProjectile(Projectile* p) override { flying_ = p; }
    bool activeAbilityAwaits() const override;
    void setActiveAbilityAwaits(bool value) override { awaits_ = value; }
    void setScoreMax(int value) override { scoreMax = value; }
    void addScore() override { ++score; }
    bool scoredAllTreasure() const override { return score >= scoreMax; }
    void setWorldDamaged() override { worldDamaged = true; }
    void onAllTreasureScored() override {}
    void onAllAsleep() override { ++rests; }
    void leaveGame() override { left = true; }
    bool hasHud() const override { return true; }
    void alert(const std::string& message, std::function<void()> onOk) override;
    void updateInfoText() override {}
    void checkFaceHit(SiegeObject& object) override;
    void setShowArrowOld(bool) override {}
    bool movingCamera() const override { return false; }
    SiegeSounds& sounds() override { return soundsOverride ? *soundsOverride : sounds_; }
    // What plays the world's sounds instead of silence, when set.
    SiegeSounds* soundsOverride = nullptr;

private:
    struct Registration {
        const void* key;
        FrameListener fn;
    };

    SiegeSettings settings_;
    AdvancedAssetsManager* assets_;
    TimeManager time_;
    Juggler juggler_;
    Juggler uiJuggler_;
    std::shared_ptr<Sprite> root_;
    ParticlesManager particles_{PARTICLES};
    WorldSnapshot snapshot_;
    SiegeSounds sounds_;
    std::vector<Registration> listeners_;
    std::unique_ptr<SiegeWorld> world_;
    std::unique_ptr<SiegeCamera> camera_;
    Projectile* flying_ = nullptr;
    bool awaits_ = false;
    bool paused_ = false;
    bool allowDamage_ = false;
    bool disposed_ = false;
};
