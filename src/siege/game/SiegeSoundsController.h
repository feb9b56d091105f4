#pragma once
// The sound effects of a siege game: the slingshot's pulls and release, and what the world asks
// for when objects are hit, break or use their abilities. It plays only what the siege assets
// hold and stays silent while the player's sound effects are off.

#include "engine/audio/SoundsController.h"
#include "siege/world/ISiegeContext.h"

class AdvancedAssetsManager;

class SiegeSoundsController : public SoundsController, public SiegeSounds {
public:
    explicit SiegeSoundsController(bool enabled);

    // Every sound of the manager, under its asset name.
    void addAllSoundsFromAssetsManager(const AdvancedAssetsManager& assets);

    void playSoundSlingshotPull() { play("slingshot-pull"); }
    void playSoundSlingshotPullMid() { play("slingshot-pull-mid"); }
    void playSoundSlingshotPullMaxed() { play("slingshot-pull-maxed"); }
    void playSoundSlingshotRelease() { play("slingshot-release"); }
    void playSoundBuildingCrashTestBack() { play("crash-test-back"); }

private:
    // A name that the loaded assets lack is skipped quietly: a sound is never worth an error.
    void play(const std::string& name, double volume = 1);

    std::vector<std::string> known_;
};
