/*
 * Moves pivots to the middle of a display object. The first three methods leave a
 * SmartDisplayObject to its own centring and halve the size of any other object; the last uses the
 * object's own bounds.
 */
#include "engine/display/DisplayObjects.h"

#include "engine/display/SmartDisplayObject.h"

void DisplayObjects::centerPivots(DisplayObject& o) {
    if (auto* smart = dynamic_cast<SmartDisplayObject*>(&o)) {
        smart->centerPivots();
        return;
    }
    // A width of 101 gives a pivot of 50, not 50.5.
    o.setPivotX(half(o.width()));
    o.setPivotY(half(o.height()));
}

void DisplayObjects::centerPivotX(DisplayObject& o) {
    if (auto* smart = dynamic_cast<SmartDisplayObject*>(&o)) {
        smart->centerPivotX();
        return;
    }
    o.setPivotX(half(o.width()));
}

void DisplayObjects::centerPivotY(DisplayObject& o) {
    if (auto* smart = dynamic_cast<SmartDisplayObject*>(&o)) {
        smart->centerPivotY();
        return;
    }
    o.setPivotY(half(o.height()));
}

void DisplayObjects::centerPivotsButKeepInPlace(DisplayObject& o) {
    const float oldX = o.pivotX(), oldY = o.pivotY();
    const Rect b = o.getBounds(&o);
    o.setPivotX(b.x + b.width / 2);
    o.setPivotY(b.y + b.height / 2);
    // If the pivot goes from 0 to 50, x grows by 50 too, which cancels the shift.
    o.setX(o.x() + o.pivotX() - oldX);
    o.setY(o.y() + o.pivotY() - oldY);
}
