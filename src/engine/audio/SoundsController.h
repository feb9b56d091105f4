#pragma once
// The base of the sound-effect controllers of the menus and of each game mode: short sounds
// played by id, one channel per id, switched off and on with the user's sound-effects switch.
// It reports the sound manager's errors instead of passing them on.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/SoundManager.h"

class SoundsController {
public:
    using NamedSounds = std::vector<std::pair<std::string, std::shared_ptr<const SoundData>>>;

    // Uses the given manager, or one of its own when there is none.
    explicit SoundsController(std::shared_ptr<SoundManager> manager = nullptr, bool enabled = true);
    virtual ~SoundsController() = default;
    SoundsController(const SoundsController&) = delete;
    SoundsController& operator=(const SoundsController&) = delete;

    // Every sound of an asset collection under its asset name.
    void addSounds(const NamedSounds& sounds);
    void addSound(const std::string& id, std::shared_ptr<const SoundData> sound);
    void removeSound(const std::string& id);

    void clearSoundsAll();
    void mute();
    void unmute();

    double volume() const { return volume_; }
    // Taken by every playing sound at the next unmute.
    void setVolume(double volume) { volume_ = volume; }
    bool enabled() const { return enabled_; }

protected:
    int currentPlayingSoundsCount() const { return soundManager->currentPlayingSoundsCount(); }
    // A sound that is playing is restarted rather than played twice at once.
    void _playSound(const std::string& id, double volume = 1, double panning = 0);
    void _stopSound(const std::string& id);

private:
    double volume_ = 1;
    bool enabled_ = true;
    std::shared_ptr<SoundManager> soundManager;
};
