#pragma once
// Fifteen 1 x 1 textures of fixed colours, baked once at start-up and stretched by their users:
// dimmers, full-screen fills and flashes, coloured quads.

#include <cstdint>
#include <memory>

#include "platform/display/Texture.h"

class SolidTextures {
public:
    SolidTextures() = delete;

    static inline std::shared_ptr<Texture> black100, black75, black50, black25;
    static inline std::shared_ptr<Texture> white100, white75, white50, white25;
    static inline std::shared_ptr<Texture> red50, red75, green75, blue75, cyan100;
    static inline std::shared_ptr<Texture> clear, snakish;

    // Bakes the fifteen; called once by the display root when it is built.
    static void init();

    // A 1 x 1 texture of the colour at that alpha, without mipmaps and not a render target.
    static std::shared_ptr<Texture> bakeSolidColorTexture(std::uint32_t rgb, float alpha = 1);
};
