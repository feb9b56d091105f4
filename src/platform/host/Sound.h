#pragma once
// The game's sound output: opening it once, playing sounds on a fixed pool of channels, and the
// once-a-frame poll that loops repetitions and tells channels that have finished. Without a
// sound card it runs silent, and its channels still advance by the clock and complete on time.

#include <cstdint>
#include <memory>
#include <vector>

class SoundChannel;
class SoundData;

class Sound {
public:
    // The number of sounds that can play at once; a further play gets no channel.
    static constexpr int CHANNELS = 32;

    // Opens the sound card; false when there is none, and the game then runs silent. Open before
    // decoding: a sound decoded for no output keeps its time but is never heard.
    static bool open();
    // Opens an output that mixes only when asked to by renderLoopback; false when unsupported.
    static bool openLoopback(int sampleRate = 44100);
    // Back to silence: every channel ends without telling anyone.
    static void close();
    static bool audible();

    // Starts a sound at startMs into it, repetitions times in a row (0 and 1 mean once,
    // SoundChannel::ENDLESS never ends). Null when every channel is busy.
    static std::shared_ptr<SoundChannel> play(std::shared_ptr<const SoundData> sound, double startMs = 0,
                                              int repetitions = 1, double volume = 1, double pan = 0);
    static int busyChannels();

    // Called once a frame by the game loop.
    static void update();

    // While the application is in the background nothing plays and no channel advances.
    static void suspend();
    static void resume();
    static bool suspended();

    // Interleaved left and right samples of the next frames of the loopback output; silence on any other.
    static std::vector<std::int16_t> renderLoopback(int frames);

private:
    friend class SoundChannel;
    friend class SoundData;

    // Identifies the open output, so that samples are never taken to one they were not made for; 0 when
    // silent.
    static std::uint64_t outputId();
    static void release(SoundChannel& channel);
};
