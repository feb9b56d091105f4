#include <gtest/gtest.h>

#include <algorithm>

#include "app/DisplayRoot.h"
#include "global/AppContext.h"
#include "platform/display/DisplayEngine.h"
#include "platform/host/Clock.h"
#include "support/Game.h"
#include "ui/screen/ScreenController.h"

TEST(Startup, TheDisplayRootIsOnTheStageAndRendering) {
    Game game;
    EXPECT_TRUE(game.find("DisplayRoot"));
    EXPECT_TRUE(game.app().rendering());
    const Bitmap shot = game.picture();
    EXPECT_EQ(shot.width, 1280);
    EXPECT_EQ(shot.height, 960);
}

// However quickly the first folders load, the loading picture stays a second from the start of
// loading; then it fades for half a second, and only then does the first screen show.
TEST(Startup, TheFirstScreenFollowsTheSplashsLeastTimeAndItsFade) {
    Game game;
    const DisplayRoot& root = game.app().root();
    const ScreenController& screens = *AppContext::singleton().scrCtrl;
    for (int i = 0; i < 600 && screens.activeScreenID().empty(); ++i) game.frames(1);
    const double shownAfter = Clock::nowMs() - root.startLoadingTime();

    ASSERT_GT(root.assetsReadyTime(), 0);
    const double loading = root.assetsReadyTime() - root.startLoadingTime();
    EXPECT_NEAR(shownAfter, std::max(1000.0, loading) + 500, 2 * Game::FRAME * 1000);
    EXPECT_EQ(screens.activeScreenID(), "mainmenuScreen");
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
