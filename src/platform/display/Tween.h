#pragma once
// Animates numeric properties of a target from their values when it starts (after its delay)
// to the values given, along an easing curve. Built by Juggler::tween and configured fluently:
//     juggler.tween(panel, 0.25).scale(1).alpha(1).ease(Ease::outBack).then([this] { ... });

#include <functional>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/display/Animatable.h"
#include "platform/display/Ease.h"

class DisplayObject;

class Tween : public Animatable {
public:
    Tween(DisplayObject* target, double seconds);
    // A tween of properties reached through functions; key identifies it for removal.
    Tween(Guard owner, const void* key, double seconds);

    Tween& x(float v);
    Tween& y(float v);
    Tween& scaleX(float v);
    Tween& scaleY(float v);
    Tween& scale(float v) { return scaleX(v).scaleY(v); }
    Tween& rotation(float v);
    Tween& alpha(float v);
    Tween& width(float v);
    Tween& height(float v);
    Tween& pivotX(float v);
    Tween& pivotY(float v);
    // Any numeric property.
    Tween& to(std::function<float()> get, std::function<void(float)> set, float end);

    Tween& ease(Ease e) {
        ease_ = e;
        return *this;
    }
    Tween& delay(double seconds) {
        currentTime_ = -seconds;
        return *this;
    }
    // How often it plays; 0 for ever.
    Tween& repeat(int count) {
        repeatCount_ = count;
        return *this;
    }
    Tween& reverse(bool v = true) {
        reverse_ = v;
        return *this;
    }
    Tween& repeatDelay(double seconds) {
        repeatDelay_ = seconds;
        return *this;
    }
    Tween& roundToInt(bool v = true) {
        roundToInt_ = v;
        return *this;
    }
    Tween& onStart(std::function<void()> f) {
        onStart_ = std::move(f);
        return *this;
    }
    Tween& onUpdate(std::function<void()> f) {
        onUpdate_ = std::move(f);
        return *this;
    }
    Tween& onRepeat(std::function<void()> f) {
        onRepeat_ = std::move(f);
        return *this;
    }
    // Runs once when the last repetition ends, unless the target has gone.
    Tween& then(std::function<void()> f) {
        onComplete_ = std::move(f);
        return *this;
    }

    void advanceTime(double seconds) override;
    bool isComplete() const { return complete_; }
    // Whether it plays to an end and has not begun yet: its delay is still running.
    bool waiting() const { return !complete_ && repeatCount_ != 0 && currentTime_ < 0; }
    // Whether it plays to an end and has not reached it yet, in its delay or under way.
    bool unfinished() const { return !complete_ && repeatCount_ != 0; }
    bool alive() const { return owner_.alive(); }
    const void* key() const { return key_; }
    double totalTime() const { return totalTime_; }
    double currentTime() const { return currentTime_; }

private:
    enum class Prop { x, y, scaleX, scaleY, rotation, alpha, width, height, pivotX, pivotY, custom };
    struct Channel {
        Prop prop;
        float start = 0, end = 0;
        std::function<float()> get;
        std::function<void(float)> set;
    };
    Tween& add(Prop p, float end);
    float read(const Channel& c) const;
    void write(const Channel& c, float v) const;

    DisplayObject* target_ = nullptr;
    Guard owner_;
    const void* key_ = nullptr;
    std::vector<Channel> channels_;
    Ease ease_ = Ease::linear;
    double totalTime_;
    double currentTime_ = 0;
    double repeatDelay_ = 0;
    int repeatCount_ = 1;
    bool reverse_ = false, reversed_ = false, roundToInt_ = false, started_ = false, complete_ = false;
    std::function<void()> onStart_, onUpdate_, onRepeat_, onComplete_;
};
