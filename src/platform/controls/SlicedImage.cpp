/*
 * Draws the picture as several textured quads, one for each non-empty part that slices() returns.
 * The setters only store the new size; render asks for the parts anew, so they fit the current
 * size.
 */
#include "platform/controls/SlicedImage.h"

#include "platform/display/Painter.h"

SlicedImage::SlicedImage(const std::shared_ptr<Texture>& texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0) {}

void SlicedImage::setWidth(float w) { setQuadSize(w, qh_); }
void SlicedImage::setHeight(float h) { setQuadSize(qw_, h); }
void SlicedImage::setSize(float w, float h) { setQuadSize(w, h); }

void SlicedImage::render(Painter& painter, const Matrix& m, float worldAlpha) {
    const Texture* t = texture();
    if (!t || t->regionWidth() <= 0 || t->regionHeight() <= 0) return;
    // Texture coordinates per point of the region. With u from 0.25 to 0.5 over 50 points, du is
    // 0.005, and a source x of 10 lands at 0.3.
    const float du = (t->u1() - t->u0()) / t->regionWidth(), dv = (t->v1() - t->v0()) / t->regionHeight();
    // A stretched part would blend its edge texels with its neighbours' over a wide band;
    // sampling from half a pixel inside keeps the seams clean.
    const float halfPixel = 0.5f / t->scale();
    for (Slice s : slices()) {
        if (s.target.empty() || s.source.empty()) continue;
        // Only a stretched part is inset; one at its own size keeps its full source. At scale 2
        // half a pixel is 0.25 points, so a 4 point source becomes 3.5. The second test keeps the
        // width above zero.
        if (s.target.width > s.source.width && s.source.width > 2 * halfPixel) {
            s.source.x += halfPixel;
            s.source.width -= 2 * halfPixel;
        }
        if (s.target.height > s.source.height && s.source.height > 2 * halfPixel) {
            s.source.y += halfPixel;
            s.source.height -= 2 * halfPixel;
        }
        const float u0 = t->u0() + s.source.x * du, u1 = t->u0() + s.source.right() * du;
        const float v0 = t->v0() + s.source.y * dv, v1 = t->v0() + s.source.bottom() * dv;
        const Rect& r = s.target;
        const GpuVertex v[4] = {vertex(0, m, r.x, r.y, u0, v0, worldAlpha),
                                vertex(1, m, r.right(), r.y, u1, v0, worldAlpha),
                                vertex(2, m, r.x, r.bottom(), u0, v1, worldAlpha),
                                vertex(3, m, r.right(), r.bottom(), u1, v1, worldAlpha)};
        painter.quad(v, t->gpu(), blendMode());
    }
}
