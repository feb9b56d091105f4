#pragma once
// A quad that shows a texture, tinted by its vertex colours. A texture can repeat across the
// image; since the GPU layer takes no texture coordinates above 1, each repetition is a quad.

#include <memory>

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Keeps the image's size; readjustSize() takes the texture's.
    virtual void setTexture(std::shared_ptr<Texture> texture);
    void readjustSize();

    // How often the texture repeats across and down the image.
    void setTiling(float tilesX, float tilesY = 1) {
        tilesX_ = tilesX;
        tilesY_ = tilesY;
    }
    float tilesX() const { return tilesX_; }

    void render(Painter& painter, const Matrix& toStage, float worldAlpha) override;

private:
    void renderTiled(Painter& painter, const Matrix& m, float worldAlpha);
    std::shared_ptr<Texture> texture_;
    float tilesX_ = 1, tilesY_ = 1;
};
