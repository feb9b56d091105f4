/*
 * Checks playback in two settings: with no output open, where channels move by the manual clock,
 * and with OpenAL rendering to memory, where the samples themselves are measured. In the first,
 * Clock::advance passes the time; in the second, render() does so by mixing. In both,
 * Sound::update is what reports a finished channel, so tests call it before they look at a
 * callback. Sound and clock are global, so the fixture resets them around each test.
 */
#include "platform/host/Sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/host/Clock.h"
#include "platform/host/SoundChannel.h"
#include "platform/host/ToneWav.h"

namespace {

constexpr int RATE = 44100;
// The mixer glides to a new gain or place over the block it mixes next, and leaves a sample or
// two of filter tail behind a sound that has ended.
constexpr double SETTLE_MS = 20;
constexpr int QUIET = 16;
constexpr double FRAME_MS = 10;

// Rounds down: 10 ms is 441 frames, 5 ms is 220.
int framesOf(double ms) { return static_cast<int>(ms * RATE / 1000); }

// Mixes in blocks of a game frame, as the game itself would ask for sound.
std::vector<std::int16_t> render(double ms) {
    std::vector<std::int16_t> all;
    // The last block is cut to what remains, so 45 ms is mixed as four blocks of 10 ms and one of
    // 5.
    for (double done = 0; done < ms; done += FRAME_MS) {
        const auto block = Sound::renderLoopback(framesOf(std::min(FRAME_MS, ms - done)));
        all.insert(all.end(), block.begin(), block.end());
    }
    return all;
}

// The loudest sample of one side of interleaved stereo.
int peak(const std::vector<std::int16_t>& samples, int side) {
    // Side 0 is left and 1 is right. Samples are widened to int first, since the absolute value of
    // -32768 does not fit in 16 bits.
    int loudest = 0;
    for (std::size_t i = static_cast<std::size_t>(side); i < samples.size(); i += 2)
        loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
    return loudest;
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        Sound::close();
        Clock::useManual(0);
    }
    void TearDown() override {
        // Undoes a suspension that a test may have left behind, before the sound is closed.
        Sound::resume();
        Sound::close();
        Clock::useSystem();
    }
    void openLoopback() {
        if (!Sound::openLoopback(RATE)) GTEST_SKIP() << "this OpenAL cannot render to memory";
    }
};

TEST_F(SoundTest, DecodesLengthAndRefusesWhatIsNoSound) {
    auto sound = tone::sound(250, 2);
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->lengthMs(), 250, 0.1);
    EXPECT_EQ(sound->channels(), 2);

    std::string why;
    const std::vector<std::uint8_t> junk(64, 7);
    EXPECT_FALSE(SoundData::decode(junk, &why));
    EXPECT_FALSE(why.empty());
}

TEST_F(SoundTest, SilentChannelAdvancesByTheClockThroughItsRepetitions) {
    auto channel = Sound::play(tone::sound(100), 0, 3);
    ASSERT_TRUE(channel);
    int completions = 0;
    channel->onComplete([&] { ++completions; });

    // Three repetitions last 300 ms. At 150 the channel is 50 ms into the second one, at 299 it is
    // still playing, and the last millisecond ends it.
    Clock::advance(150);
    EXPECT_NEAR(channel->position(), 50, 0.01);
    Clock::advance(149);
    Sound::update();
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(channel->playing());

    Clock::advance(1);
    Sound::update();
    // The second update must not report the same end again.
    Sound::update();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(Sound::busyChannels(), 0);
}

TEST_F(SoundTest, StartPositionShortensOnlyTheFirstRepetition) {
    // Starting at 60 leaves 40 ms of the first repetition, and the second adds a full 100, so the
    // end comes at 140 ms. At 139 the position is 99 within the second.
    auto channel = Sound::play(tone::sound(100), 60, 2);
    bool done = false;
    channel->onComplete([&] { done = true; });
    Clock::advance(139);
    Sound::update();
    EXPECT_FALSE(done);
    EXPECT_NEAR(channel->position(), 99, 0.01);
    Clock::advance(1);
    Sound::update();
    EXPECT_TRUE(done);
}

