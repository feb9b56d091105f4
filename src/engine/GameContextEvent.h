#pragma once
// The events a game context sends to its world, HUD and game logic; above all the one
// per-frame event, which carries the frame's game-time step.

#include <string_view>

#include "platform/core/Event.h"

class GameContextEvent : public Event {
public:
    static constexpr std::string_view ENTER_FRAME = "enterFrame";

    explicit GameContextEvent(std::string_view type) : Event(type) {}

    // On the per-frame event: the game-time step of the frame (scaled and capped), seconds.
    double passedTime = 0;
};
