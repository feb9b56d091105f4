#include <gtest/gtest.h>

#include <cmath>

#include <fmt/format.h>

#include "Audio.h"
#include "BakeFixture.h"
#include "Error.h"
#include "Files.h"

namespace {

std::filesystem::path soundBank() {
    auto found = bake::findFile("FluidR3Mono_GM.sf3", bake::systemSoundFontFolders());
    return found ? *found : std::filesystem::path();
}

}  // namespace

TEST(Score, LoopsLastExactlyTheirBeatsAndSoundAsTheyDoWhenRepeated) {
    BakeFixture f;
    // 8 beats at 126 per minute: 168000 frames, a whole number of the synthesiser's blocks, so
    // notes fall alike in every repetition. The pad chord ends with the loop and rings on past it.
    const std::string body = R"(track pad program 89 vel 100
  [ | [c3:1/2 f#3]x4 | r:2 c4+e4+g4:2 | ]x{}  # sharps are not comments
drums kit
  [ | kick:1 hat:1 snare:1 hat | [kick:1/2]x8 | ]x{}
)";
    f.write("loop.score", "tempo 126\nmeter 4\nloop\n" + fmt::format(fmt::runtime(body), 1, 1));
    f.write("twice.score", "tempo 126\nmeter 4\n" + fmt::format(fmt::runtime(body), 2, 2));
    const bake::Audio loop = bake::renderScore(f.content / "loop.score", soundBank());
    const bake::Audio twice = bake::renderScore(f.content / "twice.score", soundBank());
    ASSERT_EQ(loop.channels, 2);
    const std::size_t frames = 168000;
    ASSERT_EQ(loop.frames(), frames);
    ASSERT_GE(twice.frames(), 2 * frames);

    // The second time round, the first pass still rings into it: the loop must already hold that.
    // Both are scaled to their own peak, so compare after the best common scale.
    double cross = 0, signal = 0;
    for (std::size_t i = 0; i < frames * 2; ++i) {
        cross += loop.samples[i] * twice.samples[frames * 2 + i];
        signal += twice.samples[frames * 2 + i] * twice.samples[frames * 2 + i];
    }
    ASSERT_GT(signal, 0);
    const double scale = cross / signal;
    double difference = 0;
    for (std::size_t i = 0; i < frames * 2; ++i) {
        const double expected = scale * twice.samples[frames * 2 + i];
        difference += (loop.samples[i] - expected) * (loop.samples[i] - expected);
    }
    signal *= scale * scale;
    // What remains is the reverb's slow modulation, which never repeats exactly (about -33 dB);
    // a loop cut without its tail misses by about -19 dB.
    EXPECT_LT(difference, signal * 3e-3) << difference / signal;
}

TEST(Score, TailEndsTheRingOutWithAFadeAfterTheLastRelease) {
    BakeFixture f;
    // One beat at 120 per minute, gate 0.92: the chord is let go at 0.46 s, then rings in a big room.
    const std::string body = "tempo 120\nreverb 0.9 0.8\ntrack p program 1 vel 120\n  c4+e4+g4:1\n";
    f.write("free.score", body);
    f.write("capped.score", "tail 0.25\n" + body);
    const bake::Audio free = bake::renderScore(f.content / "free.score", soundBank());
    const bake::Audio capped = bake::renderScore(f.content / "capped.score", soundBank());
    const std::size_t release = 20286, tail = 11025;
    ASSERT_GT(free.frames(), release + 2 * tail);  // without a tail it rings on until silent
    // The last few samples of the fade may fall under the silence that is trimmed away.
    ASSERT_LE(capped.frames(), release + tail);
    ASSERT_GE(capped.frames(), release + tail * 9 / 10);

    // Up to the release nothing differs; then the ring-out fades, and ends in near silence.
    for (std::size_t i = 0; i < release * 2; ++i) ASSERT_NEAR(capped.samples[i], free.samples[i], 1e-6) << i;
    auto rms = [&](const bake::Audio& a, std::size_t from, std::size_t to) {
        double sum = 0;
        for (std::size_t i = from * 2; i < to * 2; ++i) sum += a.samples[i] * a.samples[i];
        return std::sqrt(sum / static_cast<double>((to - from) * 2));
    };
    const std::size_t end = capped.frames();
    EXPECT_GT(rms(capped, release, release + 1000), 0.5 * rms(free, release, release + 1000));
    EXPECT_LT(rms(capped, end - 441, end), 0.05 * rms(free, end - 441, end));
}

TEST(Score, ErrorsNameTheLine) {
    BakeFixture f;
    struct Case {
        const char* score;
        const char* expected;
    };
    const Case cases[] = {
        {"tempo 100\ntrack a program 1\n  c4:1 q4:1\n", "line 3: 'q4' is not a note"},
        {"tempo 100\nmeter 4\ntrack a program 1\n  | c4:3 |\n", "line 4: bar line at beat 3"},
        {"tempo 100\ntrack a program 200\n", "line 2: program is a General MIDI number"},
        {"track a program 1\n  c4\n", "no tempo"},
        {"tempo 100\ntrack a program 1\n  [ c4 d4\n", "never closed"},
        {"tempo 100\nloop\ntail 0.5\ntrack a program 1\n  c4\n", "line 3: tail is for sounds that end"},
        {"tempo 100\ntail 0\ntrack a program 1\n  c4\n", "line 2: tail is above 0"},
    };
    for (const Case& c : cases) {
        f.write("bad.score", c.score);
        try {
            bake::renderScore(f.content / "bad.score", soundBank());
            ADD_FAILURE() << c.expected;
        } catch (const bake::BakeError& e) {
            EXPECT_NE(std::string(e.what()).find("bad.score: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

TEST(Recipe, MixesLayersIntoOneOggVorbisSound) {
    BakeFixture f;
    f.write("manifest/s.json", R"({"folder": "snd", "sounds": [{"name": "blip", "recipe": "blip.sound"}]})");
    f.write("blip.sound",
            "# two layers\nlayer synth 0.1 sine 880 gain -6\nlayer synth 0.05 square 220 gain -12 pad "
            "0.1\nmix fade 0 0 0.02\n");
    const auto report = f.bake();
    ASSERT_TRUE(report.ok()) << report.errors.front();
    const std::string bytes = bake::readFile(f.out / "snd/blip.ogg");
    EXPECT_EQ(bytes.substr(0, 4), "OggS");
    EXPECT_NE(bytes.find("vorbis"), std::string::npos);
    const bake::Audio audio = bake::readAudio(f.out / "snd/blip.ogg");
    EXPECT_EQ(audio.channels, 1);
    // The padded layer makes the mix 0.15 s long.
    EXPECT_NEAR(static_cast<double>(audio.frames()) / bake::kSampleRate, 0.15, 0.005);
}
