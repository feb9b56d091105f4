#pragma once
// The event base of siege objects and physics bodies: listeners per type, and one call that
// sends a siege event with its data.

#include "platform/core/EventDispatcher.h"
#include "siege/events/SiegeEvent.h"

class SiegeEventDispatcher : public EventDispatcher {
public:
    void dispatchSiegeEvent(std::string_view eventType, const CollisionData& params = {}) {
        SiegeEvent event(eventType, params);
        dispatchEvent(event);
    }
};
