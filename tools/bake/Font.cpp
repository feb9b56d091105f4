/*
 * Turns an outline font into a bitmap font: one page of coloured glyphs and an XML descriptor with
 * their places, offsets, advances and kerning. For every requested character, renderFont
 * rasterises the face, a stroked outline and a lowered copy of that outline, blends them into one
 * picture, and later packs all pictures on a page. Kerning is read straight from the font's GPOS
 * table by the small parser here, with FreeType's own kerning as the fallback. Glyph positions are
 * measured with y upwards from the baseline until the descriptor is written, where they become
 * offsets down from the line's top.
 */
#include "Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>

#include <pugixml.hpp>

#include "Error.h"
#include "Packer.h"

namespace bake {

namespace {

// Clear pixels kept round every glyph on the page, so that filtering never reaches a neighbour.
constexpr int kGlyphMargin = 1;

// An 8-bit coverage bitmap that knows where it lies relative to the pen and baseline, so that
// bitmaps of different sizes can be sampled at the same point.
struct Coverage {
    int left = 0, top = 0;  // pixel position of the first column and of the row above the baseline
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;
    std::uint8_t at(int x, int y) const {  // x, y in page-independent pixel space
        // Rows run downwards while y runs upwards. With left 2 and top 10, the point (3, 8) is
        // column 1 of row 2. Points outside read as 0, so callers may sample over a larger box
        // than this bitmap.
        const int cx = x - left, cy = top - y;
        if (cx < 0 || cy < 0 || cx >= width || cy >= height) return 0;
        return alpha[static_cast<std::size_t>(cy) * width + cx];
    }
};

// Renders an outline glyph to grey levels without consuming it: the conversion is told not to
// destroy its source, and it puts a new bitmap glyph in `copy`. That new glyph belongs to this
// function and is freed at the end. If rendering fails, the result is an empty coverage that reads
// as 0 everywhere.
Coverage rasterise(FT_Glyph glyph) {
    FT_Glyph copy = glyph;
    Coverage out;
    if (FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, false) != 0) return out;
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(copy);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    out.left = bitmapGlyph->left;
    out.top = bitmapGlyph->top;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.alpha.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.alpha[static_cast<std::size_t>(y) * out.width + x] = bitmap.buffer[y * bitmap.pitch + x];
    FT_Done_Glyph(copy);
    return out;
}

struct Glyph {
    char32_t code = 0;
    FT_UInt index = 0;
    Image image;      // with its clear margin
    int xoffset = 0;  // from the pen to the picture's left
    int top = 0;      // rows of the picture above the baseline
    int xadvance = 0;
};

// ---- Pair kerning from the OpenType positioning table ---------------------------------------

class Reader {
public:
    // Keeps a reference, not a copy, so the table must outlive the reader.
    explicit Reader(const std::vector<FT_Byte>& data) : data_(data) {}
    unsigned u16(std::size_t at) const {
        // Reading past the end gives 0 instead of failing. A table cut short therefore shows up as
        // zero counts, offsets or formats, which the lookups below treat as nothing found or no
        // adjustment.
        if (at + 2 > data_.size()) return 0;
        return (data_[at] << 8) | data_[at + 1];
    }
    // Adjustments are signed: the bytes FF CE read as 65486 unsigned and as -50 here.
    int s16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }
    std::uint32_t u32(std::size_t at) const { return (u16(at) << 16) | u16(at + 2); }

private:
    const std::vector<FT_Byte>& data_;
};

// Finds a glyph's position in an OpenType coverage table, or -1 when it is not covered. Format 1
// lists glyphs one by one and the position is the list index. Format 2 lists ranges that carry the
// index of their first glyph: in a range 10 to 20 starting at index 5, glyph 12 has index 7.
int coverageIndex(const Reader& r, std::size_t table, unsigned glyph) {
    const unsigned format = r.u16(table);
    const unsigned count = r.u16(table + 2);
    if (format == 1) {
        for (unsigned i = 0; i < count; ++i)
            if (r.u16(table + 4 + std::size_t{2} * i) == glyph) return static_cast<int>(i);
    } else if (format == 2) {
        for (unsigned i = 0; i < count; ++i) {
            const std::size_t at = table + 4 + std::size_t{6} * i;
            if (glyph >= r.u16(at) && glyph <= r.u16(at + 2))
                return static_cast<int>(r.u16(at + 4) + glyph - r.u16(at));
        }
    }
    return -1;
}

