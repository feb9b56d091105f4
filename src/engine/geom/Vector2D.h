#pragma once
// A plain 2D vector of reals.

class Vector2D final {
public:
    constexpr Vector2D(double x = 0, double y = 0) : x(x), y(y) {}

    constexpr void setXY(double newX = 0, double newY = 0) {
        x = newX;
        y = newY;
    }
    constexpr Vector2D clone() const { return *this; }

    double x;
    double y;
};
