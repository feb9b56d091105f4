#include "siege/game/SiegeSoundsController.h"

#include <algorithm>

#include "engine/assets/AdvancedAssetsManager.h"

SiegeSoundsController::SiegeSoundsController(bool enabled) : SoundsController(nullptr, enabled) {}

void SiegeSoundsController::addAllSoundsFromAssetsManager(const AdvancedAssetsManager& assets) {
    for (const std::string& name : assets.getSoundNames()) {
        addSound(name, assets.getSound(name));
        known_.push_back(name);
    }
}

void SiegeSoundsController::play(const std::string& name, double volume) {
    if (std::find(known_.begin(), known_.end(), name) == known_.end()) return;
    _playSound(name, volume);
}