// Finds a glyph's class in an OpenType class definition. Format 1 is an array that begins at a
// start glyph: with start 30 and count 4, glyph 32 takes the third entry. Format 2 gives one class
// per range. A glyph that is not listed belongs to class 0, which is a real class with its own
// column in the pair matrix, not a failure.
unsigned classOf(const Reader& r, std::size_t table, unsigned glyph) {
    const unsigned format = r.u16(table);
    if (format == 1) {
        const unsigned start = r.u16(table + 2), count = r.u16(table + 4);
        if (glyph >= start && glyph < start + count)
            return r.u16(table + 6 + std::size_t{2} * (glyph - start));
    } else if (format == 2) {
        const unsigned count = r.u16(table + 2);
        for (unsigned i = 0; i < count; ++i) {
            const std::size_t at = table + 4 + std::size_t{6} * i;
            if (glyph >= r.u16(at) && glyph <= r.u16(at + 2)) return r.u16(at + 4);
        }
    }
    return 0;
}

// Each set bit of a value format stands for one 16-bit field in the record, so format 0x0005 takes
// 4 bytes and format 0 takes none.
int valueSize(unsigned format) { return 2 * __builtin_popcount(format & 0xff); }

// The horizontal advance change of the first value record, the one that kerning uses.
int xAdvance(const Reader& r, std::size_t record, unsigned format) {
    // Bit 0x0004 marks the horizontal advance; a record without it cannot move the next glyph
    // sideways.
    if (!(format & 0x0004)) return 0;
    // Fields are stored in bit order, so only the two placement fields can come before the
    // advance. In format 0x0005 one of them does, and the advance is 2 bytes in.
    return r.s16(record + std::size_t{2} * static_cast<std::size_t>(__builtin_popcount(format & 0x0003)));
}

// Looks a pair up in one pair-positioning subtable; nullopt when the subtable does not cover it.
std::optional<int> pairAdjustment(const Reader& r, std::size_t sub, unsigned first, unsigned second) {
    const unsigned format = r.u16(sub);
    // Coverage lists first glyphs only; the second glyph is matched below, by its index in format
    // 1 or by its class in format 2.
    const int covered = coverageIndex(r, sub + r.u16(sub + 2), first);
    if (covered < 0) return std::nullopt;
    const unsigned format1 = r.u16(sub + 4), format2 = r.u16(sub + 6);
    const int size1 = valueSize(format1), size2 = valueSize(format2);
    if (format == 1) {
        // Format 1 has one pair set for each covered first glyph, found through the coverage
        // index.
        const std::size_t set = sub + r.u16(sub + 10 + std::size_t{2} * covered);
        const unsigned count = r.u16(set);
        for (unsigned i = 0; i < count; ++i) {
            // A pair record is the second glyph's index, 2 bytes, followed by both value records.
            // Both sizes are needed to step to the next record, although only the first value is
            // used.
            const std::size_t record = set + 2 + static_cast<std::size_t>(i) * (2 + size1 + size2);
            if (r.u16(record) == second) return xAdvance(r, record + 2, format1);
        }
        // A second glyph that is not listed counts as not covered, so the caller goes on to the
        // next subtable, where a class matrix may still hold the pair.
        return std::nullopt;
    }
    if (format == 2) {
        const unsigned class1 = classOf(r, sub + r.u16(sub + 8), first);
        const unsigned class2 = classOf(r, sub + r.u16(sub + 10), second);
        const unsigned count1 = r.u16(sub + 12), count2 = r.u16(sub + 14);
        // Returns 0, not nullopt: the first glyph is covered, so this subtable settles the pair
        // and the caller stops here.
        if (class1 >= count1 || class2 >= count2) return 0;
        // The matrix is stored row by row, one row per first class. With 5 second classes, classes
        // 2 and 3 meet at record 2 * 5 + 3 = 13; at 4 bytes a record that is 16 + 52 = 68 bytes
        // into the subtable.
        const std::size_t record =
            sub + 16 + static_cast<std::size_t>(class1 * count2 + class2) * (size1 + size2);
        return xAdvance(r, record, format1);
    }
    return std::nullopt;
}

