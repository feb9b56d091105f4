#pragma once
// The sound effects of a siege game: the slingshot's pulls and release, what the world asks for
// when blocks, bananas and projectiles are hit, break or use their abilities, the level editor's
// clicks and the campaign end screen. It has a sound manager of its own, so its count of playing
// sounds covers the siege only, and it keeps a collapsing tower from stacking dozens of breaking
// sounds: once three are playing, a death or an ability replaces them all and a hit is dropped.

#include <memory>
#include <string>

#include "engine/audio/SoundsController.h"
#include "siege/world/ISiegeContext.h"

class AdvancedAssetsManager;

class SiegeSoundsController : public SoundsController, public SiegeSounds {
public:
    // Siege sounds playing at once from which the crowd limit applies.
    static constexpr int CROWD = 3;
    static constexpr double DAMAGE_BLOCK_VOLUME = 0.5;

    // Without a manager it makes its own. Whether building is allowed changes no sound.
    explicit SiegeSoundsController(std::shared_ptr<SoundManager> manager = nullptr, bool enabled = true,
                                   bool buildingAllowed = false);

    // Every sound of the manager, under its asset name.
    void addAllSoundsFromAssetsManager(const AdvancedAssetsManager& assets);

    void playSoundSlingshotPull();
    void playSoundSlingshotPullMid();
    void playSoundSlingshotPullMaxed();
    void playSoundSlingshotRelease();

    void playSoundObjectDieBlock(int materialId) override;
    void playSoundObjectDamageBlock(int materialId) override;
    void playSoundObjectDieProjectile(int projectileId) override;
    void playSoundObjectDamageProjectile(int projectileId) override;
    void playSoundObjectActivateProjectile(int projectileId) override;
    void playSoundObjectDieTreasure() override;
    void playSoundObjectDieDefault() override;

    void playSoundBuildingObjectSelect();
    void playSoundBuildingObjectDeselect();
    void playSoundBuildingObjectRotate();
    void playSoundBuildingCrashTest();
    void playSoundBuildingCrashTestBack();

    // The star's number, 1 to 3.
    void playSoundEndScreenStar(int star);
    void playSoundEndScreenWin();
    void playSoundEndScreenLose();

    bool buildingAllowed() const { return buildingAllowed_; }
    bool isPlaying(const std::string& name) const;
    // Different siege sounds playing now.
    int playingCount() const;

    // The sound names by material and by projectile; "die-default" for any other id.
    static std::string blockDieSound(int materialId);
    static std::string blockDamageSound(int materialId);
    static std::string projectileDieSound(int projectileId);
    static std::string projectileDamageSound(int projectileId);
    // Empty for a projectile whose ability makes no sound of its own.
    static std::string projectileActivateSound(int projectileId);

protected:
    // Every sound of the siege starts here.
    virtual void playSound(const std::string& name, double volume = 1);

private:
    struct Own {};
    SiegeSoundsController(Own, std::shared_ptr<SoundManager> manager, bool enabled, bool buildingAllowed);

    // A death or an ability: with a crowd playing, silence it first.
    void playOverCrowd(const std::string& name);
    // A hit: skipped while a crowd is playing.
    void playUnlessCrowded(const std::string& name, double volume = 1);

    bool buildingAllowed_;
    std::shared_ptr<SoundManager> manager_;
};
