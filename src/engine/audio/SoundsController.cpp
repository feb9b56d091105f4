/*
 * Puts an on/off switch and error reporting in front of a SoundManager. While the switch is off,
 * _playSound and _stopSound do nothing; a SoundError from a play, stop or removal goes to error()
 * instead of the caller. The constructor ends in unmute or mute, so sounds already playing in a
 * given manager take this controller's volume or stop.
 */
#include "engine/audio/SoundsController.h"

#include "global/Log.h"

SoundsController::SoundsController(std::shared_ptr<SoundManager> manager, bool enabled)
    : soundManager(manager ? std::move(manager) : std::make_shared<SoundManager>()) {
    if (enabled) {
        unmute();
    } else {
        mute();
    }
}

void SoundsController::addSounds(const NamedSounds& sounds) {
    for (const auto& [id, sound] : sounds) soundManager->addSound(id, sound);
}

void SoundsController::addSound(const std::string& id, std::shared_ptr<const SoundData> sound) {
    soundManager->addSound(id, std::move(sound));
}

void SoundsController::removeSound(const std::string& id) {
    try {
        soundManager->removeSound(id);
    } catch (const SoundError& e) {
        error(e.what());
    }
}

void SoundsController::_playSound(const std::string& id, double volume, double panning) {
    if (!enabled_ || id.empty()) return;
    // volume and panning count only for a fresh start; a rewind uses the volume recorded in the
    // manager's entry.
    if (soundManager->soundIsPlaying(id)) {
        soundManager->rewindSound(id);
        return;
    }
    try {
        soundManager->playSound(id, volume, 1, panning);
    } catch (const SoundError& e) {
        error(e.what());
    }
}

void SoundsController::_stopSound(const std::string& id) {
    if (!enabled_) return;
    try {
        soundManager->stopSound(id);
    } catch (const SoundError& e) {
        error(e.what());
    }
}

void SoundsController::clearSoundsAll() { soundManager->stopAllSounds(); }

void SoundsController::mute() {
    enabled_ = false;
    soundManager->stopAllSounds();
}

void SoundsController::unmute() {
    enabled_ = true;
    soundManager->setGlobalVolume(volume_);
}
