#pragma once
// One picture of a parallax backdrop at a depth z: 0 moves with the world, towards 1 it stands still.

#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

class ParalaxBackgroundLayer : public Sprite {
public:
    ParalaxBackgroundLayer(std::shared_ptr<Image> image, float z)
        : z(z), image_(addChild(std::move(image))) {}

    Image& image() const { return *image_; }
    const float z;

private:
    Image* image_;
};
