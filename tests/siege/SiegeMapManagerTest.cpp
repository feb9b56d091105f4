// The level manager of a world: it lists the campaign folder in name order on a later frame, makes
// a missing storage folder, drops a listing once it is disposed, and builds a record in the world.

#include "siege/world/SiegeMapManager.h"

#include "platform/host/TempDir.h"
#include "siege/SiegeTestSupport.h"

namespace {

using namespace siegetest;

TEST(SiegeMapManager, TheCampaignFolderIsListedLaterInNameOrder) {
    TempDir dir;
    for (const char* name : {"100", "previews jpg/001.jpg", "001", "010", "002"})
        TempDir::write(dir.app() / "data/maps/single" / name, "{}");

    SiegeMapManager lister;
    std::vector<std::string> names;
    bool arrived = false;
    lister.retrieveSingleMapsList([&](const std::vector<std::string>& n) {
        names = n;
        arrived = true;
    });
    EXPECT_FALSE(arrived) << "the listing comes on a later frame";
    Files::update();
    ASSERT_TRUE(arrived);
    EXPECT_EQ(names, (std::vector<std::string>{"001", "002", "010", "100", "previews jpg"}));

    // A storage folder that is not there yet is made, and lists empty.
    bool madeEmpty = false;
    lister.retrieveMaps([&](const std::vector<std::string>& n) { madeEmpty = n.empty(); }, "rebuilds/", true);
    Files::update();
    EXPECT_TRUE(madeEmpty);
    EXPECT_TRUE(std::filesystem::is_directory(dir.storage() / "rebuilds"));

    // A listing asked for before the manager went is never handed out.
    bool late = false;
    lister.retrieveSingleMapsList([&](const std::vector<std::string>&) { late = true; });
    lister.dispose();
    Files::update();
    EXPECT_FALSE(late);
}

TEST(SiegeMapManager, ARecordIsBuiltInTheWorldAndRebuiltOnRestart) {
    HeadlessSiegeContext game(shippedSettings());
    MapData level;
    level.blocks = {{744, 36, M_PI / 2, WOOD, RECT_SHORT}, {856, 36, M_PI / 2, WOOD, RECT_SHORT}};
    level.targets = {{800, 20, 0, std::nullopt, std::nullopt}};
    level.updateStats();

    SiegeWorld& world = game.theWorld();
    world.mapManager().loadLevelFromMapData(level);
    EXPECT_EQ(world.objects().size(), 3u);
    EXPECT_EQ(world.targetsCount, 1);
    EXPECT_EQ(game.scoreMax, 1);

    level.targets.clear();
    level.updateStats();
    world.mapManager().loadLevelFromMapData(level, false);
    EXPECT_EQ(world.objects().size(), 2u);
    EXPECT_EQ(game.scoreMax, 0);
}

}  // namespace
