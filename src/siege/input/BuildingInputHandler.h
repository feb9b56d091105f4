#pragma once
// The gestures of the level editor, fed by the siege input handler with each single touch while
// build mode is on: a tap on an object selects it, a tap on nothing deselects, a drag on the
// selection panel moves the selected object and its two buttons turn it; any other movement
// slides the camera.

#include "platform/core/Lifetime.h"

class SiegeContext;
class SiegeInputHandler;
class SiegeObject;
struct Touch;

class BuildingInputHandler {
public:
    // Total travel in stage pixels, not scaled: beyond the first a touch on an object no longer
    // taps it; from the second on a touch on nothing is no tap at all.
    static constexpr double OBJECT_TAP_TRAVEL = 3;
    static constexpr double EMPTY_TAP_TRAVEL = 12;
    static constexpr const char* DISPOSED = "still handling handleTouch with disposed BuildingInputHandler";

    BuildingInputHandler(SiegeContext& context, SiegeInputHandler& recogniser);

    void handleTouch(const Touch& touch);
    // A touch that ended while the game was paused: it taps and drags nothing, and leaves nothing
    // behind for the next touch.
    void dropTouch();
    // The selection panel's buttons: a turn clockwise on screen, and anticlockwise.
    void rotateObject();
    void rotateObjectReversed();
    bool dragging() const { return dragging_; }
    void dispose();

private:
    bool handlePanelTouch(const Touch& touch);
    SiegeObject* objectUnder(const Touch& touch) const;
    void endTouch(const Touch& touch);
    void sendRotate(bool reverse);

    SiegeContext& context_;
    SiegeInputHandler& recogniser_;
    SiegeObject* candidate_ = nullptr;
    Guard candidateGuard_;
    bool dragging_ = false;
    bool disposed_ = false;
};
