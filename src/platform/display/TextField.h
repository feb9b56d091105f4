#pragma once
// A box of text in a bitmap font: wrapped, aligned, tinted, and optionally sized to its text
// or shrunk to fit. Every glyph is a quad of the font's page, so a field is one batch.

#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapFont.h"
#include "platform/display/DisplayObject.h"

struct TextFormat {
    std::shared_ptr<BitmapFont> font;
    float size = 0;  // 0: the font's own
    std::uint32_t color = 0xFFFFFF;
    HAlign hAlign = HAlign::center;
    VAlign vAlign = VAlign::center;
    bool kerning = true;
    float leading = 0;
};

enum class AutoSize { none, horizontal, vertical, both };

class TextField : public DisplayObject {
public:
    TextField(float width, float height, std::string text = "", TextFormat format = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextFormat& format() const { return format_; }
    void setFormat(TextFormat format);
    void setColor(std::uint32_t rgb) { format_.color = rgb; }
    std::uint32_t color() const { return format_.color; }

    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool autoScale() const { return autoScale_; }
    void setAutoScale(bool v);

    // The unscaled box; width() and height() include the scale.
    float boxWidth() const;
    float boxHeight() const;
    void setBoxSize(float w, float h);
    // The glyphs' extent in the field's coordinates.
    Rect textBounds() const;
    int numLines() const;
    // The glyphs as they are drawn, in the field's coordinates, line by line.
    const std::vector<PlacedGlyph>& glyphs() const;
    // The size the text is drawn at, after any shrinking to fit.
    float renderedSize() const;

    Rect localBounds() const override;
    void render(Painter& painter, const Matrix& toStage, float worldAlpha) override;

private:
    void update() const;
    std::string text_;
    TextFormat format_;
    float boxW_, boxH_;
    AutoSize autoSize_ = AutoSize::none;
    bool wordWrap_ = true, autoScale_ = false;
    mutable bool dirty_ = true;
    mutable std::vector<PlacedGlyph> glyphs_;
    mutable Rect textBounds_;
    mutable float renderedSize_ = 0;
    mutable float fitW_ = 0, fitH_ = 0;
};
