/*
 * Adds a hold phase between press and harvest. `press` stores the score and starts the countdown,
 * `loop` runs it down in place of the fall and harvests with the stored score, and `onTouch`
 * tracks the holding finger and ends the life if it lifts too soon.
 */
#include "farming/objects/FarmObjectHold.h"

#include "farming/FarmingContext.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Juggler.h"
#include "platform/display/Touch.h"

void FarmObjectHold::reset(bool resetToBirth) {
    FarmObject::reset(resetToBirth);
    holdedTime_ = 0;
    holded_ = false;
    touchId_ = -1;
    // A swell or shrink still running would overwrite the size set below.
    context.juggler().removeTweens(&disc());
    disc().setWidth(static_cast<float>(FarmTiming::DISC));
    disc().setHeight(static_cast<float>(FarmTiming::DISC));
}

void FarmObjectHold::loop(double dt) {
    if (!stopped() && holded_) {
        holdedTime_ -= dt;
        // At exactly 0 the hold is neither failed nor harvested yet; the next positive step
        // harvests it.
        if (holdedTime_ < 0) {
            holded_ = false;
            harvest();
        }
        return;
    }
    move(dt);
}

void FarmObjectHold::press() {
    context.soundsCtrl.playSoundBananaHold();
    timingCheck();
    holded_ = true;
    holdedTime_ = Const::FARMING_HOLD_TIME;
    circle().setVisible(false);
    // The hit area is the disc, so it grows with it.
    const float full = disc().texture() ? disc().texture()->width() : static_cast<float>(FarmTiming::DISC);
    context.juggler().removeTweens(&disc());
    context.juggler().tween(&disc(), Const::FARMING_HOLD_TIME).width(full).height(full).ease(Ease::in);
}

void FarmObjectHold::onTouch(TouchEvent& event) {
    if (stopped()) return;
    if (!holded_) {
        if (const Touch* began = event.getTouch(this, TouchPhase::began)) {
            touchId_ = began->id;
            press();
        }
        return;
    }
    // Filtering by id keeps other fingers from moving or dropping the banana.
    const Touch* touch = event.getTouch(this, std::nullopt, touchId_);
    if (!touch) return;
    if (touch->phase == TouchPhase::moved && parent()) {
        // `setPosition` works in the parent's space, so the touch is read there too.
        const Point p = touch->getLocation(parent());
        setPosition(p.x, p.y);
    } else if (touch->phase == TouchPhase::ended && holdedTime_ > 0) {
        holded_ = false;
        die(FarmRating::fail);
    }
}
