/*
 * Draws an untextured rectangle by turning its four corners into GPU vertices and passing them to
 * the painter. vertex() is the shared step that places a corner, multiplies its colour by its
 * alpha and packs both into bytes.
 */
#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

Quad::Quad(float width, float height, std::uint32_t color) : qw_(width), qh_(height) { colors_.fill(color); }

void Quad::setColor(std::uint32_t rgb) { colors_.fill(rgb); }

GpuVertex Quad::vertex(int i, const Matrix& m, float lx, float ly, float u, float v, float worldAlpha) const {
    const Point p = m.transform({lx, ly});
    const float a = std::clamp(alphas_[i] * worldAlpha, 0.0f, 1.0f);
    const std::uint32_t c = colors_[i];
    // NOLINTBEGIN(bugprone-incorrect-roundings): a channel is never negative, and this runs for every vertex
    auto channel = [&](int shift) { return static_cast<std::uint8_t>(((c >> shift) & 0xFF) * a + 0.5f); };
    return {p.x, p.y, channel(16), channel(8), channel(0), static_cast<std::uint8_t>(a * 255 + 0.5f), u, v};
    // NOLINTEND(bugprone-incorrect-roundings)
}

void Quad::render(Painter& painter, const Matrix& m, float worldAlpha) {
    // The corner order must match the painter's indices, which split the quad along the edge from
    // vertex 1 to vertex 2.
    const GpuVertex v[4] = {vertex(0, m, 0, 0, 0, 0, worldAlpha), vertex(1, m, qw_, 0, 1, 0, worldAlpha),
                            vertex(2, m, 0, qh_, 0, 1, worldAlpha), vertex(3, m, qw_, qh_, 1, 1, worldAlpha)};
    painter.quad(v, nullptr, blendMode());
}
