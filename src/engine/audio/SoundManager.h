#pragma once
// A table of sounds by id and of the channels now playing them, at most one tracked channel per
// id. Every controller owns one of its own, so that counts and stops never cross between them.
// Raises SoundError with a message for its direct callers.

#include <map>
#include <memory>
#include <string>

#include "engine/audio/SoundError.h"
#include "platform/core/Lifetime.h"

class SoundChannel;
class SoundData;

class SoundManager {
public:
    SoundManager() = default;
    // Its sounds end with it: a controller that goes takes its music and effects along.
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Adding an id again replaces its sound.
    void addSound(const std::string& id, std::shared_ptr<const SoundData> sound);
    bool soundIsAdded(const std::string& id) const;
    bool soundIsPlaying(const std::string& id) const;
    // Forgets a playing sound without stopping its channel.
    void removeSound(const std::string& id);

    // Plays from the beginning, or from startMs into the first repetition. 0 and 1 repetitions
    // both mean once. When every channel is busy nothing plays and nothing is recorded; a play of
    // an id that is playing takes over its entry, and the older channel plays on untracked.
    void playSound(const std::string& id, double volume = 1, int repetitions = 1, double panning = 0,
                   double startMs = 0);
    // Restarts a playing sound from its beginning on a fresh channel, unless it has played less than 1 ms.
    void rewindSound(const std::string& id);
    void stopSound(const std::string& id);
    void stopAllSounds();

    void setVolume(const std::string& id, double volume);
    void setGlobalVolume(double volume);
    std::shared_ptr<SoundChannel> getSoundChannel(const std::string& id) const;
    int currentPlayingSoundsCount() const { return static_cast<int>(currPlayingSounds.size()); }

private:
    struct Playing {
        std::shared_ptr<SoundChannel> channel;
        std::shared_ptr<const SoundData> sound;
        double volume;
    };

    void watch(const std::shared_ptr<SoundChannel>& channel);
    void onChannelComplete(const SoundChannel* channel);

    std::map<std::string, std::shared_ptr<const SoundData>, std::less<>> sounds;
    std::map<std::string, Playing, std::less<>> currPlayingSounds;
    Lifetime lifetime;
};
