/*
 * Follows one touch from its start to its end and, if it counts as a tap, reports it to the owning
 * list before sending its own event. touchId_ is -1 while no touch is followed.
 */
#include "platform/controls/ItemRenderer.h"

#include "platform/controls/List.h"
#include "platform/controls/TouchClaims.h"
#include "platform/display/Stage.h"

ItemRendererBase::ItemRendererBase() {
    on<TouchEvent>(
        EventType::TOUCH, [this](TouchEvent& e) { handleTouch(e); }, guard());
}

void ItemRendererBase::setSelected(bool v) {
    if (selected_ == v) return;
    selected_ = v;
    invalidate(SELECTED);
}

void ItemRendererBase::handleTouch(TouchEvent& event) {
    if (touchId_ < 0) {
        if (const Touch* began = event.getTouch(this, TouchPhase::began)) touchId_ = began->id;
        return;
    }
    const Touch* t = event.getTouch(this, TouchPhase::ended, touchId_);
    if (!t) return;
    // Let go before the checks below, so a rejected tap still leaves the renderer ready for the
    // next touch.
    touchId_ = -1;
    if (TouchClaims::isClaimed(t->id) || !owner_) return;
    // Tests what lies under the release point now, so a finger that slid off the row does not tap
    // it.
    const DisplayObject* hit = stage() ? stage()->hitTestGlobal({t->globalX, t->globalY}) : nullptr;
    if (!hit || !hit->isDescendantOf(this)) return;
    auto keep = self();  // a listener may empty the list
    owner_->rendererTapped(*this);
    dispatchEventWith(EventType::TRIGGERED);
}
