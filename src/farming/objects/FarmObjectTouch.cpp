/*
 * Scores the touch before harvesting, because `harvest` sends on the stored score.
 */
#include "farming/objects/FarmObjectTouch.h"

#include "platform/display/Touch.h"

void FarmObjectTouch::onTouch(TouchEvent& event) {
    if (stopped() || !event.getTouch(this, TouchPhase::began)) return;
    timingCheck();
    harvest();
}
