/*
 * Checks the slow-device test and the frame rates it is meant for, then the glyph constants
 * against the icon table. The two tests share nothing, but the first changes global frame rates
 * and has to put them back.
 */
#include "global/Const.h"

#include <gtest/gtest.h>

#include "global/Chars.h"

TEST(Const, FrameRatesAreLoweredOnlyOnSlowDevices) {
    // A slow device is an iPhone 3, told by its system's text in any letter case.
    EXPECT_TRUE(Const::slowDevice(true, "iPhone OS 4.2.1 iPhone3,1"));
    EXPECT_TRUE(Const::slowDevice(true, "IPHONE3"));
    // The text alone is not enough: the flag must be true as well.
    EXPECT_FALSE(Const::slowDevice(false, "iphone3"));
    EXPECT_FALSE(Const::slowDevice(true, "iPhone OS 6.1 iPhone4,1"));
    EXPECT_FALSE(Const::slowDevice(true, ""));
    EXPECT_EQ(Const::FPS_FULL, 60);
    EXPECT_EQ(Const::FPS_HALF, 30);
    EXPECT_EQ(Const::FPS_SIEGE, 60);
    Const::lowerFrameRatesForSlowDevice();
    EXPECT_EQ(Const::FPS_FULL, 31);
    EXPECT_EQ(Const::FPS_HALF, 15);
    EXPECT_EQ(Const::FPS_SIEGE, 15);
    // The rates are mutable globals, so the lowered values would otherwise stay for later tests in
    // this process.
    Const::FPS_FULL = 60;
    Const::FPS_HALF = 30;
    Const::FPS_SIEGE = 60;
}

// Each named glyph must be in the font's table under its own code point, or texts show a blank.
TEST(Chars, EveryNamedGlyphHasAnIcon) {
    // Turns one UTF-8 glyph into its code point. Two bytes give 5 + 6 bits, so C2 BC becomes (2 <<
    // 6) | 3C = BC; any other length is read as three bytes.
    const auto decode = [](std::string_view utf8) {
        const auto b = [&](std::size_t i) {
            return static_cast<char32_t>(static_cast<unsigned char>(utf8[i]));
        };
        if (utf8.size() == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    };
    const std::pair<std::string_view, std::string_view> named[] = {
        {Chars::FARMGAME, "farmingDailyBonusIcon"},
        {Chars::BANANA, "icon-banana"},
        {Chars::GEM, "icon-diamond"},
        {Chars::STAR, "icon-star"},
        {Chars::PLANET, "icon-planet"},
        {Chars::INFINITY_, "char-infinity"},
        {Chars::ARROW_D, "char-arrow-down"},
        {Chars::PLUS, "icon-plus"},
        {Chars::CLOCK, "char-clock"},
        {Chars::X2, "icon-x2"},
    };
    for (const auto& [glyph, region] : named) {
        const char32_t code = decode(glyph);
        const auto found = std::find_if(Chars::ICON_GLYPHS.begin(), Chars::ICON_GLYPHS.end(),
                                        [&](const Chars::IconGlyph& g) { return g.codePoint == code; });
        // Stops here when nothing was found, since the next check dereferences the iterator.
        ASSERT_NE(found, Chars::ICON_GLYPHS.end()) << glyph;
        EXPECT_EQ(found->region, region) << glyph;
    }
}
