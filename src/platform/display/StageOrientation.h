#pragma once
// Which way up the stage is shown on the device. A screen may set it, and may refuse a change
// that the device announces before it happens.

#include <string_view>

#include "platform/core/Event.h"

enum class StageOrientation { DEFAULT, ROTATED_RIGHT, ROTATED_LEFT, UPSIDE_DOWN };

namespace EventType {
inline constexpr std::string_view ORIENTATION_CHANGING = "orientationChanging";
}

// Sent before the device turns the stage; a listener may refuse the change.
class StageOrientationEvent : public Event {
public:
    StageOrientationEvent(StageOrientation before, StageOrientation after)
        : Event(EventType::ORIENTATION_CHANGING), beforeOrientation(before), afterOrientation(after) {}

    StageOrientation beforeOrientation;
    StageOrientation afterOrientation;

    void preventDefault() { prevented_ = true; }
    bool isDefaultPrevented() const { return prevented_; }

private:
    bool prevented_ = false;
};