TEST_F(SoundTest, StoppedOrOrphanedChannelsTellNobody) {
    auto sound = tone::sound(100);
    bool told = false;
    auto stopped = Sound::play(sound);
    stopped->onComplete([&] { told = true; });
    Clock::advance(40);
    stopped->stop();
    EXPECT_NEAR(stopped->position(), 40, 0.01);

    auto orphaned = Sound::play(sound);
    {
        // The guard ties the callback to the owner, which is gone at the end of this block, long
        // before the sound ends.
        Lifetime owner;
        orphaned->onComplete([&] { told = true; }, owner.guard());
    }
    // Well past the length of either sound, so a callback that was still attached would have
    // fired.
    Clock::advance(200);
    Sound::update();
    EXPECT_FALSE(told);
    EXPECT_NEAR(stopped->position(), 40, 0.01);
}

TEST_F(SoundTest, PoolRunsOutAndRefills) {
    auto sound = tone::sound(100);
    std::vector<std::shared_ptr<SoundChannel>> channels;
    // Endless sounds keep their channels, so none comes free by itself while the pool is being
    // filled.
    for (int i = 0; i < Sound::CHANNELS; ++i)
        channels.push_back(Sound::play(sound, 0, SoundChannel::ENDLESS));
    EXPECT_TRUE(std::all_of(channels.begin(), channels.end(), [](const auto& c) { return c != nullptr; }));
    EXPECT_FALSE(Sound::play(sound));

    // Stopping frees the channel at once, with no update in between.
    channels[5]->stop();
    EXPECT_TRUE(Sound::play(sound));
}

TEST_F(SoundTest, SuspendedChannelsHoldStill) {
    auto channel = Sound::play(tone::sound(100));
    Clock::advance(30);
    Sound::suspend();
    // Five times the sound's length: had the time counted, the channel would have ended instead of
    // staying at 30.
    Clock::advance(500);
    Sound::update();
    EXPECT_TRUE(channel->playing());
    EXPECT_NEAR(channel->position(), 30, 0.01);
    Sound::resume();
    Clock::advance(20);
    EXPECT_NEAR(channel->position(), 50, 0.01);
}

TEST_F(SoundTest, LoopbackRendersTheToneAndCompletesAfterItsLength) {
    openLoopback();
    auto channel = Sound::play(tone::sound(100));
    ASSERT_TRUE(channel);
    bool done = false;
    channel->onComplete([&] { done = true; });

    const auto firstHalf = render(50);
    // The tone is written with a peak of 16000, so this bound leaves room for the mixer to lower
    // it.
    EXPECT_GT(peak(firstHalf, 0), 4000);
    EXPECT_NEAR(channel->position(), 50, 2);
    Sound::update();
    EXPECT_FALSE(done);

    // Brings the total to 95 ms, just short of the end; the next 10 ms pass it.
    render(45);
    Sound::update();
    EXPECT_FALSE(done);
    render(10);
    Sound::update();
    EXPECT_TRUE(done);
    EXPECT_LT(peak(render(20), 0), QUIET);
}

TEST_F(SoundTest, LoopbackPlaysEveryRepetition) {
    openLoopback();
    // Twenty repetitions of 50 ms last 1000 ms. The loop renders 990, the following 5 ms must
    // still hold the tone, and 20 more pass the end.
    auto finite = Sound::play(tone::sound(50), 0, 20);
    auto endless = Sound::play(tone::sound(50), 0, SoundChannel::ENDLESS, 0);
    bool done = false;
    finite->onComplete([&] { done = true; });
    // Frames of a few milliseconds, the way the game polls.
    for (int ms = 0; ms < 990; ms += 10) {
        render(10);
        Sound::update();
    }
    EXPECT_FALSE(done);
    EXPECT_GT(peak(render(5), 0), 4000);
    render(20);
    Sound::update();
    EXPECT_TRUE(done);
    EXPECT_TRUE(endless->playing());
}

TEST_F(SoundTest, LoopbackVolumeAndPan) {
    openLoopback();
    auto channel = Sound::play(tone::sound(1000), 0, 1, 1, 1);
    const auto right = render(50);
    EXPECT_GT(peak(right, 1), 2 * peak(right, 0));

    channel->setPan(-1);
    // Thrown away, because these blocks still carry the glide from the old place and would blur
    // the comparison.
    render(SETTLE_MS);
    const auto left = render(50);
    EXPECT_GT(peak(left, 0), 2 * peak(left, 1));

    channel->setVolume(0);
    render(SETTLE_MS);
    EXPECT_LT(peak(render(50), 0), QUIET);
}

}  // namespace
