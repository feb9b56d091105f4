#pragma once
// Colour helpers as packed 32-bit values.

#include <cstdint>

class Colors {
public:
    Colors() = delete;

    // Brightness 0..1 as a grey: the same byte in all four places, so red, green and blue match.
    static constexpr std::uint32_t getGrayColor(double brightness) {
        return static_cast<std::uint32_t>(brightness * 255) * 0x01010101u;
    }
};
