#pragma once
// A theme button that triggers at touch-down and, while it is held, repeats faster and faster:
// the first repeat 0.35 s after the touch, then intervals of 0.1 s that shrink by 1/32 each time.
// Steppers of bets and amounts use it. It never shows the press-shrink.

#include "platform/core/EventDispatcher.h"
#include "ui/component/UIButtonBase.h"

class UIButtonHoldable : public UIButtonBase {
public:
    static constexpr double DEFAULT_REPEAT_DELAY = 0.1;
    static constexpr double DEFAULT_INIT_DELAY = 0.25;
    static constexpr double INTERVAL_FACTOR = 0.96875;
    static constexpr int MAX_REPEATS_PER_FRAME = 20;

    UIButtonHoldable() = default;

    bool holdable() const { return _holdable; }
    // Off stops a running repeat; on again does not restart it.
    void setHoldable(bool v);
    void setEnabled(bool v) override;
    bool repeating() const { return _timerIsRunning; }

    double repeatDelay = DEFAULT_REPEAT_DELAY;
    double initDelay = DEFAULT_INIT_DELAY;

    void dispose() override;

protected:
    void handleTouch(TouchEvent& event) override;

private:
    void startRepeat();
    void stopRepeat();
    void onFrame(float passedTime);

    bool _holdable = true;
    double _timeDown = 0;
    double _stepTime = 0;
    int _iteration = 0;
    bool _timerIsRunning = false;
    // The touch that pressed the button, until it ends.
    int holdTouch_ = -1;
    ListenerId frameListener_ = 0;
};
