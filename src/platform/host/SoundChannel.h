#pragma once
// One play of a sound: where it has got to, how loud it is, where it sits between the speakers,
// and a call once it has played all its repetitions. The object outlives the play: once stopped
// or complete it keeps its last position and ignores further changes.

#include <functional>
#include <memory>

#include "platform/core/Lifetime.h"

class SoundData;

class SoundChannel {
public:
    static constexpr int ENDLESS = 2147483647;

    // Milliseconds into the repetition now playing.
    double position() const;
    bool playing() const { return playing_; }
    // Ends the play without calling the completion.
    void stop();

    double volume() const { return volume_; }
    void setVolume(double volume);
    // -1 is left, 1 right. A stereo sound keeps its own balance.
    double pan() const { return pan_; }
    void setPan(double pan);

    // Called once when the last repetition ends, unless owner has ended by then; replaces any earlier call.
    void onComplete(std::function<void()> callback, Guard owner = {});

private:
    friend class Sound;
    struct Key {};

public:
    SoundChannel(Key, std::shared_ptr<const SoundData> sound, double startMs, int repetitions);
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

private:
    // source 0 means the play is timed by the clock alone.
    void begin(int slot, unsigned source);
    // Keeps the source fed; true once every repetition has played.
    bool poll();
    void finish();
    void release();
    void freeze(bool sourceToo);
    void thaw(bool sourceToo);
    void applyPan();
    double clockPlayedMs() const;
    double totalMs() const;
    bool endless() const { return repetitions_ == ENDLESS; }

    std::shared_ptr<const SoundData> sound_;
    double startMs_;
    int repetitions_;
    int slot_ = -1;
    unsigned source_ = 0;
    int copiesToQueue_ = 0;
    double anchorClockMs_ = 0;
    double anchorPlayedMs_ = 0;
    bool frozen_ = false;
    bool playing_ = true;
    double lastPositionMs_ = 0;
    double volume_ = 1;
    double pan_ = 0;
    std::function<void()> onComplete_;
    Guard owner_;
};
