#pragma once
// A texture that display objects are drawn into: previews of levels, pictures of screens.

#include <memory>

#include "platform/display/Texture.h"

class DisplayObject;
class Painter;

class RenderTexture {
public:
    RenderTexture(int widthPixels, int heightPixels, float scale = 1);

    // Draws object with the given transform from its coordinates into the texture's points.
    void draw(DisplayObject& object, const Matrix& transform, float alpha = 1);
    void clear(std::uint32_t rgb = 0, float alpha = 0);
    Bitmap readPixels();

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    bool valid() const { return texture_ != nullptr; }

private:
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<GpuTexture> gpu_;
};
