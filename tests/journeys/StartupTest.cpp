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
