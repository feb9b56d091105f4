#pragma once
// A font of pictures described by an AngelCode BMFont XML file, with glyphs that can be added
// at run time (the game draws its icons as characters). It lays text out into lines with
// word wrapping, alignment and kerning.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

struct BitmapChar {
    char32_t id = 0;
    std::shared_ptr<Texture> texture;
    float xOffset = 0, yOffset = 0, xAdvance = 0;
    std::unordered_map<char32_t, float> kernings;  // by the preceding character
};

// One placed glyph of a laid-out text, in the text's own units at the given size.
struct PlacedGlyph {
    const BitmapChar* ch;
    float x, y, scale;
    int line;
};

struct TextLayoutOptions {
    float width = 0, height = 0;  // the box; 0 for no limit
    float size = 0;               // 0: the font's own size
    HAlign hAlign = HAlign::center;
    VAlign vAlign = VAlign::center;
    bool wordWrap = true;
    bool kerning = true;
    bool autoScale = false;  // shrink the size until the text fits the box
    float leading = 0;
};

class BitmapFont {
public:
    // None when the descriptor cannot be read; the page texture holds the glyphs.
    static std::shared_ptr<BitmapFont> fromXml(std::string_view xml, std::shared_ptr<Texture> page,
                                               std::string* why = nullptr);

    const std::string& name() const { return name_; }
    float size() const { return size_; }
    float lineHeight() const { return lineHeight_; }
    float baseline() const { return baseline_; }

    void addChar(BitmapChar ch);
    const BitmapChar* getChar(char32_t id) const;

    // Places the glyphs; the size actually used is written back when autoScale shrank it.
    std::vector<PlacedGlyph> layout(std::string_view utf8, TextLayoutOptions& options) const;

    // Fonts found by name, for text fields that name their font.
    static void registerFont(const std::string& name, std::shared_ptr<BitmapFont> font);
    static std::shared_ptr<BitmapFont> getFont(const std::string& name);

private:
    bool arrange(const std::vector<char32_t>& text, const TextLayoutOptions& o, float size,
                 std::vector<PlacedGlyph>& out) const;
    std::string name_;
    float size_ = 32, lineHeight_ = 32, baseline_ = 26;
    std::shared_ptr<Texture> page_;
    std::unordered_map<char32_t, BitmapChar> chars_;
};
