#pragma once
// A skin cut in nine around a centre rectangle: corners keep their size, edges stretch along
// their side and the centre both ways. Panels and text fields use it.

#include "platform/controls/SlicedImage.h"

// The centre rectangle is given in the texture's points.
struct Scale9Textures {
    std::shared_ptr<Texture> texture;
    Rect centre;
};

class Scale9Image : public SlicedImage {
public:
    explicit Scale9Image(Scale9Textures textures);

    const Scale9Textures& textures() const { return textures_; }
    void setTextures(Scale9Textures textures) { textures_ = std::move(textures); }
    void readjustSize();

    std::vector<Slice> slices() const override;

protected:
    const Texture* texture() const override { return textures_.texture.get(); }

private:
    Scale9Textures textures_;
};
