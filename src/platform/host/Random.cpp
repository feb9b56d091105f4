/*
 * Each draw advances one shared 64-bit state by a fixed odd step and scrambles a copy, so equal
 * seeds repeat the same sequence; unique() leaves that state alone.
 */
#include "platform/host/Random.h"

#include <random>

std::uint64_t Random::state_ = 0x9E3779B97F4A7C15ull;

void Random::seed(std::uint64_t value) { state_ = value ^ 0x9E3779B97F4A7C15ull; }

double Random::next() {
    // splitmix64: small, fast and of good quality for a game.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The 53 bits kept fit a double exactly, so the largest result is 1 - 2^-53 and never 1.
    return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

std::uint64_t Random::unique() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}
