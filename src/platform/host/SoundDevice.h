#pragma once
// The one OpenAL output of the game and its fixed pool of sources: either the sound card, or a
// loopback device that mixes exactly as many frames as a test asks for. Only the sound classes
// of this folder see it; the rest of the game talks to Sound.

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdint>
#include <memory>
#include <vector>

class SoundDevice {
public:
    // The number of sounds that can play at once.
    static constexpr int SOURCES = 32;

    // Null when there is no sound card.
    static std::unique_ptr<SoundDevice> openCard();
    // Null when the OpenAL in use cannot render to memory. Renders 16-bit stereo.
    static std::unique_ptr<SoundDevice> openLoopback(int sampleRate);

    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    bool loopback() const { return loopback_; }
    ALuint source(int slot) const { return sources_[static_cast<std::size_t>(slot)]; }

    // Stops the whole output where the driver allows; returns false when the sources have to be
    // paused one by one instead.
    bool pauseOutput();
    void resumeOutput();

    // Interleaved left and right samples of the next frames of the mix; loopback only.
    std::vector<std::int16_t> render(int frames);

private:
    struct Key {};

public:
    SoundDevice(Key, ALCdevice* device, bool loopback);

private:
    bool createContext(const ALCint* attributes);

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    bool loopback_ = false;
    std::vector<ALuint> sources_;
    LPALCDEVICEPAUSESOFT pause_ = nullptr;
    LPALCDEVICERESUMESOFT resume_ = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples_ = nullptr;
};
