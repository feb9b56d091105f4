/*
 * Opens an OpenAL device, either the default card or an in-memory loopback, and gives it a context
 * and a fixed set of sources. Both openers build the object first and then call createContext, so
 * a failure at any later step is cleaned up by the destructor. Extension functions are looked up
 * once in the constructor, and a null pointer marks a feature that the driver lacks.
 */
#include "platform/host/SoundDevice.h"

namespace {

template <class F>
F alcFunction(ALCdevice* device, const char* name) {
    return reinterpret_cast<F>(alcGetProcAddress(device, name));
}

}  // namespace

// Takes over the device, which the destructor closes. Pausing needs the extension; without it both
// pointers stay null.
SoundDevice::SoundDevice(Key, ALCdevice* device, bool loopback) : device_(device), loopback_(loopback) {
    if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) {
        pause_ = alcFunction<LPALCDEVICEPAUSESOFT>(device_, "alcDevicePauseSOFT");
        resume_ = alcFunction<LPALCDEVICERESUMESOFT>(device_, "alcDeviceResumeSOFT");
    }
    if (loopback_) renderSamples_ = alcFunction<LPALCRENDERSAMPLESSOFT>(device_, "alcRenderSamplesSOFT");
}

std::unique_ptr<SoundDevice> SoundDevice::openCard() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    auto result = std::make_unique<SoundDevice>(Key{}, device, false);
    if (!result->createContext(nullptr)) return nullptr;
    return result;
}

std::unique_ptr<SoundDevice> SoundDevice::openLoopback(int sampleRate) {
    // Asked with a null device because none is open yet.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    auto openDevice = alcFunction<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
    ALCdevice* device = openDevice ? openDevice(nullptr) : nullptr;
    if (!device) return nullptr;
    auto result = std::make_unique<SoundDevice>(Key{}, device, true);
    // Key and value pairs ended by 0. Stereo and 16-bit must match render, which makes room for
    // two such values per frame.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 0};
    if (!result->renderSamples_ || !result->createContext(attributes)) return nullptr;
    return result;
}

bool SoundDevice::createContext(const ALCint* attributes) {
    context_ = alcCreateContext(device_, attributes);
    // The al calls below act on the current context, so this must succeed before sources are made.
    if (!context_ || !alcMakeContextCurrent(context_)) return false;
    sources_.resize(SOURCES);
    alGenSources(SOURCES, sources_.data());
    if (alGetError() != AL_NO_ERROR) {
        // Leaves nothing for the destructor to stop or delete, as no valid source names were
        // returned.
        sources_.clear();
        return false;
    }
    for (ALuint source : sources_) {
        // Every source sits at distance 1 from the listener, on a circle in front of it, so
        // that panning moves it without making it quieter.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    }
    return true;
}

// The order matters: sources let go of their buffers and are deleted while the context is current,
// then the context goes, and the device last, since OpenAL will not close one that still has a
// context.
SoundDevice::~SoundDevice() {
    if (context_) {
        if (!sources_.empty()) {
            alSourceStopv(static_cast<ALsizei>(sources_.size()), sources_.data());
            for (ALuint source : sources_) alSourcei(source, AL_BUFFER, 0);
            alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    alcCloseDevice(device_);
}

bool SoundDevice::pauseOutput() {
    if (!pause_) return false;
    pause_(device_);
    return true;
}

void SoundDevice::resumeOutput() {
    if (resume_) resume_(device_);
}

std::vector<std::int16_t> SoundDevice::render(int frames) {
    // Starts as silence, which is what comes back when there is no render function. 100 frames
    // give 200 values.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 2);
    if (renderSamples_ && frames > 0) renderSamples_(device_, samples.data(), frames);
    return samples;
}
