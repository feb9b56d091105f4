#pragma once
// The outlines an object of the world can have, each with its picture name, its rule for width
// and height from one size, and its rule for the surface that scales visual effects.

#include <array>
#include <cstdint>
#include <numbers>
#include <string_view>

#include "engine/geom/Vector2D.h"

enum class SiegeObjectShape : std::uint8_t {
    SQUARE1,
    SQUARE2,
    SQUARE3,
    SQUARE4,
    RECT1,
    RECT2,
    CIRCLE1,
    CIRCLE2,
    TRIANGLE1,
    TRIANGLE2,
    BANANAS
};

namespace SiegeObjectShapes {
enum class Kind : std::uint8_t { square, rectangle, circle, triangle, bananas };

struct Row {
    std::string_view name;
    // Width is this many times the size; height is the size.
    double widthFactor;
    Kind kind;
};

// SQUARE4 shares the pictures of SQUARE3; the short rectangle's pictures are "Rectangle2".
inline constexpr std::array<Row, 11> TABLE{{
    {"square1", 1, Kind::square},
    {"square2", 1, Kind::square},
    {"square3", 1, Kind::square},
    {"square3", 1, Kind::square},
    {"Rectangle2", 4.5, Kind::rectangle},
    {"Rectangle1", 9, Kind::rectangle},
    {"Circle1", 1, Kind::circle},
    {"Circle2", 1, Kind::circle},
    {"triangle1", 1, Kind::triangle},
    {"triangle2", 1, Kind::triangle},
    {"Bananas", 1, Kind::bananas},
}};

constexpr const Row& row(SiegeObjectShape s) { return TABLE[static_cast<std::size_t>(s)]; }
constexpr std::string_view name(SiegeObjectShape s) { return row(s).name; }
constexpr bool isCircle(SiegeObjectShape s) { return row(s).kind == Kind::circle; }
constexpr bool isTriangle(SiegeObjectShape s) { return row(s).kind == Kind::triangle; }

inline Vector2D calculateDimensions(SiegeObjectShape s, double size) {
    return {size * row(s).widthFactor, size};
}

// The integer steps are part of the rule: an odd half is dropped.
inline double calculateSurface(SiegeObjectShape s, const Vector2D& d) {
    switch (row(s).kind) {
        case Kind::circle:
        case Kind::bananas:
            return (static_cast<std::int32_t>(d.x) >> 1) * (static_cast<std::int32_t>(d.y) >> 1) *
                   std::numbers::pi;
        case Kind::triangle: return static_cast<std::int32_t>(d.x * d.y) >> 1;
        default: return d.x * d.y;
    }
}
}  // namespace SiegeObjectShapes
