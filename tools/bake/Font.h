#pragma once
// Bitmap fonts: glyphs of an outline font rendered white over a dark outline and a dark drop copy,
// packed on one page, and described in the XML form of the BMFont descriptor.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Image.h"

namespace bake {

struct FontSetup {
    std::string face;             // the face name the descriptor declares
    std::filesystem::path file;   // the outline font
    int size = 42;                // em size in pixels
    int lineHeight = 0;           // 0: the font's own line spacing
    std::vector<char32_t> chars;  // code points to include, each once
    std::string page;             // the name under which the page picture is found
    int pageWidth = 0;            // 0: the smallest power of two that holds every glyph
    int pageHeight = 0;
    // In ems: the outline's full width (half of it lies outside the glyph), the drop copy's offset
    // downwards, and the space added to every advance.
    double stroke = 0.2;
    double drop = 0.08;
    double tracking = 0.035;
    std::uint32_t fill = 0xffffff;
    std::uint32_t ink = 0x3a1a0c;
};

struct BitmapFont {
    Image page;
    std::string descriptor;  // the .fnt XML
};

// Throws BakeError naming the font file for a missing glyph or a page that is too small.
BitmapFont renderFont(const FontSetup& setup);

// Parses "20-7E" (a range of hexadecimal code points) or "41" (one).
std::vector<char32_t> parseCodeRange(const std::string& text);
std::u32string decodeUtf8(const std::string& text);

}  // namespace bake
