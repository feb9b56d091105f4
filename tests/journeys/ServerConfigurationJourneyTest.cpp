// A siege game on a configuration that the server sent: the world's numbers are the ones the game
// holds, also when the server's configuration leaves the item tables out.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "SiegeVisit.h"
#include "data/Conf.h"
#include "siege/SiegeContext.h"
#include "siege/slingshot/Slingshot.h"
#include "siege/slingshot/SlingshotStrings.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/blocks/Block.h"
#include "siege/world/projectiles/Projectile.h"
#include "support/Online.h"

using namespace SiegeVisit;

// Takes the shipped config.json, strips its item tables, changes the version and one factor, and
// has the test server hand the result to a game. The game then opens level 1 and fires one shot.
// Walking the world's objects compares the materials of blocks and shot with what Conf returns for
// the same IDs, so the retained tables and the server's factor are checked together.
TEST(ServerConfigurationJourney, AConfigurationWithoutItemsKeepsTheMaterialsOfBlocksAndShots) {
    OnlineWorld online;
    std::ifstream in(std::string(TARVOLIN_TEST_APP_DIR) + "/config.json");
    nlohmann::json config = nlohmann::json::parse(in);
    config.erase("items");
    // The pump below waits for this version, so nothing is read from Conf before the server's
    // configuration is in force.
    config["version"] = "8.1";
    config["global"]["SIEGE_PROJECTILE_DURABILITY"] = 0.5;
    online.server.withWorld([&](devserver::DevWorld& w) { w.setConfig(config); });

    Game game(online.options());
    ASSERT_TRUE(OnlineWorld::pump(game, [] { return Conf::ig().VERSION == "8.1"; }));
    const Conf& conf = Conf::ig();
    ASSERT_TRUE(conf.hasProjectileTable()) << "the tables of the shipped file stay";

    game.waitFor("play").wait(1).tap("play");
    game.waitFor("level1").wait(1.5).tap("level1");
    SiegeScr& siege = waitForGame(game);
    readTheLessons(game);
    // The band's own origin in stage coordinates is where the finger must land for the drag to
    // pull the slingshot.
    const Point band = siege.context()->slingshot()->strings->localToGlobal({0, 0});
    game.drag(band.x, band.y, band.x - 60, band.y - 10, 0.3).wait(0.3);

    int blocks = 0, shots = 0;
    for (const auto& object : siege.context()->world()->objects()) {
        if (const auto* block = dynamic_cast<const Block*>(object.get())) {
            SCOPED_TRACE(block->materialID);
            const ItemProps props = conf.getBlockMaterialProps(block->materialID);
            EXPECT_EQ(block->material.durability(), props.durability);
            EXPECT_EQ(block->material.density(), props.density);
            ++blocks;
        } else if (const auto* shot = dynamic_cast<const Projectile*>(object.get())) {
            const ItemProps props = conf.getProjectileProps(shot->typeID);
            // The factor scales durability alone: a table value of 10 would give a shot 5, while
            // density, like both block values, is compared unscaled.
            EXPECT_DOUBLE_EQ(shot->material.durability(), props.durability * 0.5);
            EXPECT_EQ(shot->material.density(), props.density);
            ++shots;
        }
    }
    // Without these counts the loop would also pass on a world where it compared nothing.
    EXPECT_GT(blocks, 0);
    EXPECT_EQ(shots, 1);
}
