/*
 * Reads levels from files, JSON text and the server form, converts them back, and saves them,
 * checking numbers, counts, paths and refusals on the way. A level is read whole or not at all:
 * one bad entry gives no map, and the reason comes back through a MapDataRefusal. Reads and writes
 * go to the test's storage directory, which DataTest provides, and most tests start from one
 * fixture level.
 */
#include "data/model/MapData.h"

#include <cmath>
#include <numbers>

#include "data/DataTest.h"
#include "data/model/ErrorTexts.h"
#include "data/model/LevelFiles.h"
#include "platform/host/Files.h"

namespace {

using nlohmann::json;

class MapDataTest : public DataTest {
protected:
    std::string fixture() const {
        return TempDir::read(std::string(TARVOLIN_TEST_DATA_DIR) + "/fixtures/level-042");
    }
};

TEST_F(MapDataTest, TheFileFormReadsWithItsNumberFromTheFileName) {
    writeStorage("rebuilds/042", fixture());
    const auto map = MapData::fromFile(true, "rebuilds/042");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->levelNum, 42);
    EXPECT_EQ(map->name, "042");
    // A plain read attaches no campaign data; fromFileCampaign does, for the level number it is
    // given.
    EXPECT_FALSE(map->campaignMeta);
    ASSERT_EQ(map->blocks.size(), 2u);
    EXPECT_EQ(map->blocks[0], (SiegeObjectEntry{61.5, 24, std::numbers::pi / 4, 10, 3}));
    EXPECT_EQ(map->objectsCount, 3u);
    EXPECT_EQ(map->targetsCount, 1u);

    const auto campaign = MapData::fromFileCampaign(true, "rebuilds/042", 42, false);
    ASSERT_TRUE(campaign && campaign->campaignMeta);
    EXPECT_EQ(campaign->campaignMeta->perfectShots, 2u);  // from the campaign table, not the file
}

TEST_F(MapDataTest, TheServerFormCarriesWholeNumbersAndMinutesOfArc) {
    const auto map = MapData::fromJSON(fixture(), false);
    ASSERT_TRUE(map);
    const json vo = map->toVO();
    // The server form drops the fraction, 61.5 to 61, and counts angles in minutes of arc: pi/4 is
    // 45 degrees, 45 * 60 = 2700.
    EXPECT_EQ(vo["blocks"][0], json::parse(R"({"x": 61, "y": 24, "r": 2700, "mat": 10, "mdl": 3})"));
    EXPECT_EQ(vo["blocks"][1]["x"], -3);
    EXPECT_EQ(vo["blocks"][1]["r"], static_cast<int>(6.0 * MapData::MINUTES_PER_RADIAN));
    // A full turn stays 21600 and isn't folded to 0.
    EXPECT_EQ(vo["targets"][0]["r"], 360 * 60);
    EXPECT_EQ(vo["targetCount"], 1);
    EXPECT_FALSE(vo.contains("name"));

    const auto back = MapData::fromVO(vo);
    ASSERT_TRUE(back);
    // 45 degrees is a whole number of minutes, so it survives the trip. 6.0 radians is about
    // 20626.48 minutes and is cut to 20626, so it comes back slightly smaller, by less than one
    // minute.
    EXPECT_NEAR(back->blocks[0].r, std::numbers::pi / 4, 1e-12);
    EXPECT_LT(back->blocks[1].r, 6.0);
    EXPECT_GT(back->blocks[1].r, 6.0 - 1 / MapData::MINUTES_PER_RADIAN);
}

