/*
 * Checks the rectangle packer alone, then the atlas builder on top of it. The atlas tests paint
 * images whose pixels tell where they came from, build a page, read its XML back and compare the
 * recorded rectangles with the page's actual pixels. They cover spacing, repeated borders,
 * trimming and the refusal of bad input.
 */
#include <gtest/gtest.h>

#include <random>

#include <pugixml.hpp>

#include "Atlas.h"
#include "Error.h"
#include "Packer.h"

using namespace bake;

namespace {

// Red carries the shade, green the column and blue the row, so a pixel found on the page can be
// traced to its entry and position. Columns and rows wrap above 255.
Image solid(int w, int h, std::uint8_t shade) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = image.at(x, y);
            p[0] = shade;
            p[1] = static_cast<std::uint8_t>(x);
            p[2] = static_cast<std::uint8_t>(y);
            p[3] = 255;
        }
    return image;
}

struct Sub {
    Rect rect;
    bool framed = false;
    int frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;
};

// Keyed by name, so a repeated name would overwrite its predecessor and show up as a wrong count.
std::map<std::string, Sub> parse(const std::string& xml, std::string* imagePath = nullptr) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    auto root = doc.child("TextureAtlas");
    if (imagePath) *imagePath = root.attribute("imagePath").value();
    std::map<std::string, Sub> subs;
    for (auto s : root.children("SubTexture")) {
        Sub sub;
        sub.rect = {s.attribute("x").as_int(), s.attribute("y").as_int(), s.attribute("width").as_int(),
                    s.attribute("height").as_int()};
        // Tests whether the attribute exists, not its value. Without it the frame numbers below
        // read as 0.
        sub.framed = s.attribute("frameX");
        sub.frameX = s.attribute("frameX").as_int();
        sub.frameY = s.attribute("frameY").as_int();
        sub.frameWidth = s.attribute("frameWidth").as_int();
        sub.frameHeight = s.attribute("frameHeight").as_int();
        subs[s.attribute("name").value()] = sub;
    }
    return subs;
}

}  // namespace

TEST(Packer, PlacesEveryRectangleInsideThePageWithoutOverlap) {
    // The fixed seed gives the same sequence of numbers on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(1, 120);
    std::vector<PackRequest> requests;
    for (int i = 0; i < 300; ++i) requests.push_back({side(random), side(random)});
    for (auto rule : {PackRule::bestShortSide, PackRule::bottomLeft}) {
        auto placed = rule == PackRule::bestShortSide ? pack(requests, 2048) : packTight(requests, 2048);
        // Stops the test here, since the loops below dereference the result.
        ASSERT_TRUE(placed);
        for (std::size_t i = 0; i < requests.size(); ++i) {
            const Rect& a = placed->places[i];
            // Width and height are compared separately, so a rectangle turned on its side would
            // fail unless it is square.
            EXPECT_EQ(a.w, requests[i].w);
            EXPECT_EQ(a.h, requests[i].h);
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= placed->width && a.y + a.h <= placed->height);
            for (std::size_t j = i + 1; j < requests.size(); ++j) {
                const Rect& b = placed->places[j];
                // Strict comparisons let rectangles share an edge: one at x 0 with width 10 and
                // another at x 10 do not overlap.
                EXPECT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h)
                    << i << " overlaps " << j;
            }
        }
    }
    // Too large for any page.
    EXPECT_FALSE(pack({{2049, 10}}, 2048));
    // Two squares of 1500 need 3000 in one direction, so a page of 2048 holds one at most and five
    // cannot fit.
    EXPECT_FALSE(pack(std::vector<PackRequest>(5, {1500, 1500}), 2048));
}

