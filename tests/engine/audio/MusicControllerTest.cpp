/*
 * Plays looping tracks through a MusicController on the manual clock and checks which track is
 * heard and at what position. Mute and pause both silence the controller by taking its channel
 * away, and the position is kept for the same track to continue later. Time must pass through
 * advance(), which also polls the sound output.
 */
#include "engine/audio/MusicController.h"

#include "AudioFixture.h"
#include "platform/host/SoundChannel.h"

namespace {

// Positions wrap at this length, so the expected values below are remainders of 3000.
constexpr double TRACK_MS = 3000;

class MusicControllerTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        music = std::make_unique<MusicController>(true);
        music->addTrack("menus", tone::sound(TRACK_MS));
        music->addTrack("game", tone::sound(TRACK_MS));
    }
    void TearDown() override {
        // The controller is destroyed while the sound output is still open, since the base class
        // closes it.
        music.reset();
        AudioFixture::TearDown();
    }
    // Where the current track is heard, or -1 in silence.
    double heardAt() const {
        // A muted or paused controller has no channel, which is reported here as -1.
        const auto channel = music->currentChannel();
        return channel ? channel->position() : -1;
    }

    std::unique_ptr<MusicController> music;
};

TEST_F(MusicControllerTest, SwitchedOffAndOnLaterContinuesWhereItStoppedAndLoopsForever) {
    music->setCurrentTrack("menus");
    advance(5000);
    // 5000 ms is one full loop of 3000 and 2000 ms of the next.
    EXPECT_NEAR(heardAt(), 2000, 0.01);
    music->mute();
    EXPECT_EQ(heardAt(), -1);
    advance(10000);
    music->unmute();
    EXPECT_NEAR(heardAt(), 2000, 0.01);
    // Starting from 2000, another 1500 ms gives 3500, which wraps to 500.
    advance(1500);
    EXPECT_NEAR(heardAt(), 500, 0.01);
    EXPECT_EQ(Sound::busyChannels(), 1);
}

TEST_F(MusicControllerTest, PauseAndMuteAreIndependentAndUncounted) {
    music->setCurrentTrack("menus");
    advance(1000);
    music->pause();  // a pause menu
    music->pause();  // the application goes inactive
    advance(4000);
    EXPECT_EQ(heardAt(), -1);
    // One unpause undoes both pauses, and the 4000 ms of silence do not move the position.
    music->unpause();
    EXPECT_NEAR(heardAt(), 1000, 0.01);

    music->mute();
    music->pause();
    // Unmuting alone is not enough while the pause still holds; sound returns when both are
    // lifted.
    music->unmute();
    EXPECT_EQ(heardAt(), -1);
    music->unpause();
    EXPECT_NEAR(heardAt(), 1000, 0.01);
}

TEST_F(MusicControllerTest, TrackChosenWhileMutedStartsFromItsBeginningOnUnmute) {
    music->setCurrentTrack("menus");
    advance(1200);
    music->mute();
    // The 1200 ms reached belong to the old track and are not carried over to the new one.
    music->setCurrentTrack("game");
    EXPECT_EQ(music->currentTrackName(), "game");
    EXPECT_EQ(heardAt(), -1);
    advance(500);
    music->unmute();
    EXPECT_NEAR(heardAt(), 0, 0.01);
}

TEST_F(MusicControllerTest, ChoosingThePlayingTrackKeepsItAnotherStartsAfresh) {
    music->setCurrentTrack("menus");
    advance(700);
    music->setCurrentTrack("menus");
    EXPECT_NEAR(heardAt(), 700, 0.01);
    music->setCurrentTrack("game");
    EXPECT_EQ(music->currentTrackName(), "game");
    EXPECT_NEAR(heardAt(), 0, 0.01);
    EXPECT_EQ(Sound::busyChannels(), 1);
}

TEST_F(MusicControllerTest, VolumeIsScaledOnThePlayingChannel) {
    music->setCurrentTrack("menus");
    EXPECT_DOUBLE_EQ(music->currentChannel()->volume(), 0.4);
    music->setVolume(0.2);
    // The channel gets the set volume times 0.4, so 0.2 becomes 0.08 and full volume is 0.4.
    EXPECT_DOUBLE_EQ(music->currentChannel()->volume(), 0.2 * 0.4);
    music->setVolume(1);
    EXPECT_DOUBLE_EQ(music->currentChannel()->volume(), 0.4);
}

TEST_F(MusicControllerTest, RemovingTheCurrentTrackStopsItAndUnknownNamesAreReported) {
    music->setCurrentTrack("menus");
    music->removeTrack("menus");
    EXPECT_EQ(music->currentTrackName(), std::nullopt);
    EXPECT_EQ(Sound::busyChannels(), 0);
    EXPECT_TRUE(errors.empty());

    music->setCurrentTrack("game");
    // The track is already gone, so this removal is logged, as is the unknown name that follows;
    // neither disturbs the track now playing.
    music->removeTrack("menus");
    music->setCurrentTrack("boss");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Sound menus not found"), std::string::npos);
    EXPECT_NE(errors[1].find("Track boss has not been added to the music controller, thus cannot be played."),
              std::string::npos);
    EXPECT_EQ(music->currentTrackName(), "game");
    EXPECT_NEAR(heardAt(), 0, 0.01);
}

TEST_F(MusicControllerTest, EndlessTrackEndsWithItsController) {
    music->setCurrentTrack("menus");
    // A looping track has no end of its own, so the destructor has to free its channel.
    music.reset();
    EXPECT_EQ(Sound::busyChannels(), 0);
}

TEST_F(MusicControllerTest, MadeWithMusicOffStartsMuted) {
    MusicController off(false);
    off.addTrack("menus", tone::sound(TRACK_MS));
    off.setCurrentTrack("menus");
    EXPECT_TRUE(off.muted());
    EXPECT_EQ(off.currentChannel(), nullptr);
}

}  // namespace
