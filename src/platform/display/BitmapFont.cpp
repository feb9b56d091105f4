/*
 * Builds fonts from BMFont XML and lays text out with them. fromXml converts the descriptor's
 * pixels to points and fills the glyph table, to which addChar can add more. layout decodes the
 * text and calls arrange once for each size it tries; arrange first breaks the characters into
 * lines, then places the glyphs and tells whether they fit the box. Fonts registered by name are
 * shared by the whole process through one table without a lock.
 */
#include "platform/display/BitmapFont.h"

#include <pugixml.hpp>

#include <cmath>
#include <limits>

#include "platform/display/Utf8.h"

namespace {

std::unordered_map<std::string, std::shared_ptr<BitmapFont>>& registry() {
    static std::unordered_map<std::string, std::shared_ptr<BitmapFont>> fonts;
    return fonts;
}

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0xA0; }

}  // namespace

std::shared_ptr<BitmapFont> BitmapFont::fromXml(std::string_view xml, std::shared_ptr<Texture> page,
                                                std::string* why) {
    pugi::xml_document doc;
    const auto parsed = doc.load_buffer(xml.data(), xml.size());
    const pugi::xml_node font = doc.child("font");
    if (!parsed || !font || !page) {
        if (why) *why = !page ? "no page picture" : parsed ? "no <font> element" : parsed.description();
        return nullptr;
    }
    auto f = std::make_shared<BitmapFont>();
    f->page_ = std::move(page);
    const pugi::xml_node info = font.child("info"), common = font.child("common");
    f->name_ = info.attribute("face").as_string("unknown");
    f->size_ = std::abs(info.attribute("size").as_float(32));
    f->lineHeight_ = common.attribute("lineHeight").as_float(f->size_);
    f->baseline_ = common.attribute("base").as_float(f->size_);
    // Page coordinates are pixels; the page texture measures points.
    const float toPoints = 1.0f / f->page_->scale();
    for (pugi::xml_node c : font.child("chars").children("char")) {
        BitmapChar ch;
        ch.id = static_cast<char32_t>(c.attribute("id").as_uint());
        const Rect region{c.attribute("x").as_float() * toPoints, c.attribute("y").as_float() * toPoints,
                          c.attribute("width").as_float() * toPoints,
                          c.attribute("height").as_float() * toPoints};
        ch.texture = Texture::fromTexture(f->page_, region);
        ch.xOffset = c.attribute("xoffset").as_float() * toPoints;
        ch.yOffset = c.attribute("yoffset").as_float() * toPoints;
        ch.xAdvance = c.attribute("xadvance").as_float() * toPoints;
        f->chars_[ch.id] = std::move(ch);
    }
    for (pugi::xml_node k : font.child("kernings").children("kerning")) {
        const auto first = static_cast<char32_t>(k.attribute("first").as_uint());
        const auto second = static_cast<char32_t>(k.attribute("second").as_uint());
        // A pair is stored with its second character, so the characters have to be read first; a
        // pair whose second character the font lacks is dropped.
        auto it = f->chars_.find(second);
        if (it != f->chars_.end()) it->second.kernings[first] = k.attribute("amount").as_float() * toPoints;
    }
    // Scaled last, because the line height and baseline may have fallen back to the size in
    // pixels; scaling it earlier would convert those twice. A size of 32 on a page of scale 2
    // becomes 16.
    f->size_ *= toPoints;
    f->lineHeight_ *= toPoints;
    f->baseline_ *= toPoints;
    return f;
}

// Replaces a glyph of the same id. Glyph addresses stay the same as the table grows, so placed
// glyphs that point here remain usable while the font lives.
void BitmapFont::addChar(BitmapChar ch) { chars_[ch.id] = std::move(ch); }

const BitmapChar* BitmapFont::getChar(char32_t id) const {
    auto it = chars_.find(id);
    return it == chars_.end() ? nullptr : &it->second;
}

void BitmapFont::registerFont(const std::string& name, std::shared_ptr<BitmapFont> font) {
    registry()[name] = std::move(font);
}

