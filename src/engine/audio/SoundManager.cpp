/*
 * Starts sounds by id and tracks the channel that plays each one. playSound and rewindSound obtain
 * a channel from Sound::play, attach a completion listener through watch and store the channel;
 * the listener, stopSound or removeSound later takes the entry out. Each entry also holds the
 * sound data and the last volume set, which is what a rewind plays again.
 */
#include "engine/audio/SoundManager.h"

#include <vector>

#include "platform/host/Sound.h"
#include "platform/host/SoundChannel.h"

namespace {

// A play that has run for less than this is left alone by a rewind: a burst of identical
// requests in one moment gives one clean start rather than a stutter.
constexpr double REWIND_MIN_MS = 1;

}  // namespace

SoundManager::~SoundManager() { stopAllSounds(); }

void SoundManager::addSound(const std::string& id, std::shared_ptr<const SoundData> sound) {
    sounds[id] = std::move(sound);
}

bool SoundManager::soundIsAdded(const std::string& id) const { return sounds.contains(id); }

bool SoundManager::soundIsPlaying(const std::string& id) const { return currPlayingSounds.contains(id); }

void SoundManager::removeSound(const std::string& id) {
    if (!sounds.contains(id))
        throw SoundError("The sound you are trying to remove is not in the sound manager");
    // The entry holds its own reference to the data, so both tables have to let go of the id. The
    // channel's later completion then matches no entry.
    currPlayingSounds.erase(id);
    sounds.erase(id);
}

void SoundManager::playSound(const std::string& id, double volume, int repetitions, double panning,
                             double startMs) {
    const auto found = sounds.find(id);
    if (found == sounds.end()) {
        throw SoundError("The sound you are trying to play (" + id +
                         ") is not in the Sound Manager. Try adding it to the Sound Manager first.");
    }
    // Zero and negative counts are raised to one: 0 and -3 both play once, 4 plays four times.
    auto channel = Sound::play(found->second, startMs, std::max(repetitions, 1), volume, panning);
    // Returning before the table is touched leaves an earlier play of the same id tracked as it
    // was.
    if (!channel) return;
    watch(channel);
    currPlayingSounds[id] = Playing{std::move(channel), found->second, volume};
}

void SoundManager::rewindSound(const std::string& id) {
    const auto found = currPlayingSounds.find(id);
    if (found == currPlayingSounds.end()) return;
    Playing& entry = found->second;
    if (entry.channel->position() < REWIND_MIN_MS) return;
    entry.channel->stop();
    // The volume comes from the entry, so a sound turned down to 0.3 while playing restarts at
    // 0.3.
    auto channel = Sound::play(entry.sound, 0, 1, entry.volume, 0);
    if (!channel) {
        currPlayingSounds.erase(found);
        return;
    }
    watch(channel);
    entry.channel = std::move(channel);
}

void SoundManager::stopSound(const std::string& id) {
    const auto found = currPlayingSounds.find(id);
    if (found == currPlayingSounds.end()) return;
    // The local pointer keeps the channel alive after its entry is gone. With the entry erased
    // first, the id already counts as not playing when stop runs.
    const auto channel = std::move(found->second.channel);
    currPlayingSounds.erase(found);
    channel->stop();
}

void SoundManager::stopAllSounds() {
    std::vector<std::string> ids;
    ids.reserve(currPlayingSounds.size());
    // The ids are copied first because stopSound erases from the map, which would invalidate the
    // iterator of a loop running over it.
    for (const auto& [id, entry] : currPlayingSounds) ids.push_back(id);
    for (const auto& id : ids) stopSound(id);
}

void SoundManager::setVolume(const std::string& id, double volume) {
    const auto found = currPlayingSounds.find(id);
    if (found == currPlayingSounds.end())
        throw SoundError("This sound (id = " + id + " ) is not currently playing");
    found->second.channel->setVolume(volume);
    found->second.volume = volume;
}

// Reaches only the sounds playing now; a later playSound uses the volume it is given.
void SoundManager::setGlobalVolume(double volume) {
    for (auto& [id, entry] : currPlayingSounds) {
        entry.channel->setVolume(volume);
        entry.volume = volume;
    }
}

std::shared_ptr<SoundChannel> SoundManager::getSoundChannel(const std::string& id) const {
    const auto found = currPlayingSounds.find(id);
    if (found == currPlayingSounds.end()) {
        throw SoundError(
            "You are trying to get a non-existent soundChannel. Play the sound first in order to assign a "
            "channel.");
    }
    return found->second.channel;
}

// The callback holds a plain pointer, since a shared one stored in the channel's own listener
// would let the channel keep itself alive. It also captures this, hence the guard from the
// manager's lifetime.
void SoundManager::watch(const std::shared_ptr<SoundChannel>& channel) {
    const SoundChannel* watched = channel.get();
    channel->onComplete([this, watched] { onChannelComplete(watched); }, lifetime.guard());
}

// Entries are matched by channel, not by id. If an id is played twice, its entry holds the second
// channel, so the end of the first removes nothing. The pointer is only compared, never
// dereferenced.
void SoundManager::onChannelComplete(const SoundChannel* channel) {
    std::erase_if(currPlayingSounds,
                  [channel](const auto& item) { return item.second.channel.get() == channel; });
}
