#pragma once
// Icon glyphs written inside texts. The theme's bitmap font draws each of these characters as a
// picture from its atlas, so "¼ 200" shows a banana icon before the amount.

#include <array>
#include <string_view>

class Chars {
public:
    Chars() = delete;

    static constexpr std::string_view FARMGAME = "⅛";
    static constexpr std::string_view BANANA = "¼";
    static constexpr std::string_view GEM = "½";
    static constexpr std::string_view STAR = "●";
    static constexpr std::string_view PLANET = "¾";
    // Named with a trailing underscore: INFINITY is a macro of <cmath>.
    static constexpr std::string_view INFINITY_ = "∞";
    static constexpr std::string_view ARROW_D = "«";
    static constexpr std::string_view PLUS = "⅜";
    static constexpr std::string_view CLOCK = "⅝";
    static constexpr std::string_view X2 = "⅞";

    // A character the font draws from an atlas region; the glyph advances by the region's width
    // plus `extraAdvance`.
    struct IconGlyph {
        char32_t codePoint;
        std::string_view region;
        int extraAdvance;
    };

    // The bracket characters draw the monkey icon, so they never show as themselves in a text.
    static constexpr std::array<IconGlyph, 14> ICON_GLYPHS{{
        {U'\u215B', "farmingDailyBonusIcon", 3},
        {U'\u00BC', "icon-banana", 3},
        {U'\u00BD', "icon-diamond", 3},
        {U'\u25CF', "icon-star", 0},
        {U'\u00BE', "icon-planet", 0},
        {U'\u221E', "char-infinity", 0},
        {U'\u00AB', "char-arrow-down", 0},
        {U'\u215C', "icon-plus", 0},
        {U'\u215D', "char-clock", 0},
        {U'\u215E', "icon-x2", 0},
        {U'<', "icon-monkey", 0},
        {U'>', "icon-monkey", 0},
        {U'{', "icon-monkey", 0},
        {U'}', "icon-monkey", 0},
    }};
};
