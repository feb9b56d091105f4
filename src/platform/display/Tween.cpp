/*
 * Collects channels, one per animated property, and moves them all together each time advanceTime
 * is called. The current time runs from a negative value (the delay) through zero to the total
 * time, and a repetition sets it back. Start values are read once and each step computes from them
 * afresh, so rounding errors do not add up. The owner guard decides whether the target may still
 * be touched.
 */
#include "platform/display/Tween.h"

#include <cmath>

#include "platform/display/DisplayObject.h"

Tween::Tween(DisplayObject* target, double seconds)
    : target_(target),
      owner_(target ? target->guard() : Guard()),
      key_(target),
      totalTime_(std::max(0.0, seconds)) {}

Tween::Tween(Guard owner, const void* key, double seconds)
    : owner_(std::move(owner)), key_(key), totalTime_(std::max(0.0, seconds)) {}

Tween& Tween::add(Prop p, float end) {
    channels_.push_back({p, 0, end, {}, {}});
    return *this;
}

Tween& Tween::x(float v) { return add(Prop::x, v); }
Tween& Tween::y(float v) { return add(Prop::y, v); }
Tween& Tween::scaleX(float v) { return add(Prop::scaleX, v); }
Tween& Tween::scaleY(float v) { return add(Prop::scaleY, v); }
Tween& Tween::rotation(float v) { return add(Prop::rotation, v); }
Tween& Tween::alpha(float v) { return add(Prop::alpha, v); }
Tween& Tween::width(float v) { return add(Prop::width, v); }
Tween& Tween::height(float v) { return add(Prop::height, v); }
Tween& Tween::pivotX(float v) { return add(Prop::pivotX, v); }
Tween& Tween::pivotY(float v) { return add(Prop::pivotY, v); }

Tween& Tween::to(std::function<float()> get, std::function<void(float)> set, float end) {
    channels_.push_back({Prop::custom, 0, end, std::move(get), std::move(set)});
    return *this;
}

// The built-in properties go straight to target_, so they need a tween constructed with a target;
// one constructed from a guard and key may only use to().
float Tween::read(const Channel& c) const {
    DisplayObject* t = target_;
    switch (c.prop) {
        case Prop::x: return t->x();
        case Prop::y: return t->y();
        case Prop::scaleX: return t->scaleX();
        case Prop::scaleY: return t->scaleY();
        case Prop::rotation: return t->rotation();
        case Prop::alpha: return t->alpha();
        case Prop::width: return t->width();
        case Prop::height: return t->height();
        case Prop::pivotX: return t->pivotX();
        case Prop::pivotY: return t->pivotY();
        case Prop::custom: return c.get ? c.get() : 0;
    }
    return 0;
}

void Tween::write(const Channel& c, float v) const {
    // Rounds custom channels as well as the built-in ones.
    if (roundToInt_) v = std::round(v);
    DisplayObject* t = target_;
    switch (c.prop) {
        case Prop::x: t->setX(v); break;
        case Prop::y: t->setY(v); break;
        case Prop::scaleX: t->setScaleX(v); break;
        case Prop::scaleY: t->setScaleY(v); break;
        case Prop::rotation: t->setRotation(v); break;
        case Prop::alpha: t->setAlpha(v); break;
        case Prop::width: t->setWidth(v); break;
        case Prop::height: t->setHeight(v); break;
        case Prop::pivotX: t->setPivotX(v); break;
        case Prop::pivotY: t->setPivotY(v); break;
        case Prop::custom:
            if (c.set) c.set(v);
            break;
    }
}

void Tween::advanceTime(double time) {
    while (!complete_ && time > 0) {
        // target_ is a plain pointer, so the guard has to be asked before any channel is read or
        // written. A tween ended this way does not call onComplete_.
        if (!owner_.alive()) {
            complete_ = true;
            return;
        }
        const double previous = currentTime_;
        const double rest = totalTime_ - currentTime_;
        // Time beyond the end goes into the next repetition: at 0.2 of 0.25 seconds, a step of 0.1
        // ends this run and carries 0.05 over.
        const double carry = time > rest ? time - rest : 0;
        currentTime_ = std::min(totalTime_, currentTime_ + time);
        time = carry;
        if (currentTime_ < 0 || (currentTime_ == 0 && totalTime_ > 0)) return;  // still waiting

        if (!started_) {
            // Start values are those of the moment the delay ends, taken once.
            started_ = true;
            for (auto& c : channels_) c.start = read(c);
            if (onStart_) onStart_();
            // onStart_ may have destroyed the target, which the writes below would then touch.
            if (!owner_.alive()) {
                complete_ = true;
                return;
            }
        }
        // No duration counts as fully played, which also avoids dividing by zero. On a reversed
        // run a ratio of 0.25 is eased as 0.75.
        const double ratio = totalTime_ > 0 ? currentTime_ / totalTime_ : 1.0;
        const float eased = applyEase(ease_, static_cast<float>(reversed_ ? 1.0 - ratio : ratio));
        for (const auto& c : channels_) write(c, c.start + (c.end - c.start) * eased);
        if (onUpdate_) onUpdate_();

        // A tween of no duration ends on its first step.
        if ((previous < totalTime_ || totalTime_ <= 0) && currentTime_ >= totalTime_) {
            // Zero repeats for ever; a count of 3 goes to 2, then 1, and the run at 1 is the last.
            // Without a duration nothing repeats, since such a run uses up no time and this loop
            // might not end.
            const bool again = totalTime_ > 0 && (repeatCount_ == 0 || repeatCount_ > 1);
            if (again) {
                currentTime_ = -repeatDelay_;
                if (repeatCount_ > 1) --repeatCount_;
                if (reverse_) reversed_ = !reversed_;
                if (onRepeat_) onRepeat_();
            } else {
                complete_ = true;
                // complete_ is already set when the callback runs, and moving it out releases
                // whatever it captured once it has run.
                auto done = std::move(onComplete_);
                if (done && owner_.alive()) done();
            }
        }
    }
}
