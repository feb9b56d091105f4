/*
 * Chooses and plays the sounds of a siege game. Tables turn a block's material or a projectile's
 * id into a sound name, and the play methods pass that name to the base class. Deaths, hits and
 * abilities also look at how many sounds are playing: deaths and abilities clear a crowd, hits
 * give way to it. Slingshot, building and end screen sounds play regardless of the crowd.
 */
#include "siege/game/SiegeSoundsController.h"

#include "engine/assets/AdvancedAssetsManager.h"
#include "global/Log.h"
#include "siege/world/blocks/BlockFactory.h"
#include "siege/world/projectiles/ProjectileFactory.h"

namespace {
constexpr const char* DIE_DEFAULT = "die-default";
constexpr const char* PULL = "slingshot-pull";
constexpr const char* PULL_MID = "slingshot-pull-mid";
}  // namespace

// Puts a new manager in place of a null one before delegating, so that the base class and manager_
// share the same object and isPlaying can use manager_ without a check.
SiegeSoundsController::SiegeSoundsController(std::shared_ptr<SoundManager> manager, bool enabled,
                                             bool buildingAllowed)
    : SiegeSoundsController(Own{}, manager ? std::move(manager) : std::make_shared<SoundManager>(), enabled,
                            buildingAllowed) {}

// The base class is initialised before the members, so it is given the pointer while it is still
// filled; only then does manager_ take it by move.
SiegeSoundsController::SiegeSoundsController(Own, std::shared_ptr<SoundManager> manager, bool enabled,
                                             bool buildingAllowed)
    : SoundsController(manager, enabled), buildingAllowed_(buildingAllowed), manager_(std::move(manager)) {}

bool SiegeSoundsController::isPlaying(const std::string& name) const {
    return manager_->soundIsPlaying(name);
}

int SiegeSoundsController::playingCount() const { return currentPlayingSoundsCount(); }

void SiegeSoundsController::playSound(const std::string& name, double volume) { _playSound(name, volume); }

// Registers the sounds under their asset names, which are the names the play methods use.
void SiegeSoundsController::addAllSoundsFromAssetsManager(const AdvancedAssetsManager& assets) {
    for (const std::string& name : assets.getSoundNames()) addSound(name, assets.getSound(name));
}

// Materials that break alike share a sound: brick with rock, glass with ice. A material without a
// case gets the default, so a new one is heard before it has a sound of its own.
std::string SiegeSoundsController::blockDieSound(int materialId) {
    switch (materialId) {
        case BlockFactory::BRICK:
        case BlockFactory::ROCK: return "die-mat-brick-stone";
        case BlockFactory::GLASS:
        case BlockFactory::ICE: return "die-mat-glass-ice-ceramic";
        case BlockFactory::STEEL: return "die-mat-metal";
        case BlockFactory::WOOD: return "die-mat-wood";
        case BlockFactory::STRAW: return "die-mat-straw";
        default: return DIE_DEFAULT;
    }
}

std::string SiegeSoundsController::blockDamageSound(int materialId) {
    switch (materialId) {
        case BlockFactory::BRICK:
        case BlockFactory::ROCK: return "dmg-mat-brick-stone";
        case BlockFactory::GLASS:
        case BlockFactory::ICE: return "dmg-mat-glass-ice-ceramic";
        case BlockFactory::STEEL: return "dmg-mat-metal";
        case BlockFactory::WOOD: return "dmg-mat-wood";
        case BlockFactory::STRAW: return "dmg-mat-straw";
        // An unlisted material sounds the same when hit as when destroyed, because the default is
        // a death sound here too.
        default: return DIE_DEFAULT;
    }
}

// Projectiles borrow the death sounds of block materials where they fit: the paper rocket sounds
// like straw and acid like glass. Only the armadillo, hedgehog, TNT and super bomb have sounds of
// their own kind.
std::string SiegeSoundsController::projectileDieSound(int projectileId) {
    switch (projectileId) {
        case ProjectileFactory::STRAW:
        case ProjectileFactory::PAPER_ROCKET: return "die-mat-straw";
        case ProjectileFactory::WOOD: return "die-mat-wood";
        case ProjectileFactory::GLASS:
        case ProjectileFactory::ACID: return "die-mat-glass-ice-ceramic";
        case ProjectileFactory::ROCK: return "die-mat-brick-stone";
        case ProjectileFactory::STEEL: return "die-mat-metal";
        case ProjectileFactory::ARMADILLO:
        case ProjectileFactory::HEDGEHOG: return "die-pro-armadillo-hedge";
        case ProjectileFactory::TNT: return "die-pro-tnt";
        case ProjectileFactory::SUPER_BOMB: return "die-pro-superbomb";
        default: return DIE_DEFAULT;
    }
}

