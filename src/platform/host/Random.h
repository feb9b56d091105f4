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
    // Bits that differ from one device and one run to the next, for a name that must not repeat
    // anywhere; never the game's chance, which stays the same for the same seed.
    static std::uint64_t unique();

private:
    static std::uint64_t state_;
};
