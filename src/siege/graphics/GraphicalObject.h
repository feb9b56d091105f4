#pragma once
// The display of one world object: its content centred on the object's position, with offsets
// that the owner adds to the position it sets each frame. A triangle ignores touches in its
// lower-right half.

#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"

class GraphicalObject : public Sprite {
public:
    explicit GraphicalObject(std::shared_ptr<DisplayObject> content = nullptr, float width = 0,
                             float height = 0, bool centerX = true, bool centerY = true);

    void setSize(float width, float height);
    std::uint32_t color() const;
    void setColor(std::uint32_t rgb);
    DisplayObject* hitTest(Point local) override;

    bool centerX;
    bool centerY;
    DisplayObject* rootLayer = nullptr;
    bool triangular = false;
    float offsetX = 0;
    float offsetY = 0;
};
