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
