#pragma once
// Test sounds made on the spot: a sine tone written as a 16-bit WAV file in memory, so that tests
// go through the same decoder as the game's own sounds.

#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/host/SoundData.h"

namespace tone {

struct Writer {
    std::vector<std::uint8_t> bytes;
    sf_count_t at = 0;
};

inline sf_count_t length(void* w) { return static_cast<sf_count_t>(static_cast<Writer*>(w)->bytes.size()); }
inline sf_count_t tell(void* w) { return static_cast<Writer*>(w)->at; }
inline sf_count_t read(void*, sf_count_t, void*) { return 0; }

inline sf_count_t seek(sf_count_t offset, int whence, void* w) {
    auto& out = *static_cast<Writer*>(w);
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? out.at : length(w);
    out.at = base + offset;
    return out.at;
}

inline sf_count_t write(const void* from, sf_count_t count, void* w) {
    auto& out = *static_cast<Writer*>(w);
    const auto end = static_cast<std::size_t>(out.at + count);
    if (out.bytes.size() < end) out.bytes.resize(end);
    std::memcpy(out.bytes.data() + out.at, from, static_cast<std::size_t>(count));
    out.at += count;
    return count;
}

// A WAV file of a 440 Hz sine at half of full scale; stereo puts the same tone on both sides.
inline std::vector<std::uint8_t> wav(double ms, int channels = 1, int rate = 44100) {
    const auto frames = static_cast<sf_count_t>(std::llround(ms * rate / 1000));
    std::vector<short> samples(static_cast<std::size_t>(frames * channels));
    for (sf_count_t i = 0; i < frames; ++i) {
        const double phase = 2 * std::numbers::pi * 440 * static_cast<double>(i) / rate;
        for (int c = 0; c < channels; ++c)
            samples[static_cast<std::size_t>(i * channels + c)] = static_cast<short>(16000 * std::sin(phase));
    }
    SF_VIRTUAL_IO io{length, seek, read, write, tell};
    Writer out;
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &out);
    sf_writef_short(file, samples.data(), frames);
    sf_close(file);
    return out.bytes;
}

inline std::shared_ptr<SoundData> sound(double ms, int channels = 1) {
    return SoundData::decode(wav(ms, channels));
}

}  // namespace tone
