#pragma once
// A rectangle with a colour and an alpha per vertex: 0 top-left, 1 top-right, 2 bottom-left,
// 3 bottom-right.

#include <array>
#include <cstdint>

#include "platform/display/DisplayObject.h"

class Quad : public DisplayObject {
public:
    Quad(float width, float height, std::uint32_t color = 0xFFFFFF);

    std::uint32_t color() const { return colors_[0]; }
    virtual void setColor(std::uint32_t rgb);
    std::uint32_t vertexColor(int i) const { return colors_[i]; }
    void setVertexColor(int i, std::uint32_t rgb) { colors_[i] = rgb; }
    float vertexAlpha(int i) const { return alphas_[i]; }
    void setVertexAlpha(int i, float a) { alphas_[i] = a; }

    // The unscaled size; width() and height() include the scale.
    float quadWidth() const { return qw_; }
    float quadHeight() const { return qh_; }
    void setQuadSize(float w, float h) {
        qw_ = w;
        qh_ = h;
    }

    Rect localBounds() const override { return {0, 0, qw_, qh_}; }
    void render(Painter& painter, const Matrix& toStage, float worldAlpha) override;

protected:
    // One vertex of a quad drawn with this object's colours.
    GpuVertex vertex(int i, const Matrix& m, float lx, float ly, float u, float v, float worldAlpha) const;

    float qw_, qh_;
    std::array<std::uint32_t, 4> colors_;
    std::array<float, 4> alphas_{1, 1, 1, 1};
};
