#pragma once
// The root of the display list. It takes the touches, keys and text of the host, finds what
// a touch touches, and sends the events there.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/StageOrientation.h"
#include "platform/display/Touch.h"

class Stage : public Sprite {
public:
    Stage(int width, int height);

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    void setStageSize(int width, int height);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb; }

    // Where nothing else is hit, the stage is.
    DisplayObject* hitTest(Point local) override;
    DisplayObject* hitTestGlobal(Point global) { return hitTest(global); }

    // Input from the host, in stage coordinates; timestamps in seconds.
    void touch(int id, TouchPhase phase, float x, float y, double timestamp, bool ctrl = false,
               bool shift = false);
    void cancelTouches();
    // Returns true when something under the point took the wheel.
    bool wheel(float x, float y, float delta);
    void key(std::string_view type, Key key, bool ctrl = false, bool shift = false);
    void text(const std::string& utf8);

    const std::vector<Touch>& touches() const { return touches_; }

    StageOrientation orientation() const { return orientation_; }
    // Turns the stage at once, as a screen that needs one way up does.
    void setOrientation(StageOrientation value) { orientation_ = value; }
    // The device announces a turn; it happens unless a listener of "orientationChanging" refuses
    // it. Returns whether it happened.
    bool changeOrientation(StageOrientation target);

    // Keys and text go to the focused object, then to the stage.
    DisplayObject* focus() const { return focus_.lock().get(); }
    void setFocus(DisplayObject* object);

private:
    void dispatchTouch(const Touch& changed, bool ctrl, bool shift);
    int width_, height_;
    StageOrientation orientation_ = StageOrientation::DEFAULT;
    std::uint32_t color_ = 0;
    std::vector<Touch> touches_;
    std::weak_ptr<DisplayObject> focus_;
    double lastTapTime_ = -1;
    Point lastTapPoint_;
    int lastTapCount_ = 0;
};
