#pragma once
// A skin cut in three along one direction: the two ends keep their shape, scaled with the
// thickness, and the middle stretches. Buttons with rounded ends use it.

#include "platform/controls/SlicedImage.h"

// `first` points at the start, `second` points of middle, the rest of the texture at the end.
struct Scale3Textures {
    enum class Direction { horizontal, vertical };
    std::shared_ptr<Texture> texture;
    float first = 0;
    float second = 0;
    Direction direction = Direction::horizontal;
};

class Scale3Image : public SlicedImage {
public:
    explicit Scale3Image(Scale3Textures textures);

    const Scale3Textures& textures() const { return textures_; }
    // Keeps the size; readjustSize() takes the new texture's.
    void setTextures(Scale3Textures textures) { textures_ = std::move(textures); }
    void readjustSize();

    std::vector<Slice> slices() const override;

protected:
    const Texture* texture() const override { return textures_.texture.get(); }

private:
    Scale3Textures textures_;
};
