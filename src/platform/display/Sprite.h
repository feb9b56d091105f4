#pragma once
// A container that can clip its children to a rectangle of its own coordinates.

#include <optional>

#include "platform/display/DisplayObjectContainer.h"

class Sprite : public DisplayObjectContainer {
public:
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> r) { clipRect_ = r; }

    Rect getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter, const Matrix& toStage, float worldAlpha) override;

private:
    std::optional<Rect> clipRect_;
};
