// Restarting a campaign level by the HUD's restart button after a shot, and replaying it from the
// end screen: each time the same level comes back whole and the game counts from nothing again.

#include <gtest/gtest.h>

#include "SiegeVisit.h"
#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"
#include "siege/game/ShootingContext.h"
#include "siege/slingshot/Slingshot.h"
#include "siege/slingshot/SlingshotStrings.h"
#include "siege/world/SiegeWorld.h"
#include "support/Game.h"

namespace {

using namespace SiegeVisit;

void softShot(Game& game, SiegeScr& siege) {
    const Point c = siege.context()->slingshot()->strings->localToGlobal({0, 0});
    game.drag(c.x, c.y, c.x - 30, c.y - 10, 0.3).wait(4);
}

}  // namespace

TEST(RestartJourney, TheRestartButtonAndTheEndScreensReplayBringTheLevelBackWhole) {
    Game game;
    game.waitFor("play").wait(1).tap("play");
    game.waitFor("level1").wait(1.5).tap("level1");
    SiegeScr& siege = waitForGame(game);
    readTheLessons(game);
    const int objects = siege.context()->world()->objectsCount;
    EXPECT_FALSE(game.find("buttonRestart")) << "no restart before the first shot";

    softShot(game, siege);
    EXPECT_EQ(siege.context()->shooting()->gameResult.shotsCount, 1u);
    game.tap("buttonRestart").wait(2);
    ASSERT_EQ(activeSiege(), &siege);
    EXPECT_EQ(siege.context()->shooting()->gameResult.shotsCount, 0u);
    EXPECT_EQ(siege.context()->world()->objectsCount, objects);

    // Five soft shots lose the level; the end screen's replay starts it again.
    const int bananas = AppContext::singleton().userDataCtrl->getBananas();
    for (int shot = 0; shot < 5 && !game.find("endScreen"); ++shot) softShot(game, siege);
    game.waitFor("replay", 20).wait(1.2).tap("replay").wait(2);
    SiegeScr* again = activeSiege();
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(again->gameStarted());
    EXPECT_FALSE(game.find("endScreen"));
    EXPECT_EQ(again->context()->shooting()->gameResult.shotsCount, 0u);
    EXPECT_EQ(again->context()->world()->objectsCount, objects);
    EXPECT_GT(AppContext::singleton().userDataCtrl->getBananas(), bananas) << "the lost game paid its base";
}
