/*
 * Wraps one display content so that its size, colour and touch area are handled the same way
 * whatever its kind. The constructor centres and sizes the content before handing it to the
 * sprite, and the later methods reach it through the raw rootLayer pointer, which stays null for
 * an object made without content.
 */
#include "siege/graphics/GraphicalObject.h"

#include "engine/display/DisplayObjects.h"
#include "engine/display/SmartDisplayObject.h"
#include "platform/display/Quad.h"

GraphicalObject::GraphicalObject(std::shared_ptr<DisplayObject> content, float width, float height, bool cx,
                                 bool cy)
    : centerX(cx), centerY(cy) {
    if (!content) return;
    if (auto* smart = dynamic_cast<SmartDisplayObject*>(content.get())) {
        if (cx) smart->centerPivotX();
        if (cy) smart->centerPivotY();
    } else {
        if (cx) DisplayObjects::centerPivotX(*content);
        if (cy) DisplayObjects::centerPivotY(*content);
    }
    // Zero or less keeps the content's own size on that axis.
    if (width > 0) content->setWidth(width);
    if (height > 0) content->setHeight(height);
    rootLayer = addChild(std::move(content));
}

void GraphicalObject::setSize(float width, float height) {
    if (!rootLayer) return;
    if (width > 0) rootLayer->setWidth(width);
    if (height > 0) rootLayer->setHeight(height);
}

std::uint32_t GraphicalObject::color() const {
    if (auto* smart = dynamic_cast<SmartDisplayObject*>(rootLayer)) return smart->color();
    if (auto* quad = dynamic_cast<Quad*>(rootLayer)) return quad->color();
    return 0;
}

void GraphicalObject::setColor(std::uint32_t rgb) {
    if (auto* smart = dynamic_cast<SmartDisplayObject*>(rootLayer))
        smart->setColor(rgb);
    else if (auto* quad = dynamic_cast<Quad*>(rootLayer))
        quad->setColor(rgb);
}

DisplayObject* GraphicalObject::hitTest(Point local) {
    // With y down, (10, -4) sums to 6 and is refused, while (-10, 4) sums to -6 and goes on to the
    // normal test.
    if (triangular && local.x + local.y > 0) return nullptr;
    return Sprite::hitTest(local);
}
