#pragma once
// A dimming picture twice the design size, which the host centres on its panel so that it
// covers the screen around it; with a callback a tap on it closes the panel.

#include <functional>
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

class BackgroundDimmer : public Sprite {
public:
    // A touch that began on the dimmer and is lifted while it is on the stage calls onClickCallback.
    explicit BackgroundDimmer(std::shared_ptr<Texture> texture, std::function<void()> onClickCallback = {});

    Image& image() const { return *image_; }

private:
    Image* image_;
    std::function<void()> onClickCallback_;
};
