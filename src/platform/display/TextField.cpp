/*
 * Lays text out lazily: setters that affect the layout only mark it dirty, and the next getter or
 * render() runs update(), which refills the cached glyphs, bounds and fitted box. The cache is
 * mutable so that const getters can refresh it. render() then emits one quad per glyph that has a
 * picture. Colour is read at drawing time and needs no new layout.
 */
#include "platform/display/TextField.h"

#include <algorithm>

#include "platform/display/Painter.h"

TextField::TextField(float width, float height, std::string text, TextFormat format)
    : text_(std::move(text)), format_(std::move(format)), boxW_(width), boxH_(height) {}

void TextField::setText(std::string text) {
    // Setting the same text again keeps the layout, so callers may do it every frame at little
    // cost.
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void TextField::setFormat(TextFormat format) {
    format_ = std::move(format);
    dirty_ = true;
}

void TextField::setAutoSize(AutoSize a) {
    autoSize_ = a;
    dirty_ = true;
}

void TextField::setWordWrap(bool v) {
    wordWrap_ = v;
    dirty_ = true;
}

void TextField::setAutoScale(bool v) {
    autoScale_ = v;
    dirty_ = true;
}

void TextField::setBoxSize(float w, float h) {
    boxW_ = w;
    boxH_ = h;
    dirty_ = true;
}

float TextField::boxWidth() const {
    update();
    return fitW_;
}

float TextField::boxHeight() const {
    update();
    return fitH_;
}

Rect TextField::textBounds() const {
    update();
    return textBounds_;
}

const std::vector<PlacedGlyph>& TextField::glyphs() const {
    update();
    return glyphs_;
}

int TextField::numLines() const {
    update();
    // Text that yields no glyphs still counts as one line; only empty text has none.
    return glyphs_.empty() ? (text_.empty() ? 0 : 1) : glyphs_.back().line + 1;
}

float TextField::renderedSize() const {
    update();
    return renderedSize_;
}

Rect TextField::localBounds() const {
    update();
    return {0, 0, fitW_, fitH_};
}

void TextField::update() const {
    if (!dirty_) return;
    dirty_ = false;
    glyphs_.clear();
    // Without a font the field keeps its given box and has no glyphs.
    fitW_ = boxW_;
    fitH_ = boxH_;
    textBounds_ = {};
    const BitmapFont* font = format_.font.get();
    if (!font) return;
    const bool freeW = autoSize_ == AutoSize::horizontal || autoSize_ == AutoSize::both;
    // A free width frees the height as well, so horizontal and both act alike here.
    const bool freeH = freeW || autoSize_ == AutoSize::vertical;
    TextLayoutOptions o;
    o.width = freeW ? 0 : boxW_;
    o.height = freeH ? 0 : boxH_;
    o.size = format_.size;
    o.hAlign = format_.hAlign;
    // A free height leaves no box to centre in or sink to the bottom of, so the text starts at the
    // top. Likewise wrapping needs a fixed width, and shrinking to fit needs both sides fixed.
    o.vAlign = freeH ? VAlign::top : format_.vAlign;
    o.wordWrap = wordWrap_ && !freeW;
    o.kerning = format_.kerning;
    o.autoScale = autoScale_ && !freeW && !freeH;
    o.leading = format_.leading;
    glyphs_ = font->layout(text_, o);
    // Read only after layout(), as renderedSize_ stands for the size after any shrinking.
    renderedSize_ = o.size;
    const float scale = o.size / font->size();
    // Starts inside out so that the first picture sets all four edges. If no glyph has a picture,
    // r stays below l and the bounds remain empty.
    float l = 1e30f, t = 1e30f, r = -1e30f, b = -1e30f;
    for (const auto& g : glyphs_) {
        if (!g.ch->texture) continue;
        l = std::min(l, g.x);
        t = std::min(t, g.y);
        r = std::max(r, g.x + g.ch->texture->width() * scale);
        b = std::max(b, g.y + g.ch->texture->height() * scale);
    }
    if (!glyphs_.empty() && r > l) textBounds_ = {l, t, r - l, b - t};
    const int lines = glyphs_.empty() ? (text_.empty() ? 0 : 1) : glyphs_.back().line + 1;
    // Leading is divided by the scale and multiplied again, so it keeps its size however the font
    // is scaled. A line height of 24 at scale 0.5 with leading 3 gives (24 + 6) * 0.5 = 15, and
    // three lines make a fitted height of 45.
    const float lineH = (font->lineHeight() + format_.leading / scale) * scale;
    // The right edge rather than the width, because the box starts at 0 and the first glyph may
    // not.
    if (freeW) fitW_ = textBounds_.empty() ? 0 : textBounds_.right();
    if (freeH) fitH_ = lines * lineH;
}

void TextField::render(Painter& painter, const Matrix& m, float worldAlpha) {
    update();
    const float a = std::clamp(worldAlpha, 0.0f, 1.0f);
    const std::uint32_t c = format_.color;
    // NOLINTBEGIN(bugprone-incorrect-roundings): a channel is never negative
    const auto r = static_cast<std::uint8_t>(((c >> 16) & 0xFF) * a + 0.5f);
    const auto g = static_cast<std::uint8_t>(((c >> 8) & 0xFF) * a + 0.5f);
    const auto b = static_cast<std::uint8_t>((c & 0xFF) * a + 0.5f);
    const auto alpha = static_cast<std::uint8_t>(a * 255 + 0.5f);
    // NOLINTEND(bugprone-incorrect-roundings)
    for (const auto& glyph : glyphs_) {
        const Texture* t = glyph.ch->texture.get();
        if (!t) continue;
        // A trimmed picture lies inside its frame.
        const Rect f = t->frame().value_or(Rect{0, 0, t->width(), t->height()});
        // The frame's offset is subtracted: with f.x at -2 and scale 0.5, a glyph at 10 is drawn
        // from 11. The quad's size comes from the trimmed region, not from the frame.
        const float x0 = glyph.x - f.x * glyph.scale, y0 = glyph.y - f.y * glyph.scale;
        const float x1 = x0 + t->regionWidth() * glyph.scale, y1 = y0 + t->regionHeight() * glyph.scale;
        auto vert = [&](float x, float y, float u, float v) {
            const Point p = m.transform({x, y});
            return GpuVertex{p.x, p.y, r, g, b, alpha, u, v};
        };
        const GpuVertex v[4] = {vert(x0, y0, t->u0(), t->v0()), vert(x1, y0, t->u1(), t->v0()),
                                vert(x0, y1, t->u0(), t->v1()), vert(x1, y1, t->u1(), t->v1())};
        painter.quad(v, t->gpu(), blendMode());
    }
}
