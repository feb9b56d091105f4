#pragma once
// The music: one endless track at a time, chosen by name. It is heard only while a track is
// current and the music is neither paused (the application went inactive, a pause menu) nor
// muted (the user's music switch); either reason alone keeps it silent, and when the last one
// lifts, the track carries on where it stopped.

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/SoundManager.h"

class MusicController {
public:
    static constexpr double VOLUME_MULTIPLIER = 0.4;

    // Made with the music switched off, it starts muted.
    explicit MusicController(bool enabled = true);
    MusicController(const MusicController&) = delete;
    MusicController& operator=(const MusicController&) = delete;

    double volume() const { return volume_; }
    void setVolume(double volume);

    // A name already held keeps its first sound.
    void addTrack(const std::string& name, std::shared_ptr<const SoundData> sound);
    void removeTrack(const std::string& name);

    // Keeps a track that is already playing as it is; any other starts from its beginning.
    void setCurrentTrack(const std::string& name);
    void stopCurrentTrack();
    std::optional<std::string> currentTrackName() const { return currentTrack; }
    // The channel of the current track while it is heard, else null.
    std::shared_ptr<const SoundChannel> currentChannel() const;

    // Neither pair is counted: one unpause undoes any number of pauses.
    void pause();
    void unpause();
    void mute();
    void unmute();
    bool paused() const { return paused_; }
    bool muted() const { return muted_; }

private:
    void stopAndRemember();
    void resume();
    void play(double fromMs);
    bool currentIsPlaying() const;
    // The current track's name while it plays, otherwise null.
    const std::string* playingTrack() const;

    double volume_ = 1;
    SoundManager soundManager;
    std::optional<std::string> currentTrack;
    double pausePosition = 0;
    bool paused_ = false;
    bool muted_ = false;
};
