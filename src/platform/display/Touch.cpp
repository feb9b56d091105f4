/*
 * Converts touch positions into an object's coordinates and picks touches out of an event by
 * target, phase and id. Both searches rely on isTouching, so a touch on a descendant counts too.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"

Point Touch::getLocation(const DisplayObject* space) const {
    const Point p{globalX, globalY};
    return space ? space->globalToLocal(p) : p;
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    const Point p{previousGlobalX, previousGlobalY};
    return space ? space->globalToLocal(p) : p;
}

Point Touch::getMovement(const DisplayObject* space) const {
    return getLocation(space) - getPreviousLocation(space);
}

bool Touch::isTouching(const DisplayObject* object) const {
    // The lock keeps the target alive during the check; a touch whose target has gone is on no
    // object.
    auto t = target.lock();
    return t && t->isDescendantOf(object);
}

// A null target, no phase or a negative id leaves that condition out. The result points into
// touches_, so it must not outlive the event.
const Touch* TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase,
                                  int id) const {
    for (const auto& t : touches_) {
        if ((!phase || t.phase == *phase) && (id < 0 || t.id == id) && (!target || t.isTouching(target)))
            return &t;
    }
    return nullptr;
}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject* target,
                                                 std::optional<TouchPhase> phase) const {
    std::vector<const Touch*> out;
    for (const auto& t : touches_) {
        if ((!phase || t.phase == *phase) && (!target || t.isTouching(target))) out.push_back(&t);
    }
    return out;
}