// Pair subtables of the lookups that the "kern" feature names, lookup by lookup.
std::vector<std::vector<std::size_t>> kerningSubtables(const Reader& r) {
    // Only major version 1 is understood. An empty table reads as 0 and also ends here.
    if (r.u16(0) != 1) return {};
    const std::size_t features = r.u16(6), lookups = r.u16(8);
    std::vector<unsigned> lookupIndices;
    const unsigned featureCount = r.u16(features);
    for (unsigned i = 0; i < featureCount; ++i) {
        const std::size_t record = features + 2 + std::size_t{6} * i;
        if (r.u32(record) != FT_MAKE_TAG('k', 'e', 'r', 'n')) continue;
        // Feature offsets count from the start of the feature list, not from the start of the
        // table.
        const std::size_t feature = features + r.u16(record + 4);
        const unsigned count = r.u16(feature + 2);
        for (unsigned j = 0; j < count; ++j) lookupIndices.push_back(r.u16(feature + 4 + std::size_t{2} * j));
    }
    std::sort(lookupIndices.begin(), lookupIndices.end());
    // Several "kern" records, such as those for different scripts, can name the same lookup.
    // Without this step its adjustment would be added more than once. Sorting also puts the
    // lookups in ascending index order.
    lookupIndices.erase(std::unique(lookupIndices.begin(), lookupIndices.end()), lookupIndices.end());

    std::vector<std::vector<std::size_t>> result;
    for (unsigned index : lookupIndices) {
        if (index >= r.u16(lookups)) continue;
        const std::size_t lookup = lookups + r.u16(lookups + 2 + std::size_t{2} * index);
        const unsigned type = r.u16(lookup), count = r.u16(lookup + 4);
        std::vector<std::size_t> subtables;
        for (unsigned j = 0; j < count; ++j) {
            // Subtable offsets count from their own lookup.
            std::size_t sub = lookup + r.u16(lookup + 6 + std::size_t{2} * j);
            unsigned subType = type;
            if (type == 9) {  // an extension points onwards with a 32-bit offset
                subType = r.u16(sub + 2);
                // The offset counts from the extension subtable itself, so it is added to `sub`.
                // The real type has been read already, since `sub` no longer points at the
                // extension afterwards.
                sub += r.u32(sub + 4);
            }
            // Type 2 is pair positioning; other lookup types are left out because pairAdjustment
            // cannot read them.
            if (subType == 2) subtables.push_back(sub);
        }
        if (!subtables.empty()) result.push_back(std::move(subtables));
    }
    return result;
}