std::string SiegeSoundsController::projectileDamageSound(int projectileId) {
    // The plain balls have hit sounds of their material; the specials sound as when they die.
    switch (projectileId) {
        case ProjectileFactory::STRAW: return "dmg-mat-straw";
        case ProjectileFactory::WOOD: return "dmg-mat-wood";
        case ProjectileFactory::GLASS: return "dmg-mat-glass-ice-ceramic";
        case ProjectileFactory::ROCK: return "dmg-mat-brick-stone";
        case ProjectileFactory::STEEL: return "dmg-mat-metal";
        // A hit on TNT therefore gives die-pro-tnt, and one on FRUIT, which has no case in either
        // table, ends at die-default.
        default: return projectileDieSound(projectileId);
    }
}

std::string SiegeSoundsController::projectileActivateSound(int projectileId) {
    switch (projectileId) {
        case ProjectileFactory::FRUIT: return "act-pro-mangustan";
        case ProjectileFactory::PAPER_ROCKET: return "act-pro-rocket";
        case ProjectileFactory::ARMADILLO: return "act-pro-armadillo";
        case ProjectileFactory::HEDGEHOG: return "act-pro-hedgehog";
        default: return {};
    }
}

// For sounds that must be heard: once CROWD sounds are playing, all are cleared and this one
// starts alone. One below the limit, it simply joins the others.
void SiegeSoundsController::playOverCrowd(const std::string& name) {
    if (currentPlayingSoundsCount() >= CROWD) clearSoundsAll();
    playSound(name);
}

// For sounds that may be missed: at CROWD or above the new one is dropped and those already
// playing go on. Hits use this, so a collapsing building does not cut off its own death sounds
// with them.
void SiegeSoundsController::playUnlessCrowded(const std::string& name, double volume) {
    if (currentPlayingSoundsCount() >= CROWD) return;
    playSound(name, volume);
}

// Both pull sounds are stopped first, so that a new pull neither overlaps the mid-pull sound nor
// stacks on an earlier pull. The mid-pull and release sounds do the same.
void SiegeSoundsController::playSoundSlingshotPull() {
    _stopSound(PULL_MID);
    _stopSound(PULL);
    playSound(PULL);
}

void SiegeSoundsController::playSoundSlingshotPullMid() {
    _stopSound(PULL_MID);
    _stopSound(PULL);
    playSound(PULL_MID);
}

// Stops nothing, so it sounds on top of a pull that is still playing.
void SiegeSoundsController::playSoundSlingshotPullMaxed() { playSound("slingshot-pull-maxed"); }

void SiegeSoundsController::playSoundSlingshotRelease() {
    _stopSound(PULL_MID);
    _stopSound(PULL);
    playSound("slingshot-release");
}

void SiegeSoundsController::playSoundObjectDieBlock(int materialId) {
    playOverCrowd(blockDieSound(materialId));
}

void SiegeSoundsController::playSoundObjectDamageBlock(int materialId) {
    // Block hits are played at their own volume, while projectile hits below keep the default one.
    playUnlessCrowded(blockDamageSound(materialId), DAMAGE_BLOCK_VOLUME);
}

void SiegeSoundsController::playSoundObjectDieProjectile(int projectileId) {
    playOverCrowd(projectileDieSound(projectileId));
}

void SiegeSoundsController::playSoundObjectDamageProjectile(int projectileId) {
    playUnlessCrowded(projectileDamageSound(projectileId));
}

void SiegeSoundsController::playSoundObjectActivateProjectile(int projectileId) {
    // A silent ability, as the bomb's blast, still quiets a crowd.
    playOverCrowd(projectileActivateSound(projectileId));
}

void SiegeSoundsController::playSoundObjectDieTreasure() { playOverCrowd("die-treasure"); }
// Skips the crowd check that the other death sounds make, so it neither clears a crowd nor is
// dropped by one.
void SiegeSoundsController::playSoundObjectDieDefault() { playSound(DIE_DEFAULT); }

void SiegeSoundsController::playSoundBuildingObjectSelect() { playSound("object-select"); }
void SiegeSoundsController::playSoundBuildingObjectDeselect() { playSound("object-deselect"); }
void SiegeSoundsController::playSoundBuildingObjectRotate() { playSound("object-rotate"); }
void SiegeSoundsController::playSoundBuildingCrashTest() { playSound("crash-test"); }
void SiegeSoundsController::playSoundBuildingCrashTestBack() { playSound("crash-test-back"); }

// Star 2 plays game-over-star-2. A 0 or a 4 is reported and stays silent, so a result without
// stars must not be passed here.
void SiegeSoundsController::playSoundEndScreenStar(int star) {
    if (star < 1 || star > 3) {
        error("Cannot play sounds for star #" + std::to_string(star) +
              " in game-over screen. Please supply no other number than 1, 2 or 3,");
        return;
    }
    playSound("game-over-star-" + std::to_string(star));
}

void SiegeSoundsController::playSoundEndScreenWin() { playSound("game-over-win"); }
void SiegeSoundsController::playSoundEndScreenLose() { playSound("game-over-lose"); }
