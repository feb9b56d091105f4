#pragma once
// Sent every frame to the objects on the stage that listen for it.

#include "platform/core/Event.h"

class EnterFrameEvent : public Event {
public:
    explicit EnterFrameEvent(double passed) : Event(EventType::ENTER_FRAME), passedTime(passed) {}
    double passedTime;  // real seconds since the last frame, never 0
};
