/*
 * Turns encoded files, encoded bytes or raw samples into SoundData objects that OpenAL can play.
 * The encoded routes open their input with libsndfile and pass it to readWhole, which checks the
 * format and yields 16-bit samples; make then builds the object and uploads the samples when
 * Sound::outputId() is not 0. Each uploaded buffer is stored with the id of the output it was made
 * for, and both buffer() and the destructor compare that id with the current one before they use
 * the buffer.
 */
#include "platform/host/SoundData.h"

#include <AL/al.h>
#include <sndfile.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/host/Sound.h"

namespace {

// A read position over bytes that it does not own. The bytes and this object must outlive the
// SNDFILE that reads through them; readWhole closes that handle before its callers return.
struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    sf_count_t at = 0;
};

sf_count_t memoryLength(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

// Clamping keeps the position between 0 and the size, which memoryRead relies on when it
// subtracts. In 100 bytes at position 40, moving by -60 from there lands on 0.
sf_count_t memorySeek(sf_count_t offset, int whence, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file.bytes.size());
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.at : size;
    file.at = std::clamp<sf_count_t>(base + offset, 0, size);
    return file.at;
}

// Gives at most what is left: at 90 of 100 bytes, a request for 16 copies 10 and the next one
// returns 0, which libsndfile takes as the end.
sf_count_t memoryRead(void* into, sf_count_t count, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    const auto n = std::min<sf_count_t>(count, static_cast<sf_count_t>(file.bytes.size()) - file.at);
    std::copy_n(file.bytes.begin() + file.at, n, static_cast<std::uint8_t*>(into));
    file.at += n;
    return n;
}

sf_count_t memoryWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t memoryTell(void* user) { return static_cast<MemoryFile*>(user)->at; }

struct Closer {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SoundFile = std::unique_ptr<SNDFILE, Closer>;

void say(std::string* whyNot, std::string text) {
    if (whyNot) *whyNot = std::move(text);
}

struct Decoded {
    std::int64_t frames = 0;
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

// Reads an opened file whole; the decoder converts any sample format to 16 bits. Without an
// output only the length is needed, and the samples are not read at all.
std::optional<Decoded> readWhole(SNDFILE* opened, const SF_INFO& info, bool wantSamples,
                                 std::string* whyNot) {
    // Owns the handle before any check, so every return below closes it; a null handle is not
    // passed to Closer.
    SoundFile file(opened);
    if (!file) {
        // A failed open leaves no handle to ask, and libsndfile keeps that error under the null
        // one.
        say(whyNot, sf_strerror(nullptr));
        return std::nullopt;
    }
    if (info.channels != 1 && info.channels != 2) {
        say(whyNot,
            "only mono and stereo sounds can be played, not " + std::to_string(info.channels) + " channels");
        return std::nullopt;
    }
    if (info.samplerate <= 0 || info.frames < 0) {
        say(whyNot, "the sound has no sample rate or no length");
        return std::nullopt;
    }
    Decoded result{info.frames, info.channels, info.samplerate, {}};
    // Here the length is the one the header states, since no sample is read to confirm it.
    if (!wantSamples) return result;
    result.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    // Counts in frames, not values, and may return fewer than the header promised. A stereo header
    // of 1000 frames with 900 readable ends as 900 frames and 1800 values.
    result.frames = std::max<sf_count_t>(sf_readf_short(file.get(), result.samples.data(), info.frames), 0);
    result.samples.resize(static_cast<std::size_t>(result.frames * info.channels));
    return result;
}

}  // namespace

std::optional<SoundSamples> SoundData::decodeSamples(std::span<const std::uint8_t> bytes,
                                                     std::string* whyNot) {
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    MemoryFile memory{bytes};
    SF_INFO info{};
    // The info argument is taken by reference, so readWhole sees what the open filled in,
    // whichever argument is evaluated first. Samples are always wanted here, as the result may be
    // uploaded later.
    auto decoded = readWhole(sf_open_virtual(&io, SFM_READ, &info, &memory), info, true, whyNot);
    if (!decoded) return std::nullopt;
    return SoundSamples{decoded->frames, decoded->channels, decoded->sampleRate, std::move(decoded->samples)};
}

// Only views d's samples, so the caller keeps them and can build another sound from them.
std::shared_ptr<SoundData> SoundData::fromDecoded(const SoundSamples& d) {
    return make(d.frames, d.channels, d.sampleRate, d.samples);
}

std::shared_ptr<SoundData> SoundData::decode(std::span<const std::uint8_t> bytes, std::string* whyNot) {
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    MemoryFile memory{bytes};
    SF_INFO info{};
    auto decoded =
        readWhole(sf_open_virtual(&io, SFM_READ, &info, &memory), info, Sound::outputId() != 0, whyNot);
    if (!decoded) return nullptr;
    return make(decoded->frames, decoded->channels, decoded->sampleRate, decoded->samples);
}

std::shared_ptr<SoundData> SoundData::load(const std::string& path, std::string* whyNot) {
    SF_INFO info{};
    auto decoded = readWhole(sf_open(path.c_str(), SFM_READ, &info), info, Sound::outputId() != 0, whyNot);
    if (!decoded) return nullptr;
    return make(decoded->frames, decoded->channels, decoded->sampleRate, decoded->samples);
}

std::shared_ptr<SoundData> SoundData::fromSamples(std::span<const std::int16_t> interleaved, int channels,
                                                  int sampleRate) {
    if ((channels != 1 && channels != 2) || sampleRate <= 0) return nullptr;
    // Whole frames only: 5 stereo values make 2 frames, and make uploads just those 4 values.
    return make(static_cast<std::int64_t>(interleaved.size()) / channels, channels, sampleRate, interleaved);
}

std::shared_ptr<SoundData> SoundData::make(std::int64_t frames, int channels, int sampleRate,
                                           std::span<const std::int16_t> samples) {
    auto sound = std::make_shared<SoundData>(Key{}, frames, channels, sampleRate);
    if (Sound::outputId() == 0 || samples.empty()) return sound;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // The size is in bytes: 1000 stereo frames are 1000 * 2 * 2 = 4000.
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(frames * channels * static_cast<std::int64_t>(sizeof(std::int16_t))),
                 sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        // The output refused the samples: the sound still keeps its time, in silence.
        if (alIsBuffer(buffer)) alDeleteBuffers(1, &buffer);
        return sound;
    }
    // Set together and only after a successful upload, so a buffer that is not 0 belongs to
    // output_.
    sound->buffer_ = buffer;
    sound->output_ = Sound::outputId();
    return sound;
}

SoundData::SoundData(Key, std::int64_t frames, int channels, int sampleRate)
    : frames_(frames), channels_(channels), sampleRate_(sampleRate) {}

// The id is compared because a newer output may use the same buffer number for another sound,
// which would then be deleted.
SoundData::~SoundData() {
    // Samples of an output that has closed went with it.
    if (buffer_ && output_ == Sound::outputId()) {
        ALuint buffer = buffer_;
        alDeleteBuffers(1, &buffer);
    }
}

unsigned SoundData::buffer() const { return output_ == Sound::outputId() ? buffer_ : 0; }
