#pragma once
// Angle constants in radians, snapping to a portion of a turn, and folding into one turn.

#include <cmath>
#include <numbers>

class Angles {
public:
    Angles() = delete;

    static constexpr double RAD360 = 2 * std::numbers::pi;
    static constexpr double RAD180 = std::numbers::pi;
    static constexpr double RAD90 = std::numbers::pi / 2;
    static constexpr double RAD60 = std::numbers::pi / 3;
    static constexpr double RAD45 = std::numbers::pi / 4;
    static constexpr double RAD30 = std::numbers::pi / 6;

    // The nearest multiple of `portion`; exactly half a portion rounds towards zero.
    static double round(double angle, double portion = RAD90) {
        double r = std::fmod(angle, portion);
        if (r > portion / 2) {
            r -= portion;
        } else if (r < -portion / 2) {
            r += portion;
        }
        return angle - r;
    }

    // Into [0, 2π), except that a negative whole number of turns gives 2π.
    static double clampRad(double angle) {
        const double r = std::fmod(angle, RAD360);
        return angle < 0 ? r + RAD360 : r;
    }
};
