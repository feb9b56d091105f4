/*
 * Gathers quads in vertices_ and hands them to the GPU in one draw when something they share is
 * about to change. Texture, blend mode and clip apply to a whole draw, so each change of them
 * flushes first. Work goes between begin() and end(), and what is still gathered goes out in
 * end().
 */
#include "platform/display/Painter.h"

#include <cmath>

void Painter::begin(int targetWidth, int targetHeight) {
    targetW_ = targetWidth;
    targetH_ = targetHeight;
    vertices_.clear();
    clips_.clear();
    texture_ = nullptr;
    if (canDraw()) Gpu::get().setClip(std::nullopt);
}

void Painter::end() {
    flush();
    clips_.clear();
    if (canDraw()) Gpu::get().setClip(std::nullopt);
}

void Painter::quad(const GpuVertex (&v)[4], GpuTexture* texture, BlendMode blend) {
    if (!vertices_.empty() && (texture != texture_ || blend != blend_)) flush();
    texture_ = texture;
    blend_ = blend;
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), v, v + 4);
    const int quadIndex = base / 4;
    // The index pattern depends only on a quad's position, so flush() leaves indices_ alone and it
    // grows only for a batch longer than those before. Quad 1 starts at vertex 4 and gets 4, 5, 6,
    // 5, 7, 6.
    if (static_cast<int>(indices_.size()) < (quadIndex + 1) * 6) {
        // Indices of a quad: top-left, top-right, bottom-left and top-right, bottom-right, bottom-left.
        for (int q = static_cast<int>(indices_.size()) / 6; q <= quadIndex; ++q) {
            const int b = q * 4;
            indices_.insert(indices_.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
        }
    }
}

void Painter::flush() {
    if (vertices_.empty()) return;
    if (canDraw()) {
        const int n = static_cast<int>(vertices_.size());
        Gpu::get().draw(vertices_.data(), n, indices_.data(), n / 4 * 6, texture_, blend_);
    }
    // Emptied without a GPU too, or the vertices would pile up.
    vertices_.clear();
}

void Painter::pushClip(const Rect& rect) {
    flush();
    const Rect inner = clips_.empty() ? rect : clips_.back().intersection(rect);
    clips_.push_back(inner);
    applyClip();
}

void Painter::popClip() {
    // The quads gathered so far belong to the inner clip and must be drawn before it goes.
    flush();
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void Painter::applyClip() {
    if (!canDraw()) return;
    if (clips_.empty()) {
        Gpu::get().setClip(std::nullopt);
        return;
    }
    const Rect& r = clips_.back();
    // Rounded outwards so that partly covered pixels stay visible: 10.4 to 20.2 becomes 10 to 21,
    // a width of 11.
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.right())), y1 = static_cast<int>(std::ceil(r.bottom()));
    Gpu::get().setClip(PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
}
