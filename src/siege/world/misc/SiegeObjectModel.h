#pragma once
// An outline with a size: width, height and the surface that scales effects.

#include "siege/world/misc/SiegeObjectShape.h"

class SiegeObjectModel {
public:
    static constexpr double SURFACE_SCALE = 0.001;

    SiegeObjectModel(SiegeObjectShape shape, double size) : shape(shape) { setSize(size); }

    void setSize(double size) {
        dimensions = SiegeObjectShapes::calculateDimensions(shape, size);
        surface = SiegeObjectShapes::calculateSurface(shape, dimensions) * SURFACE_SCALE;
    }

    SiegeObjectShape shape;
    Vector2D dimensions;
    double surface = 0;
};
