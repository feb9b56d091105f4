#pragma once
// The rules of the level editor: selecting a block or banana target with a tap, dragging it,
// turning it in steps of 45 degrees, keeping it inside the level area, and recording the layout
// in the undo list whenever it changed. It switches itself on and off with build mode.

#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Lifetime.h"

class BuildingContext;
class InputEvent;
class SiegeContext;
class SiegeObject;

class BuildingLogic {
public:
    static constexpr double MOVE_BACK_TIME = 0.1;
    static constexpr double TURN_TIME = 0.15;
    static constexpr const char* UNDEFINED_TARGET = "undefined target";

    BuildingLogic(SiegeContext& context, BuildingContext& building);
    ~BuildingLogic();
    BuildingLogic(const BuildingLogic&) = delete;
    BuildingLogic& operator=(const BuildingLogic&) = delete;

    // Ends the selection, recording the layout first when it changed; the object that was
    // selected, or none.
    SiegeObject* deselectObject();
    // The second half of entering build mode, a frame after the switch.
    void afterEnabled();
    // One step clockwise, or anticlockwise on screen when reverse.
    void rotateObject(bool reverse);
    // Into the level area: at once, or with a short animation.
    void keepInside(SiegeObject& object, bool animated);

    // The angle the selected object is being turned to.
    double chosenBlockRotation = 0;
    // The layout changed since the last recorded step; true at first, so that the loaded layout
    // becomes the first step.
    bool dirty = true;

    void dispose();

private:
    void onModeChange();
    void enable();
    void disable();
    void onTapObject(InputEvent& e);
    void onEmptyTap();
    void onMoveObjectBegin(InputEvent& e);
    void onMoveObject(InputEvent& e);
    void selectObject(SiegeObject& object);
    void setObjectsTouchable(bool value);
    void recordIfDirty();

    SiegeContext& context_;
    BuildingContext& building_;
    bool enabled_ = false;
    std::vector<ListenerId> gestures_;
    ListenerId removedListener_ = 0;
    // Ends a pending second half of entering build mode when build mode goes off first.
    std::unique_ptr<Lifetime> entry_;
    bool disposed_ = false;
    Lifetime life_;
};
