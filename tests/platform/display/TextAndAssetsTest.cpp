#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/FrameTasks.h"
#include "platform/display/AssetManager.h"
#include "platform/display/TextField.h"
#include "support/Gpu.h"
#include "support/TestFont.h"

namespace fs = std::filesystem;

namespace {

Bitmap white(int w, int h) {
    Bitmap b(w, h);
    std::fill(b.pixels.begin(), b.pixels.end(), 255);
    return b;
}

void write(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void write(const fs::path& p, const std::string& text) {
    write(p, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace

class TextAndAssets : public GpuTest {};

TEST_F(TextAndAssets, WrapsWordsAndAlignsLines) {
    auto font = makeTestFont(Texture::fromBitmap(white(16, 16)));
    ASSERT_TRUE(font);
    TextFormat f{font, 20, 0xFFFFFF, HAlign::left, VAlign::top};
    TextField field(100, 200, "aaaa bbbb cccc", f);
    EXPECT_EQ(field.numLines(), 3);  // two words and a space advance 108, more than the 100 of the box
    TextField wide(200, 200, "aaaa bbbb\ncc", f);
    EXPECT_EQ(wide.numLines(), 2);
    f.hAlign = HAlign::right;
    TextField right(200, 50, "ab", f);
    // Two glyphs: the second ends at 12 + 1 + 10 = 23, so the line is pushed to end at 200.
    EXPECT_FLOAT_EQ(right.textBounds().right(), 200);
}

// Blanks are drawn where the text has them: at the start of the text and after a line break, as an
// indent. Only the blanks at which wrapping breaks a line are dropped.
TEST_F(TextAndAssets, BlanksThatBeginALineAreDrawnAndOnlyAWrapDropsTheBlanksItBrokeAt) {
    auto font = makeTestFont(Texture::fromBitmap(white(16, 16)));
    ASSERT_TRUE(font);
    struct Case {
        const char* text;
        float width;
        HAlign align;
        int line;
        float firstX;  // where the line's first glyph is drawn
    };
    // A glyph is drawn 1 right of its place; every character advances 12.
    const Case cases[] = {
        {"  ab", 400, HAlign::left, 0, 2 * 12 + 1},
        {"ab\n   cd", 400, HAlign::left, 1, 3 * 12 + 1},
        {"ab\n\n cd", 400, HAlign::left, 2, 12 + 1},
        {"aaaa bbbb", 100, HAlign::left, 1, 1},
        {"aaaa   bbbb", 100, HAlign::left, 1, 1},
        {"aaaa\n  bbbb cccc", 100, HAlign::left, 1, 2 * 12 + 1},
        {"aaaa\n  bbbb cccc", 100, HAlign::left, 2, 1},
        // The indent is part of the line that is centred: 47 wide in a box of 200.
        {"  ab", 200, HAlign::center, 0, (200 - 47) / 2.0f + 2 * 12 + 1},
    };
    for (const Case& c : cases) {
        TextFormat f{font, 20, 0xFFFFFF, c.align, VAlign::top};
        TextField field(c.width, 400, c.text, f);
        const PlacedGlyph* first = nullptr;
        for (const PlacedGlyph& g : field.glyphs()) {
            if (g.line == c.line) {
                first = &g;
                break;
            }
        }
        ASSERT_NE(first, nullptr) << c.text;
        EXPECT_FLOAT_EQ(first->x, c.firstX) << c.text << ", line " << c.line;
    }
}

TEST_F(TextAndAssets, AutoScaleShrinksUntilItFitsAndAutoSizeMeasures) {
    auto font = makeTestFont(Texture::fromBitmap(white(16, 16)));
    TextFormat f{font, 20, 0xFFFFFF, HAlign::left, VAlign::top};
    TextField fit(60, 24, "abcdefghij", f);
    fit.setWordWrap(false);
    fit.setAutoScale(true);
    EXPECT_LT(fit.renderedSize(), 20);
    EXPECT_LE(fit.textBounds().right(), 60.5f);
    TextField sized(0, 0, "abc", f);
    sized.setAutoSize(AutoSize::both);
    EXPECT_FLOAT_EQ(sized.width(), 12 * 2 + 1 + 10);
    EXPECT_FLOAT_EQ(sized.height(), 24);
}

TEST_F(TextAndAssets, LoadsAFolderOfPicturesAndAtlasesAtItsScale) {
    const fs::path dir = fs::temp_directory_path() / ("assets-" + std::to_string(::getpid()));
    write(dir / "pack" / "plain.png", white(100, 40).encodePng());
    write(dir / "pack" / "sheet.png", white(64, 64).encodePng());
    write(dir / "pack" / "sheet.xml",
          std::string(
              R"(<TextureAtlas imagePath="sheet.png"><SubTexture name="a/one" x="0" y="0" width="32" )"
              R"(height="32"/><SubTexture name="a/two" x="32" y="0" width="32" height="32" frameX="-2" )"
              R"(frameY="-3" frameWidth="40" frameHeight="40"/></TextureAtlas>)"));
    write(dir / "pack" / "broken.png", std::string("not a picture"));
    AssetManager::setRoot(dir.string());
    AssetManager assets(0.5f);
    std::vector<std::string> reports;
    assets.setReporter([&](const std::string& m) { reports.push_back(m); });
    assets.enqueue("pack/");
    std::vector<float> progress;
    assets.loadQueue([&](float r) { progress.push_back(r); });
    for (int i = 0; i < 500 && (progress.empty() || progress.back() < 1); ++i) {
        FrameTasks::run();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);
    ASSERT_TRUE(assets.getTexture("plain"));
    EXPECT_FLOAT_EQ(assets.getTexture("plain")->width(), 200);  // 100 pixels at scale 0.5
    auto atlas = assets.getTextureAtlas("sheet");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->getNames("a/"), (std::vector<std::string>{"a/one", "a/two"}));
    EXPECT_FLOAT_EQ(atlas->getTexture("a/two")->width(), 80);
    EXPECT_FALSE(assets.getTexture("sheet"));  // reached through its atlas
    EXPECT_EQ(reports.size(), 1u);             // the broken picture
    fs::remove_all(dir);
}
