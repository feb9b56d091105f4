#pragma once
// Small numeric helpers shared by the world, the camera, the editor and the farming game. Chance
// comes from the seeded generator so that a game repeats exactly.

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/host/Random.h"

class MathF {
public:
    MathF() = delete;

    static constexpr double abs(double v) { return v >= 0 ? v : -v; }
    static constexpr double diff(double a, double b) { return abs(a - b); }
    static double angleFromXY(double x, double y) { return std::atan2(y, x); }
    static constexpr double lerp(double a, double b, double amount = 0.5) { return a + (b - a) * amount; }
    static constexpr double deg2rad(double deg) { return deg * std::numbers::pi / 180; }

    // Uniform in [min, max).
    static double random(double min, double max) { return Random::range(min, max); }
    // For whole bounds, an integer from min to max - 1.
    static int randomInt(double min, double max) { return static_cast<int>(std::floor(random(min, max))); }

    // Moves `from` towards `to` by `amount` of the way, but never leaves it further than
    // `maxDifference` behind: a follower that falls too far back jumps to that distance.
    static constexpr double interpolateFromTo(
        double from, double to, double amount,
        double maxDifference = std::numeric_limits<double>::quiet_NaN()) {
        if (from > to + maxDifference) return to + maxDifference;
        if (from < to - maxDifference) return to - maxDifference;
        return from + amount * (to - from);
    }
};
