#include <gtest/gtest.h>

#include "app/DisplayRoot.h"
#include "platform/display/DisplayEngine.h"
#include "support/Game.h"

TEST(Startup, TheDisplayRootIsOnTheStageAndRendering) {
    Game game;
    EXPECT_TRUE(game.find("DisplayRoot"));
    EXPECT_TRUE(game.app().rendering());
    const Bitmap shot = game.picture();
    EXPECT_EQ(shot.width, 1280);
    EXPECT_EQ(shot.height, 960);
}

TEST(Startup, DeactivateStopsAndActivateResumesRendering) {
    Game game;
    game.app().onDeactivated();
    EXPECT_FALSE(game.app().rendering());
    game.app().onActivated();
    EXPECT_TRUE(game.app().rendering());
}

#include "engine/assets/AdvancedAssetsManager.h"

TEST(Startup, ALostGpuContextStopsRenderingUntilEveryManagerHasItsTexturesBack) {
    Game game;
    AdvancedAssetsManager assets;
    assets.init(1, nullptr, {"assets/main/"});
    game.wait(1);
    ASSERT_TRUE(assets.assetsReady());
    game.app().onContextCreated();
    EXPECT_FALSE(game.app().rendering());
    game.frames(2);
    EXPECT_TRUE(game.app().rendering());
}

TEST(Startup, ALostContextWithNoManagersResumesAtOnce) {
    Game game;
    game.app().onContextCreated();
    game.frames(2);
    EXPECT_TRUE(game.app().rendering());
}

#include <fstream>

#include <nlohmann/json.hpp>

#include "data/Conf.h"
#include "support/Online.h"

// Every other game against the stand-in server starts with a reply that holds no configuration,
// and any error report fails those tests, so here only the reply that holds one.
TEST(Startup, TheConfigurationOfTheServersReplyReplacesTheShippedOne) {
    OnlineWorld online;
    std::ifstream in(std::string(TARVOLIN_TEST_APP_DIR) + "/config.json");
    nlohmann::json config = nlohmann::json::parse(in);
    const int shippedBetMin = config["global"]["BET_MIN"].get<int>();
    config["version"] = "7.5";
    config["global"]["BET_MIN"] = shippedBetMin + 100;
    online.server.withWorld([&](devserver::DevWorld& w) { w.setConfig(config); });

    Game game(online.options());
    ASSERT_TRUE(OnlineWorld::pump(game, [] { return Conf::ig().VERSION == "7.5"; }));
    EXPECT_EQ(Conf::ig().BET_MIN, shippedBetMin + 100);
    // The server's copy is kept for the next start, before any reply.
    online.server.withWorld([](devserver::DevWorld& w) { w.setConfig(nullptr); });
    game.restart();
    EXPECT_EQ(Conf::ig().VERSION, "7.5");
    EXPECT_EQ(Conf::ig().BET_MIN, shippedBetMin + 100);
}
