#pragma once
// Turns every touch of the siege screen into a named gesture: the two-finger pinch and the camera
// slide for everybody, and, while shooting, the pull of the slingshot, its release and the tap
// that fires a projectile's ability; in build mode the editor's handler takes each single touch.
// A touch on the HUD is left to the HUD's own buttons.

#include <memory>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/display/Geometry.h"
#include "siege/events/SiegeEventDispatcher.h"

class BuildingInputHandler;
class SiegeContext;
class TempButton;
class TouchEvent;
struct Touch;

class SiegeInputHandler : public SiegeEventDispatcher {
public:
    explicit SiegeInputHandler(SiegeContext& context);
    ~SiegeInputHandler() override;

    // A HUD image button, released when a touch that began on it ends; the most recently
    // registered first. The button must outlive the handler or be unregistered.
    void registerButton(TempButton& button);
    void unregisterButton(TempButton& button);
    bool movingCamera() const { return movingCamera_; }
    bool moving() const { return moving_; }
    BuildingInputHandler* building() const { return building_.get(); }
    void dispose();

private:
    // The editor's handler shares the touch state.
    friend class BuildingInputHandler;

    void onTouch(TouchEvent& event);
    void pinchStep(const Touch& a, const Touch& b);
    void singleTouchStep(const Touch& touch);
    void handleShootingTouch(const Touch& touch);
    void endTouch();
    void dropTouch();
    void releaseButtons(const Touch& touch);

    SiegeContext& context_;
    bool moving_ = false;
    bool scaling_ = false;
    bool movingCamera_ = false;
    double pinchValue_ = 1;
    double pinchCenterX_ = 0;
    Point delta_{};
    Point deltaTotal_{};
    Point locationWorld_{};
    std::vector<TempButton*> buttons_;
    std::unique_ptr<BuildingInputHandler> building_;
    bool disposed_ = false;
    Lifetime life_;
};
