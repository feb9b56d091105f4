/*
 * Runs whole bakes over a small content folder and checks the files they make, what a repeated
 * bake leaves alone and how a bad source is reported. The fixture writes a drawing, a manifest and
 * two level files; the tests call bake() on them and read back the outputs or the report's counts,
 * labels and errors. The folders last for a whole test, so each bake sees what earlier ones left,
 * and the steps of the incremental test build on one another.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "BakeFixture.h"
#include "Files.h"
#include "Image.h"

namespace fs = std::filesystem;

namespace {

// Asks for four outputs: the atlas, counted once though it is an XML and a PNG file, the picture,
// and a copy of each of the two level files.
const char* kManifest = R"({
  "folder": "assets/things",
  "atlases": [ {
    "name": "atlas_things",
    "entries": [
      { "name": "bar", "svg": "art/shapes.svg", "id": "bar", "size": [80, 40] },
      { "name": "boxed/square", "svg": "art/shapes.svg", "id": "square", "box": "frame", "size": [30, 30] }
    ],
    "frames": [ { "prefix": "spark/", "svg": "art/shapes.svg", "id": "spark-{i}", "count": 3, "size": [30, 10] } ]
  } ],
  "pictures": [ { "name": "whole", "svg": "art/shapes.svg", "size": [100, 50] } ],
  "copies": [ { "from": "data/levels", "to": "levels" } ]
})";

// The nodes are handles into doc, so doc must outlive the map. Looking up a missing name with []
// gives an empty node whose attributes read as 0, hence the separate checks with count.
std::map<std::string, pugi::xml_node> subTextures(pugi::xml_document& doc, const fs::path& file) {
    EXPECT_TRUE(doc.load_file(file.c_str())) << file;
    std::map<std::string, pugi::xml_node> subs;
    for (auto s : doc.child("TextureAtlas").children("SubTexture")) subs[s.attribute("name").value()] = s;
    return subs;
}

// gtest makes a new object for each test, so each has its own scratch folder. In the tests bake()
// is the inherited member, while bake:: still finds the namespace, because lookup before :: passes
// over functions.
class Bake : public ::testing::Test, public BakeFixture {
protected:
    void SetUp() override {
        write("art/shapes.svg", kShapesSvg);
        write("manifest/things.json", kManifest);
        write("data/levels/001", "{\"blocks\":[]}");
        write("data/levels/002", "{\"blocks\":[1]}");
    }
};

}  // namespace

TEST_F(Bake, RendersElementsToTheirExactSizeAndNamesFramesFromTenThousand) {
    const auto report = bake();
    ASSERT_TRUE(report.ok()) << report.errors.front();
    pugi::xml_document doc;
    auto subs = subTextures(doc, out / "assets/things/atlas_things.xml");
    for (const char* name : {"bar", "boxed/square", "spark/10000", "spark/10001", "spark/10002"})
        EXPECT_TRUE(subs.count(name)) << name;
    EXPECT_EQ(subs.size(), 5u);

    const bake::Image page = bake::readPng(out / "assets/things/atlas_things.png");
    // The bar's paint fills its picture edge to edge, so nothing is trimmed.
    auto bar = subs["bar"];
    EXPECT_EQ(bar.attribute("width").as_int(), 80);
    EXPECT_FALSE(bar.attribute("frameX"));
    const std::uint8_t* corner = page.at(bar.attribute("x").as_int(), bar.attribute("y").as_int());
    EXPECT_EQ(corner[0], 255);
    EXPECT_EQ(corner[3], 255);
    // The square is framed by the unpainted rectangle round it, so its clear margins are trimmed.
    auto square = subs["boxed/square"];
    // The frame starts at x 100 and the square at 110, drawn at scale 1: the 10 clear pixels cut
    // on the left become frameX -10, while frameWidth keeps the full 30.
    EXPECT_EQ(square.attribute("width").as_int(), 10);
    EXPECT_EQ(square.attribute("frameX").as_int(), -10);
    EXPECT_EQ(square.attribute("frameY").as_int(), -10);
    EXPECT_EQ(square.attribute("frameWidth").as_int(), 30);
    // Frames share the box of all of them, so the spark moves across one canvas.
    for (int i = 0; i < 3; ++i) {
        auto spark = subs["spark/1000" + std::to_string(i)];
        // Together the squares span x 10 to 40, a box 30 wide at scale 1. Spark 2 starts at 30, 20
        // pixels into it, hence frameX -20.
        EXPECT_EQ(spark.attribute("frameWidth").as_int(), 30);
        EXPECT_EQ(spark.attribute("width").as_int(), 10);
        EXPECT_EQ(spark.attribute("frameX").as_int(), -10 * i);
    }

    const bake::Image whole = bake::readPng(out / "assets/things/whole.png");
    EXPECT_EQ(whole.width, 100);
    EXPECT_EQ(whole.height, 50);
    EXPECT_EQ(whole.at(10, 8)[0], 255) << "the bar, at half the document's scale";
    EXPECT_EQ(bake::readFile(out / "assets/things/levels/002"), "{\"blocks\":[1]}");
}

TEST_F(Bake, RemakesOnlyWhatChangedAndRemovesOnlyWhatItMade) {
    ASSERT_TRUE(bake().ok());
    write("../app/assets/things/mine.txt", "not the bake's");

    auto again = bake();
    EXPECT_EQ(again.baked, 0);
    EXPECT_EQ(again.upToDate, 4);

    // The new text is as long as the old, so comparing sizes alone would miss the change.
    write("data/levels/002", "{\"blocks\":[2]}");
    again = bake();
    EXPECT_EQ(again.bakedLabels, std::vector<std::string>{"assets/things/levels/002"});

    // Same bytes, new time: nothing to do.
    write("data/levels/001", "{\"blocks\":[]}");
    EXPECT_EQ(bake().baked, 0);

    // The drawing feeds the atlas and the picture.
    write("art/shapes.svg", std::string(kShapesSvg) + "\n");
    // The added newline draws nothing, yet both are remade: a source counts as changed by its
    // bytes, not by the picture it gives.
    EXPECT_EQ(bake().bakedLabels,
              (std::vector<std::string>{"assets/things/atlas_things", "assets/things/whole.png"}));

    fs::remove(out / "assets/things/atlas_things.xml");
    EXPECT_EQ(bake().bakedLabels, std::vector<std::string>{"assets/things/atlas_things"});

    // An output no manifest asks for any more goes; a file the bake never made stays.
    fs::remove(content / "data/levels/001");
    again = bake();
    EXPECT_EQ(again.removed, 1);
    EXPECT_FALSE(fs::exists(out / "assets/things/levels/001"));
    EXPECT_TRUE(fs::exists(out / "assets/things/mine.txt"));
    EXPECT_EQ(bake(true).baked, 3);
}

TEST_F(Bake, ReportsABadSourceInOneLineNamingTheFile) {
    struct Case {
        const char* file;
        const char* text;
        const char* named;     // the file the message must name
        const char* expected;  // and what it must say
    };
    // The file named need not be the one at fault in the case's text: an unknown id stands in the
    // manifest but is reported against the drawing that lacks it. Manifest positions count from 0,
    // recipe layers and lines from 1.
    const Case cases[] = {
        {"art/shapes.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect", "art/shapes.svg",
         "cannot parse SVG"},
        {"manifest/things.json",
         R"({"atlases": [{"name": "a", "entries": [{"name": "x", "svg": "art/shapes.svg",
            "id": "nowhere", "size": [4, 4]}]}]})",
         "art/shapes.svg", "no element with id 'nowhere'"},
        {"manifest/things.json", R"({"pictures": [{"name": "x", "svg": "art/shapes.svg"}]})",
         "manifest/things.json", "pictures[0]: missing \"size\""},
        {"manifest/things.json", R"({"pictures": [{"name": "x", "svg": "art/gone.svg", "size": [4, 4]}]})",
         "manifest/things.json", "no such file"},
        {"manifest/things.json", "{ not json", "manifest/things.json", "not valid JSON"},
        {"manifest/things.json", R"({"atlases": [{"name": "a",
            "entries": [{"name": "spark/extra", "svg": "art/shapes.svg", "id": "bar", "size": [4, 4]}],
            "frames": [{"prefix": "spark/", "svg": "art/shapes.svg", "id": "spark-{i}", "count": 2, "size": [4, 4]}]}]})",
         "manifest/things.json",
         "atlases[0]: 'spark/extra' begins with 'spark/', the prefix of an animation"},
        {"sounds/bad.sound", "layer synth 0.1 sine 440\nlayer nosuchsoxeffect 3\n", "sounds/bad.sound",
         "layer 2: sox failed"},
        {"sounds/bad.sound", "lyer synth 0.1 sine 440\n", "sounds/bad.sound",
         "line 1: unknown keyword 'lyer'"},
    };
    for (const Case& c : cases) {
        // Puts back the drawing and manifest that the case before may have overwritten, so faults
        // do not pile up.
        SetUp();
        write("manifest/sound.json",
              R"({"folder": "s", "sounds": [{"name": "bad", "recipe": "sounds/bad.sound"}]})");
        // This working recipe must be written before the case's own text, which may replace it.
        write("sounds/bad.sound", "layer synth 0.05 sine 440\n");
        write(c.file, c.text);
        const auto report = bake();
        // One error even for the broken drawing, which feeds both the atlas and the picture.
        // ASSERT stops here because front() needs an error to read.
        ASSERT_EQ(report.errors.size(), 1u) << c.expected;
        const std::string& error = report.errors.front();
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_NE(error.find((content / c.named).string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}