TEST(Atlas, KeepsTwoPixelsBetweenEntriesAndRepeatsTheirEdgesIntoThem) {
    std::vector<AtlasEntry> entries;
    // Widths run from 5 to 59 and heights from 4 to 48 on different cycles, giving a mix of
    // shapes. The name 1000 + i lets the checks recover the shade 100 + i.
    for (int i = 0; i < 40; ++i)
        entries.push_back({std::to_string(1000 + i), solid(5 + i % 7 * 9, 4 + i % 5 * 11, 100 + i), false});
    const AtlasPage page = buildAtlas("test", "test", entries);
    std::string imagePath;
    const auto subs = parse(page.xml, &imagePath);
    EXPECT_EQ(imagePath, "test.png");
    ASSERT_EQ(subs.size(), entries.size());
    // A power of two shares no bit with its predecessor: 256 & 255 is 0, while 384 & 383 is 256.
    EXPECT_EQ(page.image.width & (page.image.width - 1), 0) << "the page grows in powers of two";

    for (const auto& [name, sub] : subs) {
        const Rect& r = sub.rect;
        EXPECT_FALSE(sub.framed) << name;
        // The entry's own pixels, then its border repeated one pixel out on each side.
        const int shade = 100 + std::stoi(name) - 1000;
        EXPECT_EQ(page.image.at(r.x, r.y)[0], shade);
        // Green holds the source column, so the last pixel has to read width - 1; this catches a
        // shifted or cropped copy.
        EXPECT_EQ(page.image.at(r.x + r.w - 1, r.y + r.h - 1)[1], r.w - 1);
        // Asserted rather than expected, because the reads below go one pixel outside the entry
        // and have to stay on the page.
        ASSERT_TRUE(r.x >= 1 && r.y >= 1 && r.x + r.w < page.image.width && r.y + r.h < page.image.height);
        for (int y = r.y - 1; y <= r.y + r.h; ++y) {
            EXPECT_EQ(page.image.at(r.x - 1, y)[0], shade);
            EXPECT_EQ(page.image.at(r.x + r.w, y)[0], shade);
        }
        // The corners count too: the top left one repeats column 0, the bottom right one the last
        // column and row.
        EXPECT_EQ(page.image.at(r.x - 1, r.y)[1], 0);
        EXPECT_EQ(page.image.at(r.x + r.w, r.y + r.h)[1], r.w - 1);
        EXPECT_EQ(page.image.at(r.x + r.w, r.y + r.h)[2], r.h - 1);
        // A gap on one axis is enough. An entry at x 10 with width 5 lets its right neighbour
        // start at 17, leaving columns 15 and 16 for one border pixel of each.
        for (const auto& [otherName, other] : subs) {
            if (otherName == name) continue;
            const Rect& o = other.rect;
            const bool apart =
                o.x >= r.x + r.w + 2 || r.x >= o.x + o.w + 2 || o.y >= r.y + r.h + 2 || r.y >= o.y + o.h + 2;
            EXPECT_TRUE(apart) << name << " and " << otherName << " are closer than two pixels";
        }
    }
}

TEST(Atlas, TrimsClearMarginsAndRecordsTheFrame) {
    Image framed(50, 40);
    // Only columns 3 to 29 and rows 7 to 18 get any alpha, so the trimmed entry has to be 27 x 12.
    for (int y = 7; y < 19; ++y)
        for (int x = 3; x < 30; ++x) framed.at(x, y)[3] = 200;
    Image full = solid(8, 6, 9);
    std::vector<AtlasEntry> entries{{"framed", framed, true},
                                    {"kept", framed, false},
                                    {"full", full, true},
                                    {"clear", Image(12, 12), true}};
    const auto subs = parse(buildAtlas("trim", "trim", entries).xml);

    const Sub& f = subs.at("framed");
    EXPECT_EQ(f.rect.w, 27);
    EXPECT_EQ(f.rect.h, 12);
    EXPECT_TRUE(f.framed);
    // The frame offset is negative because it gives the original corner relative to the trimmed
    // one: 3 columns left and 7 rows up.
    EXPECT_EQ(f.frameX, -3);
    EXPECT_EQ(f.frameY, -7);
    EXPECT_EQ(f.frameWidth, 50);
    EXPECT_EQ(f.frameHeight, 40);

    EXPECT_FALSE(subs.at("kept").framed);
    EXPECT_EQ(subs.at("kept").rect.w, 50);
    EXPECT_FALSE(subs.at("full").framed) << "nothing to trim, so no frame";
    // A wholly clear image still keeps one pixel of width, and its frame remembers the original
    // 12.
    EXPECT_EQ(subs.at("clear").rect.w, 1);
    EXPECT_EQ(subs.at("clear").frameWidth, 12);
}

TEST(Atlas, RefusesDuplicateNamesAndOversizedSets) {
    EXPECT_THROW(buildAtlas("a", "a", {{"x", solid(4, 4, 1), true}, {"x", solid(4, 4, 2), true}}), BakeError);
    // Caught by hand instead of with EXPECT_THROW so that the message can be examined: it has to
    // contain the second argument, which tells the user which set is too large. FAIL covers the
    // case where nothing is thrown.
    try {
        buildAtlas("big", "assets/big", {{"huge", solid(2100, 10, 1), false}});
        FAIL();
    } catch (const BakeError& e) {
        EXPECT_NE(std::string(e.what()).find("assets/big"), std::string::npos) << e.what();
    }
}
