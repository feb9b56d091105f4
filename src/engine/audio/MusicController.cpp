/*
 * Plays one named track through its own SoundManager and keeps two independent reasons for
 * silence, paused and muted. The first reason to arrive stops the track and stores its position;
 * the second finds it stopped and changes only its flag. Lifting one while the other holds starts
 * nothing, and lifting the last resumes from the stored position. The current track's name
 * survives this silence, which is how resume knows what to play.
 */
#include "engine/audio/MusicController.h"

#include "global/Log.h"
#include "platform/host/SoundChannel.h"

MusicController::MusicController(bool enabled) {
    if (enabled) {
        unmute();
    } else {
        mute();
    }
}

// Applied at once to a sounding track, otherwise on the next play. A volume of 0.5 reaches the
// sound manager as 0.2.
void MusicController::setVolume(double volume) {
    volume_ = volume;
    if (const std::string* track = playingTrack())
        soundManager.setVolume(*track, volume_ * VOLUME_MULTIPLIER);
}

void MusicController::addTrack(const std::string& name, std::shared_ptr<const SoundData> sound) {
    if (!soundManager.soundIsAdded(name)) soundManager.addSound(name, std::move(sound));
}

void MusicController::removeTrack(const std::string& name) {
    // Stopped and forgotten before its sound is removed, so no later resume asks for a name that
    // is gone.
    if (currentTrack == name) stopCurrentTrack();
    if (!soundManager.soundIsAdded(name)) {
        error("Sound " + name + " not found");
        return;
    }
    soundManager.removeSound(name);
}

void MusicController::setCurrentTrack(const std::string& name) {
    if (!soundManager.soundIsAdded(name)) {
        error("Track " + name + " has not been added to the music controller, thus cannot be played.");
        return;
    }
    if (soundManager.soundIsPlaying(name)) return;
    stopCurrentTrack();
    currentTrack = name;
    // Clears the position left by the previous track, from which a later resume would otherwise
    // start this one.
    pausePosition = 0;
    // Silenced, the track waits to start from its beginning once the last reason is lifted.
    if (paused_ || muted_) return;
    play(0);
}

void MusicController::stopCurrentTrack() {
    if (!currentTrack) return;
    soundManager.stopSound(*currentTrack);
    currentTrack.reset();
}

void MusicController::pause() {
    if (paused_) return;
    paused_ = true;
    // When already muted, the position was stored by mute and must stay as it is.
    if (!muted_) stopAndRemember();
}

void MusicController::unpause() {
    if (!paused_) return;
    paused_ = false;
    if (!muted_) resume();
}

void MusicController::mute() {
    if (muted_) return;
    muted_ = true;
    if (!paused_) stopAndRemember();
}

void MusicController::unmute() {
    if (!muted_) return;
    muted_ = false;
    if (!paused_) resume();
}

void MusicController::stopAndRemember() {
    const std::string* track = playingTrack();
    if (!track) return;
    // Read before the stop, because the position is asked of the channel that is still playing.
    pausePosition = soundManager.getSoundChannel(*track)->position();
    soundManager.stopSound(*track);
}

void MusicController::resume() {
    // Nothing to do without a current track, and one that already plays must not be started a
    // second time.
    if (!currentTrack || currentIsPlaying()) return;
    play(pausePosition);
}

// A sound that fails to start is reported, not thrown to the caller. The track stays current, so a
// later resume tries it again.
void MusicController::play(double fromMs) {
    if (!currentTrack) return;
    // Repetitions after the first start from the track's beginning, as a loop should.
    try {
        soundManager.playSound(*currentTrack, volume_ * VOLUME_MULTIPLIER, SoundChannel::ENDLESS, 0, fromMs);
    } catch (const SoundError& e) {
        error(e.what());
    }
}

std::shared_ptr<const SoundChannel> MusicController::currentChannel() const {
    const std::string* track = playingTrack();
    return track ? soundManager.getSoundChannel(*track) : nullptr;
}

bool MusicController::currentIsPlaying() const { return playingTrack() != nullptr; }

// Points into currentTrack, so the result must not be used after that is reset or replaced.
const std::string* MusicController::playingTrack() const {
    return currentTrack && soundManager.soundIsPlaying(*currentTrack) ? &*currentTrack : nullptr;
}
