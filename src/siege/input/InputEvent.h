#pragma once
// A gesture of the siege screen with its data: the camera's slide and pinch, and the player's
// pull, release and tap. Positions are in world display coordinates (y down) unless named.

#include <string_view>

#include "platform/display/Geometry.h"
#include "siege/events/SiegeEvent.h"

class InputEvent : public SiegeEvent {
public:
    static constexpr std::string_view PINCH = "$pinch";
    static constexpr std::string_view VOID_MOVE = "$slide";
    static constexpr std::string_view VOID_MOVE_END = "$slideEnd";
    static constexpr std::string_view SLIDE_MONKEY = "slideMonkey";
    static constexpr std::string_view RELEASE = "releaseTheKraken";
    static constexpr std::string_view TAP = "tap";

    explicit InputEvent(std::string_view type) : SiegeEvent(type) {}

    // The pull in the band's frame on "slideMonkey"; else the world display position.
    Point position{};
    Point worldPosition{};
    // Stage pixels since the previous touch event.
    Point delta{};
    double diff = 1;
    double centerX = 0;
};
