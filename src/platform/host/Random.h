#pragma once
// The one source of chance. Seeded, and the same on every build and machine: it does its own
// arithmetic instead of relying on a library's distributions.

#include <cstdint>

class Random {
public:
    static void seed(std::uint64_t value);
    // Uniform in [0, 1).
    static double next();
    // Uniform in [min, max).
    static double range(double min, double max) { return min + (max - min) * next(); }

private:
    static std::uint64_t state_;
};
