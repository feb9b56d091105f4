/*
 * Bakes single-pixel textures from a colour and an alpha. init fills the shared static pointers,
 * which are null until then. Each texture also gets a function that can produce its pixel again.
 */
#include "engine/assets/SolidTextures.h"

#include <cmath>

namespace {

// Pixels are premultiplied, so every channel carries the alpha.
Bitmap solidPixel(std::uint32_t rgb, float alpha) {
    Bitmap b(1, 1);
    // Picks one byte of the colour and scales it by alpha, rounding to nearest. For 0x22FF00 at
    // 0.75, red is 34 * 0.75 = 25.5, stored as 26, green is 191, blue 0 and alpha 191.
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::lround(((rgb >> shift) & 0xFF) * alpha));
    };
    std::uint8_t* p = b.at(0, 0);
    p[0] = channel(16);
    p[1] = channel(8);
    p[2] = channel(0);
    p[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
    return b;
}

}  // namespace

// The source captures colour and alpha by value, since it may run long after this call has
// returned.
std::shared_ptr<Texture> SolidTextures::bakeSolidColorTexture(std::uint32_t rgb, float alpha) {
    // The pixel is made again after a lost GPU context rather than kept in memory.
    auto source = [rgb, alpha]() -> std::optional<Bitmap> { return solidPixel(rgb, alpha); };
    return Texture::fromBitmap(solidPixel(rgb, alpha), 1, false, source);
}

void SolidTextures::init() {
    black100 = bakeSolidColorTexture(0x000000, 1);
    black75 = bakeSolidColorTexture(0x000000, 0.75f);
    black50 = bakeSolidColorTexture(0x000000, 0.5f);
    black25 = bakeSolidColorTexture(0x000000, 0.25f);
    white100 = bakeSolidColorTexture(0xFFFFFF, 1);
    white75 = bakeSolidColorTexture(0xFFFFFF, 0.75f);
    white50 = bakeSolidColorTexture(0xFFFFFF, 0.5f);
    white25 = bakeSolidColorTexture(0xFFFFFF, 0.25f);
    red50 = bakeSolidColorTexture(0xFF0000, 0.5f);
    red75 = bakeSolidColorTexture(0xFF0000, 0.75f);
    green75 = bakeSolidColorTexture(0x22FF00, 0.75f);
    blue75 = bakeSolidColorTexture(0x0066FF, 0.75f);
    cyan100 = bakeSolidColorTexture(0xBBFFFF, 1);
    // At alpha 0 all four bytes are 0, so the white given here leaves no trace.
    clear = bakeSolidColorTexture(0xFFFFFF, 0);
    snakish = bakeSolidColorTexture(0x226600, 1);
}
