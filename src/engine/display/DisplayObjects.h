#pragma once
// Layout operations for any display object: pivots centred by integer halving, uniform scale and
// mirroring.

#include <memory>

#include "platform/display/DisplayObject.h"

class DisplayObjects {
public:
    DisplayObjects() = delete;

    // Pivot at (width >> 1, height >> 1) of the object's current size, truncated. A smart
    // object centres each of its states on its own size instead.
    static void centerPivots(DisplayObject& o);
    static void centerPivotX(DisplayObject& o);
    static void centerPivotY(DisplayObject& o);
    // Pivot at the exact centre of the object's own bounds, moving the object by the pivot's
    // change, so that an unscaled, unrotated object stays where it is and then scales about its centre.
    static void centerPivotsButKeepInPlace(DisplayObject& o);

    static void setScale(DisplayObject& o, float s) { o.setScale(s); }

    // Negates the x scale when h, the y scale when v; returns the object, to wrap it where it is added.
    template <class T>
    static T& mirrored(T& o, bool h = true, bool v = false) {
        if (h) o.setScaleX(-o.scaleX());
        if (v) o.setScaleY(-o.scaleY());
        return o;
    }
    template <class T>
    static std::shared_ptr<T> mirrored(std::shared_ptr<T> o, bool h = true, bool v = false) {
        mirrored(*o, h, v);
        return o;
    }

    // The integer half of a size, as the layout takes it.
    static float half(float size) { return static_cast<float>(static_cast<int>(size) >> 1); }
};
