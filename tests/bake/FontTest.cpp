/*
 * Bakes two fonts whose glyph pages are packed into a UI atlas, then checks the font descriptors
 * against the atlas's XML and its pixels. Both tests write the same drawing and manifests, bake
 * once and read the results back. A descriptor gives glyph positions within its page, and the
 * atlas XML says where that page lies, so a glyph's pixels are found by adding the region's origin
 * to the glyph's own x and y.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "BakeFixture.h"
#include "Image.h"

namespace {

const char* kFonts = R"({
  "folder": "assets/fonts",
  "fonts": [
    { "name": "theme", "face": "Theme", "file": "Dosis-ExtraBold.otf", "size": 42, "lineHeight": 48,
      "chars": ["20-7E", "A0-FF"], "exclude": "<>{}¼½¾«" },
    { "name": "big", "face": "Big", "file": "Dosis-ExtraBold.otf", "size": 110,
      "chars": ["20-21", "2D", "30-39"], "page": "big_0" }
  ]
})";

// fontPages lists fonts by their name in the other manifest, but the region in the atlas takes the
// page name: "big" arrives as "big_0", while "theme", which sets no page, keeps its own name.
const char* kAtlases = R"({
  "folder": "assets/ui",
  "atlases": [ { "name": "atlas_ui", "fontPages": ["theme", "big"],
                 "entries": [ { "name": "bar", "svg": "art/shapes.svg", "id": "bar", "size": [40, 20] } ] } ]
})";

// Filled by position from a descriptor's char element, so the order of the fields must match the
// initialiser in the test.
struct Char {
    int x, y, width, height, xoffset, yoffset, xadvance;
};

}  // namespace

TEST(Font, DescriptorsFitTheirPagesInsideTheAtlas) {
    BakeFixture f;
    f.write("art/shapes.svg", kShapesSvg);
    f.write("manifest/fonts.json", kFonts);
    f.write("manifest/ui.json", kAtlases);
    const auto report = f.bake();
    ASSERT_TRUE(report.ok()) << report.errors.front();

    pugi::xml_document atlasDoc;
    ASSERT_TRUE(atlasDoc.load_file((f.out / "assets/ui/atlas_ui.xml").c_str()));
    const bake::Image atlas = bake::readPng(f.out / "assets/ui/atlas_ui.png");

    struct Expect {
        const char* file;
        const char* face;
        const char* page;
        std::size_t glyphs;
    };
    std::set<std::string> faces;
    // The ranges are hexadecimal and include both ends: 20-7E holds 95 characters and A0-FF 96,
    // and each loses four to exclude, leaving 183. For big, 2 + 1 + 10 make 13.
    for (const Expect& e :
         {Expect{"theme.fnt", "Theme", "theme", 95 - 4 + 96 - 4}, Expect{"big.fnt", "Big", "big_0", 13}}) {
        SCOPED_TRACE(e.file);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((f.out / "assets/fonts" / e.file).c_str()));
        auto font = doc.child("font");
        EXPECT_STREQ(font.child("info").attribute("face").value(), e.face);
        faces.insert(font.child("info").attribute("face").value());
        auto common = font.child("common");
        EXPECT_EQ(common.attribute("pages").as_int(), 1);
        auto page = font.child("pages").child("page");
        EXPECT_EQ(page.attribute("id").as_int(), 0);
        ASSERT_STREQ(page.attribute("file").value(), e.page);

        // The page is an untrimmed atlas entry of the descriptor's size.
        auto region = atlasDoc.child("TextureAtlas").find_child_by_attribute("SubTexture", "name", e.page);
        ASSERT_TRUE(region);
        // Trimming would move the region's origin away from the page's corner and so shift every
        // glyph position taken from the descriptor.
        EXPECT_FALSE(region.attribute("frameX"));
        const int pageW = common.attribute("scaleW").as_int(), pageH = common.attribute("scaleH").as_int();
        EXPECT_EQ(region.attribute("width").as_int(), pageW);
        EXPECT_EQ(region.attribute("height").as_int(), pageH);
        const int ox = region.attribute("x").as_int(), oy = region.attribute("y").as_int();

        std::map<unsigned, Char> chars;
        for (auto c : font.child("chars").children("char")) {
            EXPECT_EQ(c.attribute("page").as_int(), 0);
            EXPECT_EQ(c.attribute("chnl").as_int(), 15);
            chars[c.attribute("id").as_uint()] = {
                c.attribute("x").as_int(),       c.attribute("y").as_int(),
                c.attribute("width").as_int(),   c.attribute("height").as_int(),
                c.attribute("xoffset").as_int(), c.attribute("yoffset").as_int(),
                c.attribute("xadvance").as_int()};
        }
        EXPECT_EQ(chars.size(), e.glyphs);
        for (const auto& [id, c] : chars) {
            EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.width <= pageW && c.y + c.height <= pageH) << id;
            EXPECT_GT(c.xadvance, 0) << id;
            if (c.width == 0) continue;
            // Each glyph keeps a clear border, so filtering never picks up a neighbour.
            for (int x = 0; x < c.width; ++x) {
                // These are the first and last rows of the glyph's own rectangle, so the clear
                // border is part of its width and height, not a gap left by the packing.
                EXPECT_EQ(atlas.alpha(ox + c.x + x, oy + c.y), 0) << id;
                EXPECT_EQ(atlas.alpha(ox + c.x + x, oy + c.y + c.height - 1), 0) << id;
            }
        }
        EXPECT_TRUE(chars.count('0') && chars.count('!') && chars.count(' '));
    }
    EXPECT_EQ(faces.size(), 2u);
}

TEST(Font, LettersStandOnOneBaselineWithTheirOutlineAndDropCopy) {
    BakeFixture f;
    f.write("art/shapes.svg", kShapesSvg);
    f.write("manifest/fonts.json", kFonts);
    f.write("manifest/ui.json", kAtlases);
    ASSERT_TRUE(f.bake().ok());
    pugi::xml_document doc, atlasDoc;
    ASSERT_TRUE(doc.load_file((f.out / "assets/fonts/theme.fnt").c_str()));
    ASSERT_TRUE(atlasDoc.load_file((f.out / "assets/ui/atlas_ui.xml").c_str()));
    const bake::Image atlas = bake::readPng(f.out / "assets/ui/atlas_ui.png");
    auto region = atlasDoc.child("TextureAtlas").find_child_by_attribute("SubTexture", "name", "theme");
    const int ox = region.attribute("x").as_int(), oy = region.attribute("y").as_int();
    auto font = doc.child("font");
    const int base = font.child("common").attribute("base").as_int();
    const int lineHeight = font.child("common").attribute("lineHeight").as_int();
    for (auto c : font.child("chars").children("char")) {
        const unsigned id = c.attribute("id").as_uint();
        // Ids are code points, so they compare directly with these literals. ¼ is BC, inside the
        // range A0-FF, and is missing only because exclude lists it.
        for (char32_t excluded : {U'<', U'>', U'{', U'}', U'¼', U'½', U'¾', U'«'}) EXPECT_NE(id, excluded);
    }

    // For flat-bottomed letters, the lowest white row lies on the baseline, the ink outline
    // continues below it, and the drop copy reaches further still.
    for (char letter : {'E', 'H', 'L', 'x', 'z', '1'}) {
        SCOPED_TRACE(letter);
        // to_string takes the char as an int, so 'E' becomes "69", the decimal form in which the
        // descriptor writes ids.
        auto c = font.child("chars").find_child_by_attribute("char", "id", std::to_string(letter).c_str());
        ASSERT_TRUE(c);
        const int x0 = ox + c.attribute("x").as_int(), y0 = oy + c.attribute("y").as_int();
        const int w = c.attribute("width").as_int(), h = c.attribute("height").as_int();
        // Rows are scanned downwards, so the last match is the lowest. The dark test takes in the
        // drop copy as well as the outline, which makes lowestInk the bottom of both together. If
        // neither colour is found both stay -1, and the difference of 0 fails below.
        int lowestWhite = -1, lowestInk = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint8_t* p = atlas.at(x0 + x, y0 + y);
                if (p[3] > 250 && p[0] > 250 && p[1] > 250 && p[2] > 250) lowestWhite = y;
                if (p[3] > 128 && p[0] < 0x50) lowestInk = y;
            }
        // yoffset runs from the top of the line to the glyph's rectangle, so the sum is a row
        // counted from the line's top. The last row above the baseline is base - 1.
        const int whiteLine = c.attribute("yoffset").as_int() + lowestWhite;
        EXPECT_NEAR(whiteLine, base - 1, 1);
        // 0.18 of the size 42 is 7.56 rows, so a distance of 6 to 9 whole rows passes.
        EXPECT_NEAR(lowestInk - lowestWhite, (0.1 + 0.08) * 42, 2);
        EXPECT_LT(c.attribute("yoffset").as_int(), lineHeight / 2);
    }
    // Tracking widens each advance beyond the outline font's own.
    auto H = font.child("chars").find_child_by_attribute("char", "id", "72");
    EXPECT_LE(H.attribute("xadvance").as_int(), 30);
}