// Kerning in pixels for every pair of included glyphs that has one.
std::map<std::pair<char32_t, char32_t>, int> kerning(FT_Face face, const std::vector<Glyph>& glyphs,
                                                     int size) {
    std::map<std::pair<char32_t, char32_t>, int> pairs;
    // Font units become pixels by this factor: -80 units in a 1000-unit em at 42 px make -3.36,
    // stored as -3.
    const double scale = static_cast<double>(size) / face->units_per_EM;
    FT_ULong length = 0;
    std::vector<std::vector<std::size_t>> lookups;
    std::vector<FT_Byte> table;
    // The first call, without a buffer, only asks for the length; the second fills the table. A
    // font without GPOS leaves `lookups` empty, and every pair then goes to the fallback below.
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) == 0 && length > 0) {
        table.resize(length);
        if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length) == 0)
            lookups = kerningSubtables(Reader(table));
    }
    const Reader reader(table);
    for (const Glyph& a : glyphs) {
        for (const Glyph& b : glyphs) {
            double units = 0;
            for (const auto& subtables : lookups) {
                for (std::size_t sub : subtables) {
                    if (auto adjust = pairAdjustment(reader, sub, a.index, b.index)) {
                        units += *adjust;
                        // Within one lookup the first subtable that covers the pair wins, even
                        // with an adjustment of 0; adjustments from separate lookups add up.
                        break;
                    }
                }
            }
            // The fallback is asked pair by pair whenever GPOS came to 0. Unscaled mode returns
            // font units, so the same scale applies to both sources.
            if (units == 0 && FT_HAS_KERNING(face)) {
                FT_Vector delta{};
                if (FT_Get_Kerning(face, a.index, b.index, FT_KERNING_UNSCALED, &delta) == 0) units = delta.x;
            }
            const int pixels = static_cast<int>(std::lround(units * scale));
            // Pairs that round to 0 are dropped: -10 units of 1000 at 42 px are only -0.42 px. The
            // map keeps the rest ordered by first and then second code, so the descriptor lists
            // them in a stable order.
            if (pixels != 0) pairs[{a.code, b.code}] = pixels;
        }
    }
    return pairs;
}

// Owns the FreeType handles, so they are released when fail throws out of renderFont. The library
// goes last because the stroker and the face were created from it; handles that were not reached
// are null and skipped.
struct FreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    ~FreeType() {
        if (stroker) FT_Stroker_Done(stroker);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

// Picks one byte from a 0xRRGGBB colour: for 0xFF8000, shifts 16, 8 and 0 give 255, 128 and 0.
std::uint8_t channel(std::uint32_t colour, int shift) {
    return static_cast<std::uint8_t>((colour >> shift) & 0xff);
}

}  // namespace

// Expects well-formed UTF-8. The lead byte gives the number of following bytes, and each of those
// adds 6 bits: C2 BC becomes (2 << 6) | 0x3C = 0xBC. The bound on `k` stops a sequence that is cut
// short at the end of the text from reading past it.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : c < 0xe0 ? 1 : c < 0xf0 ? 2 : 3;
        char32_t code = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        out.push_back(code);
        i += 1 + extra;
    }
    return out;
}

// Reads one hexadecimal code point or an inclusive range: "41" gives one code, and "20-7E" gives
// 95.
std::vector<char32_t> parseCodeRange(const std::string& text) {
    auto parse = [&](const std::string& part) -> char32_t {
        std::size_t used = 0;
        unsigned long value = 0;
        try {
            value = std::stoul(part, &used, 16);
        } catch (const std::exception&) {
            used = 0;
        }
        // stoul stops at the first character it cannot use, so comparing `used` with the length
        // rejects trailing text. An empty part, as in "20-", is caught separately because there
        // `used` and the length are both 0.
        if (used != part.size() || part.empty() || value > 0x10ffff)
            throw BakeError("'" + text + "' is not a code point or range such as \"20-7E\"");
        return static_cast<char32_t>(value);
    };
    const auto dash = text.find('-');
    const char32_t first = parse(text.substr(0, dash));
    const char32_t last = dash == std::string::npos ? first : parse(text.substr(dash + 1));
    if (last < first) throw BakeError("'" + text + "' is a range that runs backwards");
    std::vector<char32_t> codes;
    for (char32_t c = first; c <= last; ++c) codes.push_back(c);
    return codes;
}

