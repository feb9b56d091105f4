#include "engine/display/LinearGradientQuad.h"

LinearGradientQuad::LinearGradientQuad(std::uint32_t color1, std::uint32_t color2, float alpha1, float alpha2,
                                       Direction direction, float width, float height)
    : Quad(width, height),
      color1_(color1),
      color2_(color2),
      alpha1_(alpha1),
      alpha2_(alpha2),
      direction_(direction) {
    setDirection(direction);
}

// NOLINTNEXTLINE(bugprone-virtual-near-miss): the colour of the gradient's start, not of the whole quad
void LinearGradientQuad::setColor1(std::uint32_t c) {
    color1_ = c;
    setVertexColor(map()[0], c);
    setVertexColor(map()[1], c);
}

// NOLINTNEXTLINE(bugprone-virtual-near-miss): the colour of the gradient's end, not of the whole quad
void LinearGradientQuad::setColor2(std::uint32_t c) {
    color2_ = c;
    setVertexColor(map()[2], c);
    setVertexColor(map()[3], c);
}

void LinearGradientQuad::setAlpha1(float a) {
    alpha1_ = a;
    setVertexAlpha(map()[0], a);
    setVertexAlpha(map()[1], a);
}

void LinearGradientQuad::setAlpha2(float a) {
    alpha2_ = a;
    setVertexAlpha(map()[2], a);
    setVertexAlpha(map()[3], a);
}

void LinearGradientQuad::setDirection(Direction d) {
    direction_ = d;
    setColor1(color1_);
    setColor2(color2_);
    setAlpha1(alpha1_);
    setAlpha2(alpha2_);
}
