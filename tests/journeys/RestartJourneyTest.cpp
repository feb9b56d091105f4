// Restarting a campaign level by the HUD's restart button after a shot, and replaying it from the
// end screen: each time the same level comes back whole and the game counts from nothing again.

#include <gtest/gtest.h>

#include "SiegeVisit.h"
#include "data/user/UserDataController.h"
#include "engine/display/SmartDisplayObject.h"
#include "global/AppContext.h"
#include "platform/display/Quad.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"
#include "siege/game/ShootingContext.h"
#include "siege/graphics/GraphicalWorld.h"
#include "siege/slingshot/Slingshot.h"
#include "siege/slingshot/SlingshotStrings.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/projectiles/ProjectileFactory.h"
#include "support/Game.h"

namespace {

using namespace SiegeVisit;

void softShot(Game& game, SiegeScr& siege) {
    const Point c = siege.context()->slingshot()->strings->localToGlobal({0, 0});
    game.drag(c.x, c.y, c.x - 30, c.y - 10, 0.3).wait(4);
}

SiegeScr& playLevelOne(Game& game) {
    game.waitFor("play").wait(1).tap("play");
    game.waitFor("level1").wait(1.5).tap("level1");
    SiegeScr& siege = waitForGame(game);
    readTheLessons(game);
    return siege;
}

// Pulls the band straight back to its full reach and lets go.
void fullShot(Game& game, SiegeScr& siege) {
    const Point c = siege.context()->slingshot()->strings->localToGlobal({0, 0});
    game.drag(c.x, c.y, c.x - 200, c.y, 0.3);
}

SmartDisplayObject& head(SiegeScr& siege, const char* layer) {
    return dynamic_cast<SmartDisplayObject&>(*siege.context()->slingshot()->graphics->getChildByName(layer));
}

// The super bomb's white curtain, while it shows over the level.
const Quad* curtain(SiegeScr& siege) {
    Sprite& layer = siege.context()->world()->graphics().layer(GraphicalWorld::LAYER_FX_FRONT_PARTICLES);
    for (int i = 0; i < layer.numChildren(); ++i)
        if (auto* q = dynamic_cast<const Quad*>(layer.getChildAt(i)); q && q->alpha() > 0) return q;
    return nullptr;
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

TEST(RestartJourney, TheSlingshotsHeadsPlayTheirClipsAfterTheLevelHasLoaded) {
    Game game;
    SiegeScr& siege = playLevelOne(game);
    SmartDisplayObject& monkey = head(siege, "monkeyLayer2");
    SmartDisplayObject& snake = head(siege, "monkeyLayer4");
    ASSERT_EQ(monkey.currentStateN(), 0);
    const int frame = monkey.getStateAsMc()->currentFrame();
    game.wait(0.5);
    EXPECT_NE(monkey.getStateAsMc()->currentFrame(), frame) << "the monkey's idle clip plays";

    // At full reach the snake plays its clip once, and after the release it rests again.
    fullShot(game, siege);
    game.wait(1.5);
    EXPECT_EQ(snake.currentStateN(), 0);
}

TEST(RestartJourney, ARestartRightAfterASuperBombsBlastLeavesNoWhiteCurtain) {
    Game game;
    game.waitFor("play").wait(1);
    UserDataController& user = *AppContext::singleton().userDataCtrl;
    user.offsetProjectileSupplyCount(ProjectileFactory::SUPER_BOMB, 1);
    SiegeScr& siege = playLevelOne(game);
    game.tap("projectile" + std::to_string(ProjectileFactory::STRAW)).wait(0.5);
    game.tap("projectile" + std::to_string(ProjectileFactory::SUPER_BOMB)).wait(0.5);
    // A soft shot, so that the blast falls short of the level and the game goes on.
    const Point c = siege.context()->slingshot()->strings->localToGlobal({0, 0});
    game.drag(c.x, c.y, c.x - 30, c.y - 10, 0.3);
    for (int i = 0; i < 8 * 60 && !curtain(siege); ++i) game.frames(1);
    ASSERT_TRUE(curtain(siege)) << "the bomb went off";
    game.wait(0.1).tap("buttonRestart");
    EXPECT_FALSE(curtain(siege));
    game.wait(2);
    EXPECT_FALSE(curtain(siege)) << "no white veil over the restarted level";
}

TEST(RestartJourney, ARestartDuringTheBandsSnapBackLeavesTheBandAtRest) {
    Game game;
    SiegeScr& siege = playLevelOne(game);
    SlingshotStrings& band = *siege.context()->slingshot()->strings;
    fullShot(game, siege);
    game.wait(0.25).tap("buttonRestart");
    EXPECT_EQ(band.pocket().x, 0);
    EXPECT_EQ(band.pocket().y, 0);
    game.wait(1.5);
    EXPECT_EQ(band.pocket().x, 0);
    EXPECT_EQ(band.pocket().y, 0);
}
