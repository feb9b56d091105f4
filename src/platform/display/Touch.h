#pragma once
// One finger on the screen. Its target is fixed when it touches down, and its later phases
// report that same object wherever the finger goes. The target is held weakly.

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/display/Geometry.h"

class DisplayObject;

enum class TouchPhase { began, moved, stationary, ended };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::began;
    float globalX = 0, globalY = 0;
    float previousGlobalX = 0, previousGlobalY = 0;
    int tapCount = 1;
    double timestamp = 0;  // seconds
    std::weak_ptr<DisplayObject> target;

    DisplayObject* targetObject() const { return target.lock().get(); }
    // Position in the coordinates of space (none: the stage's).
    Point getLocation(const DisplayObject* space = nullptr) const;
    Point getPreviousLocation(const DisplayObject* space = nullptr) const;
    Point getMovement(const DisplayObject* space = nullptr) const;
    // The touch's target is the object or lies inside it.
    bool isTouching(const DisplayObject* object) const;
};

class TouchEvent : public Event {
public:
    TouchEvent(std::vector<Touch> touches, bool ctrl = false, bool shift = false)
        : Event(EventType::TOUCH, true), ctrlKey(ctrl), shiftKey(shift), touches_(std::move(touches)) {}

    const std::vector<Touch>& touches() const { return touches_; }
    // The first touch on target (or inside it), optionally in one phase or of one id.
    const Touch* getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt,
                          int id = -1) const;
    std::vector<const Touch*> getTouches(const DisplayObject* target,
                                         std::optional<TouchPhase> phase = std::nullopt) const;
    bool interactsWith(const DisplayObject* target) const { return getTouch(target) != nullptr; }

    bool ctrlKey = false;
    bool shiftKey = false;

private:
    std::vector<Touch> touches_;
};

// The wheel over an object. A list scrolls by it; when nobody stops it, the stage makes it a pinch.
class WheelEvent : public Event {
public:
    WheelEvent(float gx, float gy, float d)
        : Event(EventType::WHEEL, true), globalX(gx), globalY(gy), delta(d) {}
    float globalX, globalY;
    float delta;  // notches, positive away from the user
};

enum class Key { back, enter, backspace, del, left, right, home, end, tab, paste, copy, other };

class KeyboardEvent : public Event {
public:
    KeyboardEvent(std::string_view type, Key k, bool ctrl = false, bool shift = false)
        : Event(type), key(k), ctrlKey(ctrl), shiftKey(shift) {}
    Key key;
    bool ctrlKey, shiftKey;
};

class TextInputEvent : public Event {
public:
    explicit TextInputEvent(std::string t) : Event(EventType::TEXT_INPUT), text(std::move(t)) {}
    std::string text;  // UTF-8
};