std::shared_ptr<BitmapFont> BitmapFont::getFont(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

std::vector<PlacedGlyph> BitmapFont::layout(std::string_view utf8, TextLayoutOptions& o) const {
    const std::vector<char32_t> text = utf8Decode(utf8);
    std::vector<PlacedGlyph> out;
    // Without autoScale there is one try, and text that overflows is returned as placed. With it
    // the size falls by 1 until the text fits or the size is 4 or less: from 6.5 the tries are
    // 6.5, 5.5, 4.5 and 3.5, and the last is kept even if it is too big.
    float size = o.size > 0 ? o.size : size_;
    while (!arrange(text, o, size, out) && o.autoScale && size > 4) size -= 1;
    o.size = size;
    return out;
}

bool BitmapFont::arrange(const std::vector<char32_t>& text, const TextLayoutOptions& o, float size,
                         std::vector<PlacedGlyph>& out) const {
    out.clear();
    // Measuring is done in the font's own units and multiplied by scale at the end, so the box and
    // the leading are divided by it here. A size of 16 in a font of 32 gives 0.5, and a box 100
    // wide counts as 200.
    const float scale = size / size_;
    constexpr float unlimited = std::numeric_limits<float>::max();
    const float maxW = o.width > 0 ? o.width / scale : unlimited;
    const float maxH = o.height > 0 ? o.height / scale : unlimited;
    const float lineH = lineHeight_ + o.leading / scale;

    // Break into lines of character indices, greedily by words.
    std::vector<std::vector<std::size_t>> lines(1);
    auto advance = [&](char32_t c, char32_t prev) {
        const BitmapChar* ch = getChar(c);
        if (!ch) return 0.0f;
        float a = ch->xAdvance;
        if (o.kerning && prev) {
            auto k = ch->kernings.find(prev);
            if (k != ch->kernings.end()) a += k->second;
        }
        return a;
    };
    float lineW = 0;
    char32_t prev = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            lines.emplace_back();
            lineW = 0;
            prev = 0;
            ++i;
            continue;
        }
        // A run of spaces and the word after it.
        std::size_t j = i;
        while (j < text.size() && isSpace(text[j])) ++j;
        const std::size_t wordStart = j;
        while (j < text.size() && text[j] != '\n' && !isSpace(text[j])) ++j;
        float spaceW = 0, wordW = 0;
        char32_t p = prev;
        for (std::size_t k = i; k < wordStart; ++k) spaceW += advance(text[k], p), p = text[k];
        for (std::size_t k = wordStart; k < j; ++k) wordW += advance(text[k], p), p = text[k];
        auto& line = lines.back();
        if (line.empty() && wordStart > i) {
            // Blanks that begin a line of the text are drawn as written, as an indent. Only a line
            // that wrapping starts loses them: there they are the blanks it broke at.
            for (std::size_t k = i; k < wordStart; ++k) line.push_back(k);
            lineW += spaceW;
            prev = text[wordStart - 1];
            i = wordStart;
            continue;
        }
        // With a limit of 100, a line at 70, a blank of 8 and a word of 30 make 108, so the word
        // moves on. It is not placed yet: the next round measures it again as the first of its
        // line, without kerning.
        if (o.wordWrap && !line.empty() && lineW + spaceW + wordW > maxW) {
            lines.emplace_back();
            lineW = 0;
            prev = 0;
            i = wordStart;  // the spaces at the break go
            continue;
        }
        if (o.wordWrap && line.empty() && wordW > maxW) {
            // A word wider than the box is broken between characters.
            char32_t q = 0;
            for (std::size_t k = wordStart; k < j; ++k) {
                const float a = advance(text[k], q);
                // A line takes at least one character even if that is wider than the box;
                // otherwise an empty line would come before it. After a break the width is
                // measured anew without kerning.
                if (!lines.back().empty() && lineW + a > maxW) {
                    lines.emplace_back();
                    lineW = 0;
                    q = 0;
                }
                lines.back().push_back(k);
                lineW += advance(text[k], q);
                q = text[k];
            }
            prev = q;
            i = j;
            continue;
        }
        for (std::size_t k = i; k < j; ++k) line.push_back(k);
        lineW += spaceW + wordW;
        prev = p;
        i = j;
    }

    // Place them, aligned.
    const float textH = lines.size() * lineH;
    float maxLineW = 0;
    struct Span {
        std::size_t first, end;
        float right;
    };
    std::vector<Span> spans;
    const float boxH = maxH == unlimited ? textH : maxH;
    // Three lines of 20 in a box of 100 start at 0, 20 or 40. Without a height limit the box is as
    // high as the text, and each alignment starts at 0.
    float y = o.vAlign == VAlign::top ? 0 : o.vAlign == VAlign::center ? (boxH - textH) / 2 : boxH - textH;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const auto& line = lines[li];
        const std::size_t first = out.size();
        float x = 0, right = 0;
        char32_t q = 0;
        for (std::size_t k : line) {
            const BitmapChar* ch = getChar(text[k]);
            if (!ch) continue;
            if (o.kerning && q) {
                auto kk = ch->kernings.find(q);
                if (kk != ch->kernings.end()) x += kk->second;
            }
            // Blanks move the pen but add no glyph and leave right alone, so blanks at the end of
            // a line do not shift its alignment.
            if (!isSpace(text[k])) {
                out.push_back({ch, x + ch->xOffset, y + ch->yOffset, scale, static_cast<int>(li)});
                right = x + ch->xOffset + (ch->texture ? ch->texture->width() : 0);
            }
            x += ch->xAdvance;
            q = text[k];
        }
        maxLineW = std::max(maxLineW, right);
        spans.push_back({first, out.size(), right});
        y += lineH;
    }
    // Without a box width, lines align within the widest one.
    const float boxW = maxW == unlimited ? maxLineW : maxW;
    for (const auto& span : spans) {
        const float shift = o.hAlign == HAlign::left     ? 0
                            : o.hAlign == HAlign::center ? (boxW - span.right) / 2
                                                         : boxW - span.right;
        for (std::size_t g = span.first; g < span.end; ++g) out[g].x += shift;
    }
    for (auto& g : out) {
        g.x *= scale;
        g.y *= scale;
    }
    // The small margin absorbs rounding. Even with wrapping on the width can fail, as a single
    // character may be wider than the box.
    return textH <= maxH + 0.01f && maxLineW <= maxW + 0.01f;
}
