#pragma once
// A rectangle with a two-colour, two-alpha gradient along one axis. The direction names the
// edge that carries the first colour and alpha.

#include <array>
#include <cstdint>

#include "platform/display/Quad.h"

class LinearGradientQuad : public Quad {
public:
    enum class Direction { up, right, down, left };
    static constexpr Direction DIRECTION_UP = Direction::up;
    static constexpr Direction DIRECTION_RIGHT = Direction::right;
    static constexpr Direction DIRECTION_DOWN = Direction::down;
    static constexpr Direction DIRECTION_LEFT = Direction::left;

    LinearGradientQuad(std::uint32_t color1 = 0xFFFFFF, std::uint32_t color2 = 0x000000, float alpha1 = 1,
                       float alpha2 = 1, Direction direction = Direction::down, float width = 50,
                       float height = 50);

    std::uint32_t color1() const { return color1_; }
    std::uint32_t color2() const { return color2_; }
    float alpha1() const { return alpha1_; }
    float alpha2() const { return alpha2_; }
    Direction direction() const { return direction_; }
    // NOLINTBEGIN(bugprone-virtual-near-miss): the colours of the gradient's ends, not the quad's one colour
    void setColor1(std::uint32_t c);
    void setColor2(std::uint32_t c);
    // NOLINTEND(bugprone-virtual-near-miss)
    void setAlpha1(float a);
    void setAlpha2(float a);
    // Maps the vertices again and applies all four values.
    void setDirection(Direction d);

private:
    // Vertices 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right; the first two of a row
    // take the first colour and alpha, the last two the second.
    static constexpr std::array<std::array<int, 4>, 4> VERTEX_MAPS{{
        {0, 1, 2, 3},  // up
        {1, 3, 2, 0},  // right
        {2, 3, 0, 1},  // down
        {2, 0, 1, 3},  // left
    }};
    const std::array<int, 4>& map() const { return VERTEX_MAPS[static_cast<int>(direction_)]; }

    std::uint32_t color1_, color2_;
    float alpha1_, alpha2_;
    Direction direction_;
};
