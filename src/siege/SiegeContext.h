#pragma once
// The hub of one siege game: the siege screen makes one per visit, and the world, camera, input,
// slingshot, HUD, shooting rules and sounds reach each other through it. It adds to the game
// context the switch between shooting and building, the damage and physics switches and a
// scheduler that runs on real time, and it is what the world sees of the game.

#include <memory>
#include <optional>

#include "data/model/CampaignMapMeta.h"
#include "data/model/GameMode.h"
#include "engine/GameContext.h"
#include "engine/display/particles/ParticlesManager.h"
#include "siege/recording/WorldSnapshot.h"
#include "siege/world/ISiegeContext.h"
#include "siege/world/misc/SiegeSettings.h"

class BuildingContext;
class Hud;
class ShootingContext;
class SiegeInputHandler;
class SiegeScr;
class SiegeSoundsController;
class Slingshot;
class UserDataController;

class SiegeContext : public GameContext, public ISiegeContext {
public:
    static constexpr int PARTICLES = 160;
    static constexpr const char* BUILD_REFUSED =
        "Cannot enter building mode - building not allowed in this context.";

    SiegeContext(SiegeScr& screen, AppContext& appContext);
    ~SiegeContext() override;

    // Builds the game once both asset managers have loaded.
    void init(GameMode mode);
    void setBuildMode(bool value);
    bool initialized() const { return ready_; }

    SiegeScr& screen;
    UserDataController* userDataCtrl;
    GameMode gameMode = GameMode::UNDEFINED;
    bool buildingAllowed = false;
    int backgroundID = 1;
    std::optional<CampaignMapMeta> campaignMapMeta;
    bool physicsOnFlag = true;

    ShootingContext* shooting() const { return shooting_.get(); }
    SiegeInputHandler* input() const { return input_.get(); }
    // The level editor; none unless building is allowed.
    BuildingContext* building() const { return building_.get(); }
    SiegeSoundsController* siegeSounds() const { return sounds_.get(); }
    Hud* hud() const { return hud_.get(); }
    Slingshot* slingshot() const;
    void setSlingshot(std::unique_ptr<Slingshot> slingshot);
    AdvancedAssetsManager& worldAssets() const { return GameContext::assets(); }
    // The real time of the display frame being handled, seconds.
    double realTimeDelta() const { return timeDelta; }

    // What the world asks of the game.
    TimeManager& time() override { return GameContext::time(); }
    Juggler& juggler() override { return GameContext::juggler(); }
    Juggler& uiJuggler() override { return *uiJuggler_; }
    AdvancedAssetsManager* assets() override { return &GameContext::assets(); }
    DisplayObjectContainer& root() override { return GameContext::root(); }
    ParticlesManager& particlesManager() override { return *particles_; }
    double scaleFactor() const override;
    double stageWidth() const override;
    double stageHeight() const override;
    void addFrameListener(const void* key, FrameListener listener) override;
    void removeFrameListener(const void* key) override;
    bool paused() const override { return GameContext::paused(); }
    void setPaused(bool value) override { GameContext::setPaused(value); }
    bool physicsOn() const override { return physicsOnFlag; }
    bool buildMode() const override { return buildMode_; }
    bool allowDamage() const override { return allowDamage_; }
    void setAllowDamage(bool value) override { allowDamage_ = value; }
    bool disposed() const override { return GameContext::disposed(); }
    WorldSnapshot& snapshot() override { return snapshot_; }
    void resetStats() override;
    const SiegeSettings& settings() const override { return settings_; }
    std::optional<std::string> levelName() const override;
    SiegeWorld* world() override { return world_.get(); }
    SiegeCamera* camera() override { return camera_.get(); }
    Projectile* flyingProjectile() const override;
    void setFlyingProjectile(Projectile* p) override;
    bool activeAbilityAwaits() const override;
    void setActiveAbilityAwaits(bool value) override;
    void setScoreMax(int value) override;
    void addScore() override;
    bool scoredAllTreasure() const override;
    void setWorldDamaged() override;
    void onAllTreasureScored() override;
    void onAllAsleep() override;
    void leaveGame() override;
    bool hasHud() const override { return hud_ != nullptr; }
    void alert(const std::string& message, std::function<void()> onOk) override;
    void updateInfoText() override;
    void checkFaceHit(SiegeObject& object) override;
    void setShowArrowOld(bool value) override;
    bool movingCamera() const override;
    SiegeSounds& sounds() override;

    void dispose() override;

protected:
    void onEnterFrame(EnterFrameEvent& event) override;

private:
    SiegeSettings settings_;
    std::unique_ptr<Juggler> uiJuggler_;
    std::unique_ptr<ParticlesManager> particles_;
    WorldSnapshot snapshot_;
    std::unique_ptr<SiegeWorld> world_;
    std::unique_ptr<SiegeCamera> camera_;
    std::unique_ptr<SiegeInputHandler> input_;
    std::unique_ptr<SiegeSoundsController> sounds_;
    std::unique_ptr<ShootingContext> shooting_;
    std::unique_ptr<BuildingContext> building_;
    std::unique_ptr<Hud> hud_;
    SiegeSounds silence_;
    bool ready_ = false;
    bool buildMode_ = true;
    bool allowDamage_ = true;
};
