#pragma once
// A world object with a display and no body, such as the slingshot. Its y is the world's (up);
// the display's is negated.

#include <memory>

#include "siege/graphics/GraphicalObject.h"

class ISiegeContext;

class SiegeIncorporialObject {
public:
    SiegeIncorporialObject(ISiegeContext& context, std::shared_ptr<GraphicalObject> graphicalObject)
        : context(&context), graphics(std::move(graphicalObject)) {}
    virtual ~SiegeIncorporialObject() = default;

    double x() const { return graphics->x(); }
    void setX(double v) { graphics->setX(static_cast<float>(v)); }
    double y() const { return -graphics->y(); }
    void setY(double v) { graphics->setY(static_cast<float>(-v)); }
    double rotation() const { return -graphics->rotation(); }
    void setXY(double px, double py) {
        graphics->setPosition(static_cast<float>(px), static_cast<float>(-py));
    }

    ISiegeContext* context;
    std::shared_ptr<GraphicalObject> graphics;
};
