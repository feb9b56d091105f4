/*
 * Applies an optional clip rectangle, held in the sprite's own coordinates, to bounds, hit tests
 * and drawing alike. Without one, each call goes straight to the container.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Painter.h"

Rect Sprite::getBounds(const DisplayObject* targetSpace) const {
    const Rect inner = DisplayObjectContainer::getBounds(targetSpace);
    if (!clipRect_) return inner;
    return inner.intersection(transformationMatrixTo(targetSpace).transformRect(*clipRect_));
}

DisplayObject* Sprite::hitTest(Point local) {
    if (clipRect_ && !clipRect_->contains(local)) return nullptr;
    return DisplayObjectContainer::hitTest(local);
}

void Sprite::render(Painter& painter, const Matrix& toStage, float worldAlpha) {
    if (!clipRect_) {
        DisplayObjectContainer::render(painter, toStage, worldAlpha);
        return;
    }
    if (clipRect_->empty()) return;
    // The transformed clip is again an upright rectangle, so a rotated sprite is not clipped along
    // its slanted edges. Each push needs its popClip(), or later siblings would be clipped too.
    painter.pushClip(toStage.transformRect(*clipRect_));
    DisplayObjectContainer::render(painter, toStage, worldAlpha);
    painter.popClip();
}
