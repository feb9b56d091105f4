/*
 * onTouch sorts the touches into a pinch or single touches. singleTouchStep first updates the
 * travel, then lets the shooting or the building handler judge the touch, then releases buttons,
 * and only then sends the slide or clears the travel; the handlers rely on that order. moving_,
 * movingCamera_ and the two deltas are shared with BuildingInputHandler, which reads the deltas
 * and sets the flags. Callbacks may dispose the handler in the middle of a step.
 */
#include "siege/input/SiegeInputHandler.h"

#include <algorithm>
#include <cmath>

#include "global/Const.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "siege/SiegeContext.h"
#include "siege/game/ShootingContext.h"
#include "siege/hud/Hud.h"
#include "siege/hud/TempButton.h"
#include "siege/input/BuildingInputHandler.h"
#include "siege/input/InputEvent.h"
#include "siege/slingshot/Slingshot.h"
#include "siege/world/SiegeWorld.h"

SiegeInputHandler::SiegeInputHandler(SiegeContext& context)
    : context_(context), building_(std::make_unique<BuildingInputHandler>(context, *this)) {
    if (Stage* stage = context_.stage())
        stage->on<TouchEvent>(
            EventType::TOUCH, [this](TouchEvent& e) { onTouch(e); }, life_.guard());
}

// Defined here because the header only declares BuildingInputHandler, and unique_ptr needs the
// complete type to delete it.
SiegeInputHandler::~SiegeInputHandler() = default;

void SiegeInputHandler::registerButton(TempButton& button) {
    // Registering a button again moves it to the front instead of listing it twice.
    unregisterButton(button);
    buttons_.insert(buttons_.begin(), &button);
}

void SiegeInputHandler::unregisterButton(TempButton& button) { std::erase(buttons_, &button); }

void SiegeInputHandler::releaseButtons(const Touch& touch) {
    // A callback may end the game and unregister buttons: release from a copy, skipping any
    // button that left the list meanwhile.
    const auto buttons = buttons_;
    for (TempButton* button : buttons) {
        if (disposed_) return;
        if (std::find(buttons_.begin(), buttons_.end(), button) == buttons_.end()) continue;
        if (touch.isTouching(&button->content())) button->release();
    }
}

void SiegeInputHandler::dispose() {
    buttons_.clear();
    // The building handler is disposed but not freed, since this call may come from a listener of
    // an event it is still dispatching.
    building_->dispose();
    disposed_ = true;
    life_.end();
}

void SiegeInputHandler::onTouch(TouchEvent& event) {
    if (disposed_ || !context_.initialized()) return;
    const auto& touches = event.touches();
    // While the game is paused a touch makes no gesture and presses no button, but one that ends
    // still ends: a slide begun before the pause must not carry over into the next touch.
    if (context_.paused()) {
        for (const Touch& t : touches)
            if (t.phase == TouchPhase::ended) dropTouch();
        return;
    }
    if (touches.size() == 2) {
        // pinchStep goes first because it sets scaling_, which keeps the first finger's move from
        // being added to the travel.
        pinchStep(touches[0], touches[1]);
        singleTouchStep(touches[0]);
    } else {
        scaling_ = false;
        pinchValue_ = 1;
        for (const Touch& t : touches) singleTouchStep(t);
    }
    if (scaling_) {
        InputEvent e(InputEvent::PINCH);
        e.diff = pinchValue_;
        e.centerX = pinchCenterX_;
        dispatchEvent(e);
    }
}

void SiegeInputHandler::pinchStep(const Touch& a, const Touch& b) {
    // A movement under way is closed before the pinch, so a camera slide gets its end event.
    if (moving_) {
        delta_ = deltaTotal_ = {};
        endTouch();
    }
    scaling_ = true;
    pinchCenterX_ = (a.globalX + b.globalX) / 2;
    // The ratio covers one step, not the whole pinch: fingers going from 100 to 150 apart give
    // 1.5, and holding them at 150 then gives 1.
    const double now = std::hypot(a.globalX - b.globalX, a.globalY - b.globalY);
    const double before =
        std::hypot(a.previousGlobalX - b.previousGlobalX, a.previousGlobalY - b.previousGlobalY);
    // Fingers that stood on one point give no ratio; the zoom then stays.
    pinchValue_ = before > 0 ? now / before : 1;
}

void SiegeInputHandler::singleTouchStep(const Touch& touch) {
    if (SiegeWorld* world = context_.world()) locationWorld_ = touch.getLocation(&world->graphics());
    if (touch.phase == TouchPhase::moved && !scaling_) {
        delta_ = {touch.globalX - touch.previousGlobalX, touch.globalY - touch.previousGlobalY};
        deltaTotal_ = {deltaTotal_.x + delta_.x, deltaTotal_.y + delta_.y};
        // Once set, moving_ stays until endTouch, even if the finger returns to where it started.
        if (!moving_ &&
            std::hypot(deltaTotal_.x, deltaTotal_.y) > Const::MIN_MOVE_DELTA * context_.scaleFactor())
            moving_ = true;
    }
    if (!context_.buildMode())
        handleShootingTouch(touch);
    else
        building_->handleTouch(touch);
    if (touch.phase == TouchPhase::ended) releaseButtons(touch);
    if (disposed_) return;
    if (touch.phase == TouchPhase::moved) {
        // The handler above may have set movingCamera_ in this same step, so the move that starts
        // a slide is already sent as one.
        if (movingCamera_) {
            InputEvent e(InputEvent::VOID_MOVE);
            e.delta = delta_;
            dispatchEvent(e);
        }
    } else {
        // Every phase but moved clears the travel, so a touch that begins starts from zero.
        delta_ = deltaTotal_ = {};
        if (touch.phase == TouchPhase::ended) endTouch();
    }
}

void SiegeInputHandler::handleShootingTouch(const Touch& touch) {
    Hud* hud = context_.hud();
    if (hud && touch.isTouching(&hud->layer())) return;
    ShootingContext* shooting = context_.shooting();
    // While an ability awaits, the slingshot is out of play: moves neither pull it nor start a
    // slide, and an end anywhere off the HUD is a tap.
    const bool awaits = shooting && shooting->activeAbilityAwaits();
    Slingshot* slingshot = context_.slingshot();
    const bool onSlingshot = slingshot && touch.isTouching(slingshot->graphics.get());
    if (touch.phase == TouchPhase::moved) {
        if (awaits) return;
        if (onSlingshot) {
            InputEvent e(InputEvent::SLIDE_MONKEY);
            // The pull is measured in the frame of the strings, while worldPosition carries the
            // same point in the world.
            e.position = touch.getLocation(slingshot->strings.get());
            e.worldPosition = locationWorld_;
            dispatchEvent(e);
        } else {
            movingCamera_ = true;
        }
    } else if (touch.phase == TouchPhase::ended) {
        // Only where the touch ends decides here, not its travel: on the slingshot it is a
        // release, elsewhere a tap.
        InputEvent e(!awaits && onSlingshot ? InputEvent::RELEASE : InputEvent::TAP);
        e.position = locationWorld_;
        dispatchEvent(e);
    }
}

void SiegeInputHandler::dropTouch() {
    delta_ = deltaTotal_ = {};
    building_->dropTouch();
    endTouch();
}

void SiegeInputHandler::endTouch() {
    moving_ = false;
    if (movingCamera_) {
        // Cleared before the dispatch, so a listener that leads back here cannot cause a second
        // end event.
        movingCamera_ = false;
        InputEvent e(InputEvent::VOID_MOVE_END);
        dispatchEvent(e);
    }
}
