#pragma once
// Two ray images of one texture turning against each other about the container's origin, a glow
// behind a logo or a prize. They turn on every frame while they are on the stage.

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"

class ShiningRays : public DisplayObjectContainer {
public:
    static constexpr float FIRST_TURN = 0.01f;  // radians per frame
    static constexpr float SECOND_TURN = -0.007f;

    // Each image is radius << 1 wide and high, the radius truncated first.
    ShiningRays(const std::shared_ptr<Texture>& raysTexture, float radius);

    Image& first() const { return *first_; }
    Image& second() const { return *second_; }

private:
    void turn();

    Image* first_;
    Image* second_;
};
