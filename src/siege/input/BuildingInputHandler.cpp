/*
 * Each touch is offered in turn to the HUD, the selection panel and the world's objects, and the
 * first two can end its handling. While the touch lasts, candidate_ remembers the object that
 * would be tapped and dragging_ tells that the panel is moving the selection; endTouch turns them
 * into a tap, the end of a drag or an empty tap. Travel is read from the recogniser, whose camera
 * flags are set here, and the events go out through it too. Listeners may dispose this handler, so
 * disposed_ is checked again after a dispatch wherever more work follows.
 */
#include "siege/input/BuildingInputHandler.h"

#include <cmath>

#include "global/Log.h"
#include "platform/display/Touch.h"
#include "siege/SiegeContext.h"
#include "siege/editor/BuildingContext.h"
#include "siege/hud/Hud.h"
#include "siege/hud/building/BuildingSelectionPanel.h"
#include "siege/hud/building/HudBuilding.h"
#include "siege/input/InputEvent.h"
#include "siege/input/SiegeInputHandler.h"
#include "siege/world/SiegeObject.h"
#include "siege/world/SiegeWorld.h"

namespace {

// The end point of the touch lies on the object, wherever the touch began.
bool endsOn(const Touch& touch, DisplayObject* object) {
    // Hidden objects and those off the stage never count as hit.
    if (!object || !object->visible() || !object->stage()) return false;
    return object->hitTest(touch.getLocation(object)) != nullptr;
}

}  // namespace

BuildingInputHandler::BuildingInputHandler(SiegeContext& context, SiegeInputHandler& recogniser)
    : context_(context), recogniser_(recogniser) {}

void BuildingInputHandler::handleTouch(const Touch& touch) {
    if (disposed_) return error(DISPOSED);
    if (!context_.buildMode()) return;
    Hud* hud = context_.hud();
    if (hud && touch.isTouching(&hud->layer())) return;
    if (handlePanelTouch(touch)) return;

    SiegeInputHandler& r = recogniser_;
    if (touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved) {
        if (SiegeObject* o = objectUnder(touch)) {
            // The object may be destroyed before the touch ends, so its guard is kept beside the
            // raw pointer. Finding no object leaves an earlier candidate in place.
            candidate_ = o;
            candidateGuard_ = o->guard();
        }
        // This is the distance from the start, not the length of the path: a total of (2, 2) is
        // about 2.8 and keeps the tap, (3, 1) is about 3.2 and loses it.
        if (std::hypot(r.deltaTotal_.x, r.deltaTotal_.y) > OBJECT_TAP_TRAVEL) {
            candidate_ = nullptr;
            r.movingCamera_ = true;
        }
    }
    // Outside a drag even the smallest move slides the camera; the threshold in singleTouchStep
    // does not apply here.
    if (touch.phase == TouchPhase::moved && !dragging_) {
        r.moving_ = true;
        r.movingCamera_ = true;
    }
    if (touch.phase == TouchPhase::ended) endTouch(touch);
}

bool BuildingInputHandler::handlePanelTouch(const Touch& touch) {
    BuildingSelectionPanel* panel = nullptr;
    if (Hud* hud = context_.hud())
        if (HudBuilding* h = hud->building()) panel = h->selectionPanel();
    // A panel that fades out after its selection ended is no panel any more.
    BuildingContext* building = context_.building();
    SiegeObject* selected = building ? building->selectedObject() : nullptr;
    if (!panel || !selected || !touch.isTouching(panel)) return false;
    if (touch.phase == TouchPhase::ended) {
        // The callback is copied, so the function being run stays alive even if the panel's own is
        // replaced during the call.
        std::function<void()> turn;
        if (endsOn(touch, panel->buttonRotateLeft()))
            turn = panel->onButtonRotateLeftCallback;
        else if (endsOn(touch, panel->buttonRotateRight()))
            turn = panel->onButtonRotateRightCallback;
        // An end off both buttons goes on to endTouch, which also finishes a drag.
        if (!turn) return false;
        dragging_ = false;
        candidate_ = nullptr;
        turn();
        return true;
    }
    if (touch.phase == TouchPhase::moved) {
        // The begin event is sent once per drag, just before the first move event.
        if (!dragging_) {
            dragging_ = true;
            InputEvent begin(InputEvent::OBJECT_MOVE_BEGIN);
            begin.target = selected;
            recogniser_.dispatchEvent(begin);
            if (disposed_) return true;
        }
        InputEvent move(InputEvent::OBJECT_MOVE);
        move.target = selected;
        move.delta = recogniser_.delta_;
        recogniser_.dispatchEvent(move);
    }
    return true;
}

void BuildingInputHandler::dropTouch() {
    candidate_ = nullptr;
    dragging_ = false;
}

void BuildingInputHandler::endTouch(const Touch& touch) {
    // The guard is asked before the pointer is used; an object that died during the touch counts
    // as no candidate.
    SiegeObject* candidate = candidateGuard_.alive() ? candidate_ : nullptr;
    candidate_ = nullptr;
    if (candidate) {
        InputEvent tap(InputEvent::OBJECT_TAP);
        tap.target = candidate;
        recogniser_.dispatchEvent(tap);
        if (disposed_) return;
    }
    if (dragging_) {
        dragging_ = false;
        return;
    }
    // singleTouchStep clears the total only after this handler returns, so it still covers the
    // whole touch. A candidate lost to travel counts as none: a total of 5 sends the empty tap, 12
    // sends nothing.
    const Point total = recogniser_.deltaTotal_;
    if (!candidate && std::hypot(total.x, total.y) < EMPTY_TAP_TRAVEL) {
        InputEvent tap(InputEvent::VOID_TAP);
        tap.position = touch.getLocation(context_.world() ? &context_.world()->graphics() : nullptr);
        recogniser_.dispatchEvent(tap);
    }
}

SiegeObject* BuildingInputHandler::objectUnder(const Touch& touch) const {
    SiegeWorld* world = context_.world();
    if (!world) return nullptr;
    for (const auto& o : world->objects())
        if (o->graphics && touch.isTouching(o->graphics.get())) return o.get();
    return nullptr;
}

void BuildingInputHandler::rotateObject() { sendRotate(false); }
void BuildingInputHandler::rotateObjectReversed() { sendRotate(true); }

void BuildingInputHandler::sendRotate(bool reverse) {
    if (disposed_ || !context_.buildMode()) return;
    InputEvent e(InputEvent::OBJECT_ROTATE);
    e.reverse = reverse;
    recogniser_.dispatchEvent(e);
}

// After this a touch only reports DISPOSED, while a turn is ignored silently.
void BuildingInputHandler::dispose() {
    disposed_ = true;
    candidate_ = nullptr;
}
