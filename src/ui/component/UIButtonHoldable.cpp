#include "ui/component/UIButtonHoldable.h"

#include "platform/display/EnterFrameEvent.h"

namespace {
constexpr float DISABLED_ALPHA = 0.5f;
}

void UIButtonHoldable::setHoldable(bool v) {
    _holdable = v;
    if (!v) stopRepeat();
}

void UIButtonHoldable::setEnabled(bool v) {
    UIButtonBase::setEnabled(v);
    setAlpha(v ? 1 : DISABLED_ALPHA);
}

// The button never goes "down". The end of the touch that started the repeat ends it even when
// the button has been disabled meanwhile: a stepper disables its own button at its limit, from
// inside the very trigger of the touch-down. A new touch-down starts over with the new touch.
void UIButtonHoldable::handleTouch(TouchEvent& event) {
    if (holdTouch_ >= 0 && event.getTouch(this, TouchPhase::ended, holdTouch_)) {
        holdTouch_ = -1;
        stopRepeat();
    }
    if (!isEnabled()) return;
    const Touch* began = event.getTouch(this, TouchPhase::began);
    if (!began) return;
    holdTouch_ = began->id;
    triggerOnce();
    if (_holdable && !disposed()) startRepeat();
}

void UIButtonHoldable::startRepeat() {
    stopRepeat();
    frameListener_ = on<EnterFrameEvent>(
        EventType::ENTER_FRAME, [this](EnterFrameEvent& e) { onFrame(static_cast<float>(e.passedTime)); },
        guard());
    _timeDown = -initDelay;
    _stepTime = repeatDelay;
    _timerIsRunning = true;
}

void UIButtonHoldable::stopRepeat() {
    if (frameListener_) removeEventListener(frameListener_);
    frameListener_ = 0;
    _timerIsRunning = false;
}

// Time that the cap leaves over stays in the accumulator for the next frames.
void UIButtonHoldable::onFrame(float passedTime) {
    _timeDown += passedTime;
    _iteration = 0;
    while (_timerIsRunning && _iteration < MAX_REPEATS_PER_FRAME && _timeDown >= _stepTime) {
        _timeDown -= _stepTime;
        ++_iteration;
        triggerOnce();
        _stepTime *= INTERVAL_FACTOR;
    }
}

void UIButtonHoldable::dispose() {
    stopRepeat();
    UIButtonBase::dispose();
}
