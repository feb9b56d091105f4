#pragma once
// The base of the sliced skins: a picture cut into parts whose corners keep their look while the
// middle parts stretch, so one small picture frames a button or a field of any size. Setting the
// width or height resizes the image and re-cuts it; it never scales it. The texture is taken as
// untrimmed: a trimmed atlas entry would lose its margins.

#include <memory>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

class SlicedImage : public Quad {
public:
    // The picture's natural size until it is given another.
    explicit SlicedImage(const std::shared_ptr<Texture>& texture);

    void setWidth(float w) override;
    void setHeight(float h) override;
    void setSize(float w, float h);

    // One part: where it comes from in the texture's points and where it goes in the image.
    struct Slice {
        Rect source;
        Rect target;
    };
    // The parts at the current size; empty ones are left out.
    virtual std::vector<Slice> slices() const = 0;

    void render(Painter& painter, const Matrix& toStage, float worldAlpha) override;

protected:
    virtual const Texture* texture() const = 0;
};
