/*
 * Keeps one output device and a fixed array of slots, whose index also picks the device's source.
 * play() fills a free slot, update() polls the filled ones and ends those that are done, and a
 * channel leaves its slot through release(), whether it finished, was stopped or the output
 * closed. A sound that cannot go to the device gets source 0 and runs by the clock.
 */
#include "platform/host/Sound.h"

#include <array>

#include "platform/host/SoundChannel.h"
#include "platform/host/SoundData.h"
#include "platform/host/SoundDevice.h"

static_assert(Sound::CHANNELS == SoundDevice::SOURCES);

namespace {

struct Output {
    std::unique_ptr<SoundDevice> device;
    std::uint64_t id = 0;
    std::uint64_t lastId = 0;
    std::array<std::shared_ptr<SoundChannel>, Sound::CHANNELS> slots;
    bool suspended = false;
    // True when the driver holds the whole output still, so that sources need no pausing of their own.
    bool outputPaused = false;
};

Output& output() {
    static Output instance;
    return instance;
}

bool adopt(std::unique_ptr<SoundDevice> device) {
    Sound::close();
    if (!device) return false;
    Output& out = output();
    out.device = std::move(device);
    // lastId outlives close(), so a reopened output never gets an earlier one's id.
    out.id = ++out.lastId;
    if (out.suspended) out.outputPaused = out.device->pauseOutput();
    return true;
}

}  // namespace

bool Sound::open() { return adopt(SoundDevice::openCard()); }

bool Sound::openLoopback(int sampleRate) { return adopt(SoundDevice::openLoopback(sampleRate)); }

void Sound::close() {
    Output& out = output();
    // A copy, since each release() empties its slot in the original. The device goes after the
    // loop, because the channels still stop their sources in it.
    const auto playing = out.slots;
    for (const auto& channel : playing) {
        if (channel) channel->release();
    }
    out.device.reset();
    out.id = 0;
    out.outputPaused = false;
}

bool Sound::audible() { return output().device != nullptr; }

std::uint64_t Sound::outputId() { return output().id; }

std::shared_ptr<SoundChannel> Sound::play(std::shared_ptr<const SoundData> sound, double startMs,
                                          int repetitions, double volume, double pan) {
    Output& out = output();
    if (!sound) return nullptr;
    int slot = 0;
    while (slot < CHANNELS && out.slots[static_cast<std::size_t>(slot)]) ++slot;
    if (slot == CHANNELS) return nullptr;

    const bool onDevice = out.device && sound->buffer() != 0;
    auto channel =
        std::make_shared<SoundChannel>(SoundChannel::Key{}, std::move(sound), startMs, repetitions);
    channel->volume_ = std::clamp(volume, 0.0, 1.0);
    channel->pan_ = std::clamp(pan, -1.0, 1.0);
    out.slots[static_cast<std::size_t>(slot)] = channel;
    // Volume and pan are set before this because begin() passes them to the source.
    channel->begin(slot, onDevice ? out.device->source(slot) : 0);
    // A sound started while suspended is held until resume().
    if (out.suspended) channel->freeze(!out.outputPaused);
    return channel;
}

int Sound::busyChannels() {
    const auto& slots = output().slots;
    return static_cast<int>(
        std::count_if(slots.begin(), slots.end(), [](const auto& c) { return c != nullptr; }));
}

void Sound::release(SoundChannel& channel) {
    if (channel.slot_ < 0) return;
    // The slot may hold the last reference; it goes when this function returns.
    auto last = std::move(output().slots[static_cast<std::size_t>(channel.slot_)]);
    channel.slot_ = -1;
}

void Sound::update() {
    // Holds references, because finish() empties the slot and could otherwise destroy a channel
    // whose callback is still to run.
    std::vector<std::shared_ptr<SoundChannel>> finished;
    for (const auto& channel : output().slots) {
        if (channel && channel->poll()) finished.push_back(channel);
    }
    for (const auto& channel : finished) channel->finish();
    // Only now, with the pool settled, may completions start new sounds or stop others.
    for (const auto& channel : finished) {
        auto callback = std::move(channel->onComplete_);
        channel->onComplete_ = nullptr;
        if (callback && channel->owner_.alive()) callback();
    }
}

void Sound::suspend() {
    Output& out = output();
    if (out.suspended) return;
    out.suspended = true;
    // Where the driver cannot hold the whole output, each source is paused instead; the channels'
    // clocks freeze in both cases.
    out.outputPaused = out.device && out.device->pauseOutput();
    for (const auto& channel : out.slots) {
        if (channel) channel->freeze(!out.outputPaused);
    }
}

void Sound::resume() {
    Output& out = output();
    if (!out.suspended) return;
    out.suspended = false;
    if (out.outputPaused) out.device->resumeOutput();
    for (const auto& channel : out.slots) {
        if (channel) channel->thaw(!out.outputPaused);
    }
    // Reset only after the loop, as thaw() must restart sources just when freeze() paused them.
    out.outputPaused = false;
}

bool Sound::suspended() { return output().suspended; }

std::vector<std::int16_t> Sound::renderLoopback(int frames) {
    Output& out = output();
    if (out.device && out.device->loopback()) return out.device->render(frames);
    // Two samples a frame: 100 frames give 200 zeros, and a negative count gives none.
    return std::vector<std::int16_t>(static_cast<std::size_t>(std::max(frames, 0)) * 2);
}