// Stroke, drop and tracking are fractions of the pixel size, so a setup keeps its proportions at
// any size. The glyph list, the pack requests and the places share one index from here to the
// descriptor.
BitmapFont renderFont(const FontSetup& setup) {
    FreeType ft;
    if (FT_Init_FreeType(&ft.library) != 0) fail(setup.file, "FreeType cannot start");
    if (FT_New_Face(ft.library, setup.file.c_str(), 0, &ft.face) != 0)
        fail(setup.file, "not a font FreeType can read");
    if (FT_Set_Pixel_Sizes(ft.face, 0, static_cast<FT_UInt>(setup.size)) != 0)
        fail(setup.file, "cannot be scaled to {} px", setup.size);
    FT_Stroker_New(ft.library, &ft.stroker);
    const double radius = setup.stroke * setup.size / 2;
    // FreeType measures in 64ths of a pixel. A stroke of 0.1 at 42 px gives a radius of 2.1 px,
    // passed as 134.
    FT_Stroker_Set(ft.stroker, static_cast<FT_Fixed>(std::lround(radius * 64)), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    const FT_Pos dropShift = static_cast<FT_Pos>(std::lround(setup.drop * setup.size * 64));

    std::vector<Glyph> glyphs;
    for (char32_t code : setup.chars) {
        Glyph g;
        g.code = code;
        g.index = FT_Get_Char_Index(ft.face, code);
        // Index 0 is the font's missing-glyph box; stopping here keeps that box from being baked
        // in place of a character.
        if (g.index == 0) fail(setup.file, "has no glyph for U+{:04X}", static_cast<unsigned>(code));
        // Unhinted outlines keep the shapes and advances the designer drew; the outline hides
        // any softness at the edges.
        if (FT_Load_Glyph(ft.face, g.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            fail(setup.file, "cannot load the glyph for U+{:04X}", static_cast<unsigned>(code));
        // The linear advance is a 16.16 fixed-point number in pixels. Tracking is added before
        // rounding, so the two fractions are rounded once, together.
        const double advance = ft.face->glyph->linearHoriAdvance / 65536.0;
        g.xadvance = static_cast<int>(std::lround(advance + setup.tracking * setup.size));

        FT_Glyph fillGlyph = nullptr;
        FT_Get_Glyph(ft.face->glyph, &fillGlyph);
        // A space has an outline without points. It gets no picture, only its advance, and its
        // empty size is tested for when the descriptor is written.
        const bool blank = ft.face->glyph->outline.n_points == 0;
        if (!blank) {
            FT_Glyph border = nullptr;
            // Stroking replaces the glyph it is given, so it works on a copy; the plain face is
            // still needed for the fill.
            FT_Glyph_Copy(fillGlyph, &border);
            // The two flags ask for the outer border and for the source copy to be destroyed, so
            // `border` then holds just the grown shape.
            FT_Glyph_StrokeBorder(&border, ft.stroker, false, true);
            FT_Glyph dropGlyph = nullptr;
            FT_Glyph_Copy(border, &dropGlyph);
            // The drop copy is made from the stroked shape, so it is as wide as the outline. The
            // shift is negative because y points up in FreeType.
            FT_Outline_Translate(&reinterpret_cast<FT_OutlineGlyph>(dropGlyph)->outline, 0, -dropShift);

            const Coverage fill = rasterise(fillGlyph), outline = rasterise(border),
                           shadow = rasterise(dropGlyph);
            FT_Done_Glyph(border);
            FT_Done_Glyph(dropGlyph);

            // The picture must hold all three layers. With y upwards the top is a maximum and the
            // bottom a minimum: if the highest top is 32 and the lowest bottom -4, the picture has
            // 36 rows plus 2 of margin.
            const int left = std::min({fill.left, outline.left, shadow.left});
            const int top = std::max({fill.top, outline.top, shadow.top});
            const int right =
                std::max({fill.left + fill.width, outline.left + outline.width, shadow.left + shadow.width});
            const int bottom =
                std::min({fill.top - fill.height, outline.top - outline.height, shadow.top - shadow.height});
            g.image = Image(right - left + 2 * kGlyphMargin, top - bottom + 2 * kGlyphMargin);
            g.xoffset = left - kGlyphMargin;
            g.top = top + kGlyphMargin;
            const double inkR = channel(setup.ink, 16), inkG = channel(setup.ink, 8),
                         inkB = channel(setup.ink, 0);
            const double fillR = channel(setup.fill, 16), fillG = channel(setup.fill, 8),
                         fillB = channel(setup.fill, 0);
            for (int py = 0; py < g.image.height; ++py) {
                for (int px = 0; px < g.image.width; ++px) {
                    // Converts a picture pixel back to pen and baseline space, the one space that
                    // the three coverages share.
                    const int x = g.xoffset + px, y = g.top - py;
                    const double f = fill.at(x, y) / 255.0, o = outline.at(x, y) / 255.0,
                                 s = shadow.at(x, y) / 255.0;
                    // Outline and drop copy are one ink layer; the face lies over it.
                    const double ink = o + s * (1 - o);
                    // The face covers the ink by its own coverage. Where f is 0.5 and ink is 1,
                    // alpha is 1 and a white face over black ink gives 127.5, stored as 128.
                    const double alpha = f + ink * (1 - f);
                    std::uint8_t* out = g.image.at(px, py);
                    // Skips fully clear pixels, which would otherwise divide by zero just below.
                    if (alpha <= 0) continue;
                    // Dividing by alpha stores the plain colour, not one multiplied by alpha, so
                    // soft edges do not darken twice when drawn with ordinary blending.
                    const double r = (fillR * f + inkR * ink * (1 - f)) / alpha;
                    const double gr = (fillG * f + inkG * ink * (1 - f)) / alpha;
                    const double b = (fillB * f + inkB * ink * (1 - f)) / alpha;
                    out[0] = static_cast<std::uint8_t>(std::lround(std::clamp(r, 0.0, 255.0)));
                    out[1] = static_cast<std::uint8_t>(std::lround(std::clamp(gr, 0.0, 255.0)));
                    out[2] = static_cast<std::uint8_t>(std::lround(std::clamp(b, 0.0, 255.0)));
                    out[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
                }
            }
        }
        FT_Done_Glyph(fillGlyph);
        glyphs.push_back(std::move(g));
    }

    std::vector<PackRequest> requests;
    requests.reserve(glyphs.size());
    // Blank glyphs ask for a 0x0 place so that the places keep the same index as the glyphs. No
    // padding is added, since each picture already carries its margin.
    for (const Glyph& g : glyphs) requests.push_back({g.image.width, g.image.height});
    int pageWidth = setup.pageWidth, pageHeight = setup.pageHeight;
    std::vector<Rect> places;
    // A fixed page is used only if both sides are given; otherwise the packer chooses the size, up
    // to 2048.
    if (pageWidth > 0 && pageHeight > 0) {
        auto placed = packInto(requests, pageWidth, pageHeight);
        if (!placed)
            fail(setup.file, "the glyphs at {} px do not fit a {}x{} page", setup.size, pageWidth,
                 pageHeight);
        places = std::move(*placed);
    } else {
        auto packed = packTight(requests, 2048);
        if (!packed) fail(setup.file, "the glyphs at {} px do not fit a 2048x2048 page", setup.size);
        pageWidth = packed->width;
        pageHeight = packed->height;
        places = std::move(packed->places);
    }

    const FT_Size_Metrics& metrics = ft.face->size->metrics;
    // FreeType gives the font's line height in 64ths of a pixel, so it is divided before rounding.
    const int lineHeight =
        setup.lineHeight > 0 ? setup.lineHeight : static_cast<int>(std::lround(metrics.height / 64.0));
    // Capitals with their outline and drop copy sit centred in the line, so that a label centred
    // on a button looks centred.
    double capHeight = 0.7 * setup.size;
    // The measured capital height replaces the 0.7 estimate when the font's OS/2 table has one. It
    // is in font units and is scaled as kerning is.
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ft.face, FT_SFNT_OS2)); os2 && os2->sCapHeight > 0)
        capHeight = os2->sCapHeight * static_cast<double>(setup.size) / ft.face->units_per_EM;
    // With a line of 50, capitals of 30 and a drop of 2 the baseline is at 25 + 14 = 39. Capitals
    // then reach from 9 to 39 and the drop to 41, leaving 9 rows on each side. The outline adds
    // the same above and below, so it cancels out.
    const int base =
        static_cast<int>(std::lround(lineHeight / 2.0 + (capHeight - setup.drop * setup.size) / 2));

    BitmapFont font;
    font.page = Image(pageWidth, pageHeight);
    pugi::xml_document doc;
    auto root = doc.append_child("font");
    auto info = root.append_child("info");
    info.append_attribute("face") = setup.face.c_str();
    info.append_attribute("size") = setup.size;
    info.append_attribute("bold") = 0;
    info.append_attribute("italic") = 0;
    info.append_attribute("charset") = "";
    info.append_attribute("unicode") = 1;
    info.append_attribute("stretchH") = 100;
    info.append_attribute("smooth") = 1;
    info.append_attribute("aa") = 1;
    const int outlinePixels = static_cast<int>(std::lround(setup.stroke * setup.size / 2));
    info.append_attribute("padding") = "0,0,0,0";
    // Two neighbours each bring their own margin, so the clear gap between them is twice
    // kGlyphMargin.
    info.append_attribute("spacing") = fmt::format("{},{}", 2 * kGlyphMargin, 2 * kGlyphMargin).c_str();
    info.append_attribute("outline") = outlinePixels;
    auto common = root.append_child("common");
    common.append_attribute("lineHeight") = lineHeight;
    common.append_attribute("base") = base;
    common.append_attribute("scaleW") = pageWidth;
    common.append_attribute("scaleH") = pageHeight;
    common.append_attribute("pages") = 1;
    common.append_attribute("packed") = 0;
    auto page = root.append_child("pages").append_child("page");
    page.append_attribute("id") = 0;
    page.append_attribute("file") = setup.page.c_str();
    auto chars = root.append_child("chars");
    chars.append_attribute("count") = static_cast<unsigned>(glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        Rect at = places[i];
        // A blank glyph has nothing to draw, so its place and offsets are written as zeros and
        // only its advance counts.
        if (g.image.width == 0)
            at = {0, 0, 0, 0};
        else
            blit(font.page, g.image, at.x, at.y);
        auto c = chars.append_child("char");
        c.append_attribute("id") = static_cast<unsigned>(g.code);
        c.append_attribute("x") = at.x;
        c.append_attribute("y") = at.y;
        c.append_attribute("width") = g.image.width;
        c.append_attribute("height") = g.image.height;
        c.append_attribute("xoffset") = g.image.width == 0 ? 0 : g.xoffset;
        // Turns the height above the baseline into a distance down from the line's top: base 39
        // and top 33 give 6. The offset goes with the whole picture, clear margin included, just
        // as width and height do.
        c.append_attribute("yoffset") = g.image.width == 0 ? 0 : base - g.top;
        c.append_attribute("xadvance") = g.xadvance;
        c.append_attribute("page") = 0;
        // In the BMFont format 15 means that the glyph uses all four colour channels of the page.
        c.append_attribute("chnl") = 15;
    }
    // Kerning is worked out before the count is written, because pairs that round to 0 are not in
    // the map.
    const auto pairs = kerning(ft.face, glyphs, setup.size);
    auto kernings = root.append_child("kernings");
    kernings.append_attribute("count") = static_cast<unsigned>(pairs.size());
    for (const auto& [pair, amount] : pairs) {
        auto k = kernings.append_child("kerning");
        k.append_attribute("first") = static_cast<unsigned>(pair.first);
        k.append_attribute("second") = static_cast<unsigned>(pair.second);
        k.append_attribute("amount") = amount;
    }
    std::ostringstream xml;
    doc.save(xml, "  ", pugi::format_default, pugi::encoding_utf8);
    font.descriptor = std::move(xml).str();
    return font;
}

}  // namespace bake
