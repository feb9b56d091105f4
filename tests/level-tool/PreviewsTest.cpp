// The campaign's previews drawn from level files: only level files count, each becomes a JPEG of
// the level area at half scale on its own background, a broken file is named and skipped, and the
// contact sheet lays them out in numbered tiles.

#include "Previews.h"

#include <fstream>
#include <sstream>

#include "platform/host/TempDir.h"
#include "support/Gpu.h"

namespace fs = std::filesystem;

namespace {

// A straw post over one banana.
constexpr const char* LEVEL = R"({"blocks":[{"x":800,"y":36,"r":1.5707963267948966,"mat":11,"mdl":3}],)"
                              R"("targets":[{"x":800,"y":92,"r":0}]})";

std::optional<Bitmap> readPicture(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bitmap::decode({std::istreambuf_iterator<char>(in), {}});
}

class PreviewsTest : public GpuTest {};

}  // namespace

TEST(Previews, OnlyLevelFilesAreLevelsAndThePreviewFolderSortsAfterThem) {
    TempDir dir;
    const fs::path levels = dir.app() / "levels";
    for (const char* name : {"100", "previews jpg/001.jpg", "001", "010", "README", "002"})
        TempDir::write(levels / name, "{}");
    EXPECT_EQ(Previews::levelFiles(levels), (std::vector<std::string>{"001", "002", "010", "100"}));
    // As the map sorts its folder: a name beginning with a letter comes after every number.
    std::vector<std::string> all{"previews jpg", "100", "001"};
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all.back(), "previews jpg");
}

TEST_F(PreviewsTest, EachLevelIsDrawnOnItsOwnBackgroundAndABrokenOneIsNamed) {
    TempDir dir;
    const fs::path levels = dir.storage() / "single", out = levels / "previews jpg";
    // The same level as number 1 and as number 11, which stand on different backgrounds.
    TempDir::write(levels / "001", LEVEL);
    TempDir::write(levels / "011", LEVEL);
    TempDir::write(levels / "012", "{\"blocks\": ");
    std::ostringstream log;
    const Previews::Result r = Previews::render(levels, out, TARVOLIN_TEST_APP_DIR, log);
    EXPECT_EQ(r.written, 2);
    ASSERT_EQ(r.failures.size(), 1u);
    EXPECT_EQ(r.failures[0].rfind("012: ", 0), 0u) << r.failures[0];
    EXPECT_FALSE(fs::exists(out / "012.jpg"));

    const auto first = readPicture(out / "001.jpg"), eleventh = readPicture(out / "011.jpg");
    ASSERT_TRUE(first && eleventh);
    EXPECT_EQ(first->width, 350);
    EXPECT_EQ(first->height, 270);
    // The backdrop is drawn: neither flat nor the same for two backgrounds.
    EXPECT_NE(first->pixels, eleventh->pixels);
    const std::uint8_t* sky = first->at(175, 5);
    const std::uint8_t* ground = first->at(175, 265);
    EXPECT_NE(std::vector<std::uint8_t>(sky, sky + 3), std::vector<std::uint8_t>(ground, ground + 3));

    // Drawn again, a preview comes out the same, so a rerun changes nothing that did not change.
    const auto before = first->pixels;
    Previews::render(levels, out, TARVOLIN_TEST_APP_DIR, log);
    EXPECT_EQ(readPicture(out / "001.jpg")->pixels, before);
}

TEST(Previews, TheContactSheetHasANumberedTileForEveryPicture) {
    TempDir dir;
    const fs::path previews = dir.storage() / "previews";
    EXPECT_TRUE(Previews::contactSheet(previews).empty());
    Bitmap white(350, 270);
    std::fill(white.pixels.begin(), white.pixels.end(), 255);
    const auto jpeg = white.encodeJpeg(40);
    for (const char* name : {"001.jpg", "002.jpg", "003.jpg"})
        TempDir::write(previews / name, std::string(jpeg.begin(), jpeg.end()));
    TempDir::write(previews / "004.jpg", "not a picture");

    const Bitmap sheet = Previews::contactSheet(previews, 2);
    ASSERT_FALSE(sheet.empty());
    // Two columns of half-size tiles, two rows under their numbers.
    EXPECT_EQ(sheet.width, 12 * 2 + 175 * 2 + 8);
    EXPECT_GT(sheet.height, 2 * 135);
    const int firstTileTop = 12 + 23;
    EXPECT_GT(sheet.at(12 + 80, firstTileTop + 60)[0], 240) << "the picture, halved";
    const int secondRowTop = firstTileTop + 135 + 8 + 23;
    const std::uint8_t* broken = sheet.at(12 + 175 + 8 + 80, secondRowTop + 60);
    EXPECT_LT(broken[1], 100) << "a file that is no picture leaves its tile empty";
    EXPECT_GT(sheet.at(12 + 80, secondRowTop + 60)[0], 240);
}
