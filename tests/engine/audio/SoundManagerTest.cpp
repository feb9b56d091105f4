/*
 * Checks one-shot sounds at two levels: SoundManager, which keeps one tracked channel per sound id
 * and throws SoundError, and SoundsController, which wraps a manager, can be muted and logs those
 * errors instead. Sounds are made as short tones and the clock is moved by hand, so the moment an
 * entry disappears can be checked to the millisecond. Effects opens the protected calls of the
 * controller to the tests.
 */
#include "engine/audio/SoundManager.h"

#include <functional>

#include "AudioFixture.h"
#include "engine/audio/SoundsController.h"
#include "platform/host/SoundChannel.h"

namespace {

// The protected plays of a controller, as a game mode's controller would make them.
class Effects : public SoundsController {
public:
    using SoundsController::_playSound;
    using SoundsController::_stopSound;
    using SoundsController::currentPlayingSoundsCount;
    using SoundsController::SoundsController;
};

class SoundManagerTest : public AudioFixture {};

TEST_F(SoundManagerTest, RaisesItsMessagesToDirectCallers) {
    SoundManager manager;
    // The manager holds no sounds, so each call must fail, and its message is compared as a whole.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { manager.playSound("boom"); },
         "The sound you are trying to play (boom) is not in the Sound Manager. Try adding it to the Sound "
         "Manager "
         "first."},
        {[&] { manager.removeSound("boom"); },
         "The sound you are trying to remove is not in the sound manager"},
        {[&] { manager.setVolume("boom", 1); }, "This sound (id = boom ) is not currently playing"},
        {[&] { manager.getSoundChannel("boom"); },
         "You are trying to get a non-existent soundChannel. Play the sound first in order to assign a "
         "channel."},
    };
    for (const auto& [call, message] : cases) {
        try {
            call();
            // Reached when the call did not throw; the failure is recorded and the remaining cases
            // still run.
            ADD_FAILURE() << "no error for: " << message;
        } catch (const SoundError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

TEST_F(SoundManagerTest, PlayingAgainRewindsOnOneChannelAndTheEndDropsTheEntry) {
    Effects effects;
    effects.addSound("hit", tone::sound(100));
    effects._playSound("hit");
    advance(60);
    // The replay at 60 ms starts the 100 ms again, so the sound ends at 160: it is still counted
    // at 159 and gone at 160.
    effects._playSound("hit");
    EXPECT_EQ(effects.currentPlayingSoundsCount(), 1);
    EXPECT_EQ(Sound::busyChannels(), 1);

    advance(99);
    EXPECT_EQ(effects.currentPlayingSoundsCount(), 1);
    advance(1);
    EXPECT_EQ(effects.currentPlayingSoundsCount(), 0);
    EXPECT_EQ(Sound::busyChannels(), 0);
}

TEST_F(SoundManagerTest, RequestWithinTheFirstMillisecondLeavesThePlayAlone) {
    SoundManager manager;
    manager.addSound("hit", tone::sound(100));
    manager.playSound("hit", 0.5);
    const auto first = manager.getSoundChannel("hit");
    advance(0.5);
    // Only 0.5 ms have played, so the rewind is ignored and the same channel goes on.
    manager.rewindSound("hit");
    EXPECT_EQ(manager.getSoundChannel("hit"), first);
    EXPECT_TRUE(first->playing());

    // At a full millisecond the rewind takes effect: the old channel stops and a new one starts
    // with the volume of the first play, 0.5.
    advance(0.5);
    manager.rewindSound("hit");
    const auto second = manager.getSoundChannel("hit");
    EXPECT_NE(second, first);
    EXPECT_FALSE(first->playing());
    EXPECT_DOUBLE_EQ(second->volume(), 0.5);
}

TEST_F(SoundManagerTest, ReplacedChannelPlaysOnUntrackedAndItsEndDropsNothing) {
    SoundManager manager;
    manager.addSound("hit", tone::sound(100));
    manager.playSound("hit");
    const auto older = manager.getSoundChannel("hit");
    advance(50);
    // A direct play on the manager does not stop the earlier channel, unlike a play through the
    // controller. The entry now follows the newer channel.
    manager.playSound("hit");
    EXPECT_EQ(manager.currentPlayingSoundsCount(), 1);

    // At 100 ms the older channel ends and must not remove the entry of the newer one, which lasts
    // until 150.
    advance(50);
    EXPECT_FALSE(older->playing());
    EXPECT_TRUE(manager.soundIsPlaying("hit"));
    advance(50);
    EXPECT_FALSE(manager.soundIsPlaying("hit"));
    EXPECT_EQ(manager.currentPlayingSoundsCount(), 0);
}

TEST_F(SoundManagerTest, NoFreeChannelSkipsThePlay) {
    auto sound = tone::sound(100);
    std::vector<std::shared_ptr<SoundChannel>> busy;
    // Every output channel is taken, so the manager's play gets none; it returns without an error
    // and leaves no entry.
    for (int i = 0; i < Sound::CHANNELS; ++i) busy.push_back(Sound::play(sound));
    SoundManager manager;
    manager.addSound("hit", sound);
    manager.playSound("hit");
    EXPECT_FALSE(manager.soundIsPlaying("hit"));
    EXPECT_EQ(manager.currentPlayingSoundsCount(), 0);
}

TEST_F(SoundManagerTest, SwitchedOffControllerIgnoresPlaysAndStopsAndReplaysNothing) {
    Effects effects(nullptr, false);
    effects.addSound("hit", tone::sound(100));
    effects._playSound("hit");
    EXPECT_EQ(effects.currentPlayingSoundsCount(), 0);

    // The play requested while switched off was dropped, not queued, so unmuting starts nothing.
    effects.unmute();
    EXPECT_EQ(effects.currentPlayingSoundsCount(), 0);
    effects._playSound("hit");
    // Muting stops the running sound and frees its channel as well as blocking later plays.
    effects.mute();
    EXPECT_EQ(effects.currentPlayingSoundsCount(), 0);
    EXPECT_EQ(Sound::busyChannels(), 0);
}

TEST_F(SoundManagerTest, ControllerReportsWhatTheManagerRaises) {
    Effects effects;
    // The manager throws SoundError for an unknown id, but through the controller it becomes a
    // logged message and the call returns.
    effects._playSound("missing");
    effects.removeSound("missing");
    effects._playSound("");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("The sound you are trying to play (missing)"), std::string::npos);
    EXPECT_NE(errors[1].find("The sound you are trying to remove"), std::string::npos);
}

TEST_F(SoundManagerTest, UnmuteGivesEveryPlayingSoundTheControllersVolume) {
    auto manager = std::make_shared<SoundManager>();
    Effects effects(manager);
    effects.addSounds({{"a", tone::sound(100)}, {"b", tone::sound(100)}});
    effects._playSound("a", 0.3);
    // This sound bypasses the controller, yet unmuting also replaces its 0.9 with 0.6, because the
    // volume goes to all that the shared manager is playing.
    manager->playSound("b", 0.9);
    effects.setVolume(0.6);
    effects.unmute();
    EXPECT_DOUBLE_EQ(manager->getSoundChannel("a")->volume(), 0.6);
    EXPECT_DOUBLE_EQ(manager->getSoundChannel("b")->volume(), 0.6);
}

}  // namespace
