/*
 * Draws a texture as one quad, or as a grid of quads when it is tiled. render() chooses the path,
 * fits a trimmed texture's region into the image's size and sends four vertices per quad to the
 * painter. The image takes its size from the texture when built, and again when readjustSize() is
 * called.
 */
#include "platform/display/Image.h"

#include <cmath>

#include "platform/display/Painter.h"

// The base is set up before texture_, so the parameter is still whole when its size is read.
Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0), texture_(std::move(texture)) {}

void Image::setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

void Image::readjustSize() {
    if (texture_) setQuadSize(texture_->width(), texture_->height());
}

void Image::render(Painter& painter, const Matrix& m, float worldAlpha) {
    if (!texture_) return;
    if (tilesX_ != 1 || tilesY_ != 1) {
        renderTiled(painter, m, worldAlpha);
        return;
    }
    const Texture& t = *texture_;
    float x0 = 0, y0 = 0, x1 = qw_, y1 = qh_;
    if (const auto& f = t.frame()) {
        // A trimmed entry: draw the region where it lies inside its frame.
        const float sx = f->width > 0 ? qw_ / f->width : 0, sy = f->height > 0 ? qh_ / f->height : 0;
        // With a frame 100 wide at x -10, a region 60 wide and qw_ 200, sx is 2 and the region
        // covers 20 to 140.
        x0 = -f->x * sx;
        y0 = -f->y * sy;
        x1 = x0 + t.regionWidth() * sx;
        y1 = y0 + t.regionHeight() * sy;
    }
    const GpuVertex v[4] = {
        vertex(0, m, x0, y0, t.u0(), t.v0(), worldAlpha), vertex(1, m, x1, y0, t.u1(), t.v0(), worldAlpha),
        vertex(2, m, x0, y1, t.u0(), t.v1(), worldAlpha), vertex(3, m, x1, y1, t.u1(), t.v1(), worldAlpha)};
    painter.quad(v, t.gpu(), blendMode());
}

void Image::renderTiled(Painter& painter, const Matrix& m, float worldAlpha) {
    const Texture& t = *texture_;
    if (tilesX_ <= 0 || tilesY_ <= 0) return;
    const float tileW = qw_ / tilesX_, tileH = qh_ / tilesY_;
    // The small allowance keeps a rounding excess such as 3.00001 from adding a fourth, nearly
    // empty column.
    const int cols = static_cast<int>(std::ceil(tilesX_ - 1e-4f)),
              rows = static_cast<int>(std::ceil(tilesY_ - 1e-4f));
    for (int r = 0; r < rows; ++r) {
        const float fy = std::min(1.0f, tilesY_ - r);
        for (int c = 0; c < cols; ++c) {
            // The last column may be partial: 100 wide at 2.5 tiles gives tiles of 40 and a last
            // fx of 0.5, so it spans 80 to 100 and shows half the texture.
            const float fx = std::min(1.0f, tilesX_ - c);
            const float x0 = c * tileW, y0 = r * tileH, x1 = x0 + tileW * fx, y1 = y0 + tileH * fy;
            const float u1 = t.u0() + (t.u1() - t.u0()) * fx, v1 = t.v0() + (t.v1() - t.v0()) * fy;
            const GpuVertex v[4] = {vertex(0, m, x0, y0, t.u0(), t.v0(), worldAlpha),
                                    vertex(1, m, x1, y0, u1, t.v0(), worldAlpha),
                                    vertex(2, m, x0, y1, t.u0(), v1, worldAlpha),
                                    vertex(3, m, x1, y1, u1, v1, worldAlpha)};
            painter.quad(v, t.gpu(), blendMode());
        }
    }
}