TEST_F(MapDataTest, CountsFollowTheLists) {
    struct Case {
        const char* text;
        std::uint32_t targets, objects;
    } cases[] = {
        {R"({"targetCount": 4, "targetsCount": 2, "targets": []})", 4, 0},
        {R"({"targetCount": 4, "targets": [{"x":1,"y":1,"r":0},{"x":2,"y":1,"r":0},{"x":3,"y":1,"r":0}]})", 3,
         3},
        {R"({"objectsCount": 99})", 0, 0},
        {R"({"targetsCount": -5})", 0, 0},
        {R"({"targetsCount": 1e30})", UINT32_MAX, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto map = MapData::fromJSON(c.text);
        ASSERT_TRUE(map);
        EXPECT_EQ(map->targetsCount, c.targets);
        EXPECT_EQ(map->objectsCount, c.objects);
    }
    EXPECT_FALSE(MapData::fromVO(json()));
    EXPECT_FALSE(MapData::fromVO(json("")));
}

TEST_F(MapDataTest, ALevelTheWorldCouldNotBuildIsRefusedWhole) {
    // The rows fail in turn on a missing angle, a string or null coordinate, an unknown material
    // or model, a fractional material, a missing model, an entry or a root that is no object, text
    // cut short, and a byte pair that isn't valid UTF-8.
    const char* broken[] = {
        R"({"blocks": [{"x": 1, "y": 2, "mat": 10, "mdl": 1}]})",
        R"({"blocks": [{"x": "1", "y": 2, "r": 0, "mat": 10, "mdl": 1}]})",
        R"({"targets": [{"x": 1, "y": null, "r": 0}]})",
        R"({"blocks": [{"x": 1, "y": 2, "r": 0, "mat": 2, "mdl": 1}]})",
        R"({"blocks": [{"x": 1, "y": 2, "r": 0, "mat": 10, "mdl": 11}]})",
        R"({"blocks": [{"x": 1, "y": 2, "r": 0, "mat": 10.5, "mdl": 1}]})",
        R"({"blocks": [{"x": 1, "y": 2, "r": 0, "mat": 10}]})",
        R"({"blocks": [7]})",
        R"([1, 2])",
        "{\"blocks\": [{\"x\": 1",
        "{\"name\": \"\xc3\x28\"}",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        MapDataRefusal refusal;
        EXPECT_FALSE(MapData::fromJSON(text, false, &refusal));
        EXPECT_EQ(refusal.message, ErrorTexts::message(0));
        // The literal pins the wording itself, which the lookup above would not notice changing.
        EXPECT_EQ(refusal.message, "An error has occured. Please try again later");
    }
    for (const std::string& bytes : nastyBytes()) {
        writeStorage("rebuilds/001", bytes);
        MapDataRefusal refusal;
        const auto map = MapData::fromFile(true, "rebuilds/001", &refusal);
        EXPECT_FALSE(map) << bytes.substr(0, 20);
        EXPECT_EQ(refusal.message, ErrorTexts::message(0));
    }
}

TEST_F(MapDataTest, HugeCoordinatesConvertWithoutOverflow) {
    const auto map = MapData::fromJSON(R"({"targets": [{"x": 1e308, "y": -1e308, "r": 1e308}]})", false);
    ASSERT_TRUE(map);
    const json vo = map->toVO();
    // Clamped to 2^53, up to which a double holds every whole number. Converting 1e308 to an
    // integer directly would be undefined behaviour.
    EXPECT_EQ(vo["targets"][0]["x"], 9007199254740992LL);
    EXPECT_EQ(vo["targets"][0]["y"], -9007199254740992LL);
}

TEST_F(MapDataTest, PathsAndBackgrounds) {
    EXPECT_EQ(LevelFiles::getCampaignLevelFile(7), "data/maps/single/007");
    EXPECT_EQ(LevelFiles::getRebuildLevelFile(100), "rebuilds/100");
    // Padding to three digits is a minimum: a fourth digit isn't cut off. Challenge previews
    // aren't padded at all.
    EXPECT_EQ(LevelFiles::getRebuildLevelFile(1000), "rebuilds/1000");
    EXPECT_EQ(LevelFiles::getMyRebuildPreviewFile(7), "rebuilds/previews jpg/007.jpg");
    EXPECT_EQ(LevelFiles::getSingleplayerPreviewFile(7), "data/maps/single/previews jpg/007.jpg");
    EXPECT_EQ(LevelFiles::getChallengePreviewFile(47), "challenge previews/47.jpg");
    // Both ends of each band are listed: 1-10, 11-30, 31-50, 51-80 and 81-100. Levels outside
    // 1-100 get the last background.
    const std::pair<int, int> backgrounds[] = {{1, 1},  {10, 1},  {11, 2}, {30, 2}, {31, 3},
                                               {50, 3}, {51, 4},  {80, 4}, {81, 5}, {100, 5},
                                               {0, 5},  {101, 5}, {-4, 5}};
    for (const auto& [level, background] : backgrounds)
        EXPECT_EQ(LevelFiles::getCampaignBackground(level), background) << level;
}

TEST_F(MapDataTest, SavingWritesSafelyAndTellsOfAFailure) {
    auto map = *MapData::fromJSON(fixture(), false);
    writeStorage("my levels/1", "x");
    writeStorage("my levels/2", "x");
    // With no name given, the save takes the next free number, 3 after 1 and 2, and writes it into
    // the map passed in.
    const LevelFileWrite fresh = LevelFiles::saveMapDataToFile(map, "my levels/");
    EXPECT_TRUE(fresh.ok());
    EXPECT_EQ(fresh.name, "3");
    EXPECT_EQ(map.name, "3");

    const LevelFileWrite rebuilt = LevelFiles::saveMapDataToFile(map, "rebuilds/", "042");
    EXPECT_TRUE(rebuilt.ok());
    // Reading takes the level number from the file name, so it is set in the copy before
    // comparing. The name needs no such step, as the save has already put "042" in the map.
    EXPECT_EQ(MapData::fromFile(true, "rebuilds/042"), [&] {
        auto expected = map;
        expected.levelNum = 42;
        return std::optional(expected);
    }());
    // The rebuild saved above is what makes this true; with false as first argument the answer is
    // no although the file is there.
    EXPECT_TRUE(UserCampaignMapData(true, 42).rebuilt());
    EXPECT_FALSE(UserCampaignMapData(false, 42).rebuilt());

    // A directory where the file should be: the write fails, the caller hears of it with the path.
    std::filesystem::create_directories(dir.storage() / "rebuilds/043.tmp/x");
    // The entry x keeps 043.tmp from being an empty directory, so it can't simply be removed or
    // replaced by a file.
    const LevelFileWrite failed = LevelFiles::saveMapDataToFile(map, "rebuilds/", "043");
    EXPECT_FALSE(failed.ok());
    EXPECT_NE(failed.error.find((dir.storage() / "rebuilds/043").string()), std::string::npos)
        << failed.error;
    EXPECT_FALSE(errors.empty());
}

}  // namespace
