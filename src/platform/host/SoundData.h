#pragma once
// A decoded sound, ready to play any number of times at once: its 16-bit samples sit in the
// output's memory when there is an output, and its length is known either way, so that a game
// without a sound card still times its sounds.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Samples decoded from a file, not yet handed to the output.
struct SoundSamples {
    std::int64_t frames = 0;
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;  // left and right interleaved when stereo
};

class SoundData {
public:
    // Decoding alone touches no output, so it may run beside the frames.
    static std::optional<SoundSamples> decodeSamples(std::span<const std::uint8_t> bytes,
                                                     std::string* whyNot = nullptr);
    static std::shared_ptr<SoundData> fromDecoded(const SoundSamples& decoded);

    // Ogg Vorbis, WAV or any other container that the decoder knows. Mono and stereo only.
    // Null when the bytes cannot be decoded; whyNot, when given, then says why.
    static std::shared_ptr<SoundData> decode(std::span<const std::uint8_t> bytes,
                                             std::string* whyNot = nullptr);
    static std::shared_ptr<SoundData> load(const std::string& path, std::string* whyNot = nullptr);
    // Samples made by the game itself, left and right interleaved when stereo.
    static std::shared_ptr<SoundData> fromSamples(std::span<const std::int16_t> interleaved, int channels,
                                                  int sampleRate);

    ~SoundData();
    SoundData(const SoundData&) = delete;
    SoundData& operator=(const SoundData&) = delete;

    double lengthMs() const {
        return sampleRate_ > 0 ? 1000.0 * static_cast<double>(frames_) / sampleRate_ : 0;
    }
    std::int64_t frames() const { return frames_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }

private:
    struct Key {};
    friend class SoundChannel;
    friend class Sound;

public:
    SoundData(Key, std::int64_t frames, int channels, int sampleRate);

private:
    static std::shared_ptr<SoundData> make(std::int64_t frames, int channels, int sampleRate,
                                           std::span<const std::int16_t> samples);
    // The output's buffer of the samples, or 0 when they were decoded for another output or none.
    unsigned buffer() const;

    std::int64_t frames_;
    int channels_;
    int sampleRate_;
    unsigned buffer_ = 0;
    std::uint64_t output_ = 0;
};
