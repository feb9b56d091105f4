#pragma once
// A gesture of the siege screen with its data: the camera's slide and pinch, and the player's
// pull, release and tap; in the editor the taps on objects and on nothing, the drag of the
// selected object and its turns. Positions are in world display coordinates (y down) unless named.

#include <string_view>

#include "platform/display/Geometry.h"
#include "siege/events/SiegeEvent.h"

class SiegeObject;

class InputEvent : public SiegeEvent {
public:
    static constexpr std::string_view PINCH = "$pinch";
    static constexpr std::string_view VOID_MOVE = "$slide";
    static constexpr std::string_view VOID_MOVE_END = "$slideEnd";
    static constexpr std::string_view SLIDE_MONKEY = "slideMonkey";
    static constexpr std::string_view RELEASE = "releaseTheKraken";
    static constexpr std::string_view TAP = "tap";
    static constexpr std::string_view OBJECT_MOVE_BEGIN = "$moveObjectBegin";
    static constexpr std::string_view OBJECT_MOVE = "$moveObject";
    static constexpr std::string_view OBJECT_TAP = "$tapObject";
    static constexpr std::string_view VOID_TAP = "$emptyTap";
    static constexpr std::string_view OBJECT_ROTATE = "$rotateObject";

    explicit InputEvent(std::string_view type) : SiegeEvent(type) {}

    // The pull in the band's frame on "slideMonkey"; else the world display position.
    Point position{};
    Point worldPosition{};
    // Stage pixels since the previous touch event.
    Point delta{};
    double diff = 1;
    double centerX = 0;
    // The object tapped or dragged; none for a turn, which is of the selected object.
    SiegeObject* target = nullptr;
    // A turn anticlockwise on screen.
    bool reverse = false;
};
