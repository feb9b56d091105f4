/*
 * Plays one sound for a number of repetitions, either on an OpenAL source or, with source 0, by
 * measuring time alone. begin() queues the first copies, poll() tops them up and tells when the
 * end has come, and finish() or stop() records the last position and gives the slot back through
 * release(). Time played is kept as an amount up to an anchor plus the clock since then, so that
 * freezing can halt it.
 */
#include "platform/host/SoundChannel.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/host/Clock.h"
#include "platform/host/Sound.h"
#include "platform/host/SoundData.h"

namespace {

// Repetitions are queued a few at a time and topped up each frame: enough to outlast a slow
// frame of a short sound, few enough that a long count costs nothing.
constexpr int QUEUE_AHEAD = 16;

void queueCopies(ALuint source, ALuint buffer, int copies) {
    if (copies <= 0) return;
    const std::vector<ALuint> buffers(static_cast<std::size_t>(copies), buffer);
    alSourceQueueBuffers(source, copies, buffers.data());
}

}  // namespace

SoundChannel::SoundChannel(Key, std::shared_ptr<const SoundData> sound, double startMs, int repetitions)
    : sound_(std::move(sound)), repetitions_(std::max(repetitions, 1)) {
    const double length = sound_->lengthMs();
    startMs_ = length > 0 ? std::clamp(startMs, 0.0, length) : 0;
    // A start at or past the end becomes 0: in a sound of 2000 ms, 2500 is clamped to 2000 and
    // then plays from the beginning.
    if (startMs_ >= length) startMs_ = 0;
}

SoundChannel::~SoundChannel() = default;

void SoundChannel::begin(int slot, unsigned source) {
    slot_ = slot;
    source_ = source;
    anchorClockMs_ = Clock::nowMs();
    if (!source_) return;

    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    // An endless sound loops its single buffer; a counted one must not loop, or its copies would
    // never be reported as processed.
    alSourcei(source_, AL_LOOPING, endless() ? AL_TRUE : AL_FALSE);
    const int copies = endless() ? 1 : std::min(repetitions_, QUEUE_AHEAD);
    // 40 repetitions queue 16 now and leave 24 for poll() to add.
    copiesToQueue_ = endless() ? 0 : repetitions_ - copies;
    queueCopies(source_, sound_->buffer(), copies);
    alSourcef(source_, AL_GAIN, static_cast<ALfloat>(volume_));
    applyPan();
    // Half a second at 44100 Hz is frame 22050. The offset counts from the start of the queue, so
    // it is set after queueing.
    const auto startFrame = std::llround(startMs_ * sound_->sampleRate() / 1000.0);
    alSourcei(source_, AL_SAMPLE_OFFSET,
              static_cast<ALint>(std::min<long long>(startFrame, sound_->frames() - 1)));
    alSourcePlay(source_);
}

double SoundChannel::clockPlayedMs() const {
    return anchorPlayedMs_ + (frozen_ ? 0 : Clock::nowMs() - anchorClockMs_);
}

double SoundChannel::totalMs() const { return startMs_ + clockPlayedMs(); }

double SoundChannel::position() const {
    if (!playing_) return lastPositionMs_;
    const double length = sound_->lengthMs();
    if (length <= 0) return 0;
    if (source_) {
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) return length;
        ALint offset = 0;
        alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
        // The offset runs over all queued copies: 2500 in a sound of 1000 frames is frame 500 of
        // the third copy.
        return 1000.0 * static_cast<double>(offset % sound_->frames()) / sound_->sampleRate();
    }
    const double total = totalMs();
    if (!endless() && total >= length * repetitions_) return length;
    return std::fmod(total, length);
}

bool SoundChannel::poll() {
    if (!playing_) return false;
    // The start counts as already played: 3 repetitions of 1000 ms begun at 400 end after 2600 ms.
    if (!source_) return !endless() && totalMs() >= sound_->lengthMs() * repetitions_;

    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    if (!endless() && processed > 0) {
        std::vector<ALuint> done(static_cast<std::size_t>(processed));
        alSourceUnqueueBuffers(source_, processed, done.data());
        // With 3 copies done and 2 left to queue, only 2 go back.
        const int copies = std::min(processed, copiesToQueue_);
        queueCopies(source_, sound_->buffer(), copies);
        copiesToQueue_ -= copies;
    }
    ALint state = AL_PLAYING;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // A paused source also returns here, so a suspended channel does not end.
    if (state != AL_STOPPED) return false;
    ALint queued = 0;
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    // A frame so slow that the queue ran dry: carry on with the repetitions that are left.
    if (queued > 0) alSourcePlay(source_);
    return queued == 0;
}

void SoundChannel::finish() {
    lastPositionMs_ = sound_->lengthMs();
    release();
}

void SoundChannel::stop() {
    if (!playing_) return;
    // Read while the source is still attached; once playing has ended, position() returns this
    // value.
    lastPositionMs_ = position();
    onComplete_ = nullptr;
    release();
}

void SoundChannel::release() {
    if (!playing_) return;
    playing_ = false;
    if (source_) {
        // Stopped first, because OpenAL refuses to change the buffers of a playing source; buffer
        // 0 then clears the queue.
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, 0);
        source_ = 0;
    }
    // Comes last, because the slot may hold the only reference and this object may be gone
    // afterwards.
    Sound::release(*this);
}

void SoundChannel::freeze(bool sourceToo) {
    if (frozen_) return;
    // Taken before frozen_ is set, since clockPlayedMs() then leaves out the time since the
    // anchor.
    anchorPlayedMs_ = clockPlayedMs();
    frozen_ = true;
    if (source_ && sourceToo) alSourcePause(source_);
}

void SoundChannel::thaw(bool sourceToo) {
    if (!frozen_) return;
    // Measuring afresh from now skips the time spent frozen; anchorPlayedMs_ keeps what was played
    // before.
    anchorClockMs_ = Clock::nowMs();
    frozen_ = false;
    if (source_ && sourceToo) alSourcePlay(source_);
}

void SoundChannel::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (playing_ && source_) alSourcef(source_, AL_GAIN, static_cast<ALfloat>(volume_));
}

void SoundChannel::setPan(double pan) {
    pan_ = std::clamp(pan, -1.0, 1.0);
    if (playing_ && source_) applyPan();
}

void SoundChannel::applyPan() {
    // Only a mono sound is placed; a stereo one plays as recorded.
    if (sound_->channels() != 1) return;
    const auto x = static_cast<ALfloat>(pan_);
    // A point on the unit circle: pan 0.6 gives (0.6, 0, -0.8), so the distance from the origin
    // stays 1 at every pan.
    alSource3f(source_, AL_POSITION, x, 0, -std::sqrt(1 - x * x));
}

void SoundChannel::onComplete(std::function<void()> callback, Guard owner) {
    // A channel that has ended takes no callback, as update() will not find it in a slot again.
    if (!playing_) return;
    onComplete_ = std::move(callback);
    owner_ = std::move(owner);
}
