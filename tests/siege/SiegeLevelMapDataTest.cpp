// A stored level reaches the world and comes back through the level record: what the world
// exports after loading a record is that record again.

#include "SiegeTestSupport.h"
#include "siege/world/LevelMapData.h"

using namespace siegetest;

TEST(SiegeLevelMapData, ARecordLoadedIntoTheWorldExportsAsTheSameRecord) {
    MapData stored = LevelMapData::toMapData(tower(STONE));
    stored.name = "tower";
    const auto read = MapData::fromJSON(stored.toFileJson(), false);
    ASSERT_TRUE(read);
    Game g;
    g.load(LevelMapData::toLevelLists(*read));
    EXPECT_EQ(g.blocks(), 6);
    EXPECT_EQ(g.world().targetsCount, 1);
    const MapData back = LevelMapData::toMapData(g.world().levelToMapData());
    ASSERT_EQ(back.blocks.size(), read->blocks.size());
    ASSERT_EQ(back.targets.size(), 1u);
    for (std::size_t i = 0; i < back.blocks.size(); ++i) {
        EXPECT_EQ(back.blocks[i].mat, read->blocks[i].mat);
        EXPECT_EQ(back.blocks[i].mdl, read->blocks[i].mdl);
        EXPECT_NEAR(back.blocks[i].x, read->blocks[i].x, 1e-4);
        EXPECT_NEAR(back.blocks[i].y, read->blocks[i].y, 1e-4);
        EXPECT_NEAR(back.blocks[i].r, read->blocks[i].r, 1e-6);
    }
    EXPECT_EQ(back.objectsCount, 7u);
    EXPECT_EQ(back.targetsCount, 1u);
    // A world that was handed no level name exports the record's default one.
    EXPECT_EQ(back.name, "undefined");
}

TEST(SiegeLevelMapData, ABlockTheCatalogueLacksIsRefusedBeforeTheWorldSeesIt) {
    Errors errors;
    LevelLists bad = tower();
    (*bad.blocks)[0].mat = 2;
    EXPECT_FALSE(MapData::fromJSON(LevelMapData::toMapData(bad).toFileJson(), false));
    EXPECT_TRUE(errors.contains("unknown block material"));
}
