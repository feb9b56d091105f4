// A farming visit as a player makes it: the title bar's farming button, the intro's PLAY, the
// help, a game of timed taps and holds lost to its misses, the end view and the hall of fame,
// the bananas credited once over a replay left halfway, and what is kept after a restart.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/user/UserDataController.h"
#include "farming/FarmingContext.h"
#include "farming/FarmingGame.h"
#include "farming/objects/FarmObject.h"
#include "farming/screens/FarmingEndGameView.h"
#include "farming/screens/FarmingHelpView.h"
#include "farming/screens/FarmingIntro.h"
#include "farming/screens/FarmingScr.h"
#include "global/AppContext.h"
#include "journeys/ShopVisit.h"
#include "platform/display/Stage.h"
#include "support/Game.h"
#include "ui/component/AnimatedValueLabel.h"
#include "ui/component/UIButtons.h"
#include "ui/screen/ScreenController.h"
#include "ui/screen/ScreenIds.h"

using namespace ShopVisit;

namespace {

ScreenController& table() { return *AppContext::singleton().scrCtrl; }

FarmingIntro* openIntro(Game& game) {
    touchCentre(game, *bar().farmBtn);
    game.wait(0.5);
    tapAway(game);
    game.waitFor("BANANA FARMING").wait(0.5);
    return dynamic_cast<FarmingIntro*>(AppContext::singleton().stage->children().back().get());
}

// From the intro's PLAY to the farm, loaded.
FarmingScr& play(Game& game, FarmingIntro& intro) {
    touchCentre(game, *intro.playButton());
    FarmingScr* farm = nullptr;
    for (int i = 0; i < 900 && !(farm && farm->hudLayer()); ++i) {
        game.frames(1);
        farm = dynamic_cast<FarmingScr*>(table().activeScreen());
    }
    EXPECT_TRUE(farm && farm->hudLayer()) << "the farm loaded";
    return *farm;
}

Point centre(const DisplayObject& o) { return o.getBounds(nullptr).center(); }

// Waits until the banana shows and its circle has shrunk to that scale.
void untilCircle(Game& game, const FarmObject& banana, double scale) {
    for (int i = 0; i < 60 * 60 && !(banana.visible() && banana.circleScale() <= scale); ++i) game.frames(1);
    ASSERT_TRUE(banana.visible());
}

void untilOver(Game& game, FarmingScr& farm) {
    for (int i = 0; i < 60 * 180 && farm.game()->gameRunning(); ++i) game.frames(1);
    ASSERT_FALSE(farm.game()->gameRunning());
}

}  // namespace

TEST(FarmingJourney, AGameFromTheMapPaysOnceEvenOverAReplayLeftHalfway) {
    Game game;
    openMap(game, 1000, 0);
    const int games = user().userData().farmingGamesCount;
    ASSERT_GE(games, 2);

    FarmingIntro* intro = openIntro(game);
    ASSERT_TRUE(intro);
    FarmingScr& farm = play(game, *intro);
    EXPECT_EQ(table().activeScreenID(), ScreenIds::FARMING_SCREEN);

    // A new player is shown the help first, and nothing is spent until it ends.
    ASSERT_NE(farm.helpView(), nullptr);
    EXPECT_EQ(user().userData().farmingGamesCount, games);
    for (int i = 0; i < 4 && farm.helpView(); ++i) {
        game.wait(1.5);
        touchCentre(game, *farm.helpView()->button());
        game.wait(0.6);
    }
    ASSERT_EQ(farm.helpView(), nullptr);
    EXPECT_TRUE(farm.game()->gameRunning());
    EXPECT_EQ(user().userData().farmingGamesCount, games - 1);

    // A touch banana tapped as its circle meets the disc, a hold banana held for half a second.
    const auto& bananas = farm.game()->bananas();
    untilCircle(game, *bananas[0], 0.6);
    const Point touchAt = centre(*bananas[0]);
    game.touch(touchAt.x, touchAt.y);
    const int afterTap = farm.farmingContext()->scoresCurrentGame;
    EXPECT_GT(afterTap, 0);
    untilCircle(game, *bananas[3], 0.6);
    const Point holdAt = centre(*bananas[3]);
    game.drag(holdAt.x, holdAt.y, holdAt.x, holdAt.y, 0.7);
    const int score = farm.farmingContext()->scoresCurrentGame;
    EXPECT_GT(score, afterTap) << "the hold was harvested";

    // The misses take the three lives; the end view pays and ranks the game.
    untilOver(game, farm);
    game.wait(1.2);
    FarmingEndGameView* view = farm.endView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(user().getBananas(), 1000 + score);
    EXPECT_EQ(user().userData().farmUserHighScore, score);
    EXPECT_TRUE(view->newBest());
    std::vector<std::pair<std::string, int>> hall;
    for (const auto& row : user().userData().farmHighScore) hall.emplace_back(row.userName, row.score);
    EXPECT_EQ(view->rows().size(), hall.size()) << "the end view lists the hall of fame";
    game.wait(9);
    EXPECT_EQ(view->bananasLabel()->valueVisible(), 1000 + score);

    // A replay left halfway pays nothing more, spends its game, and goes back to the map.
    ASSERT_TRUE(view->replayButton()->isEnabled());
    touchCentre(game, *view->replayButton());
    game.wait(2);
    EXPECT_TRUE(farm.game()->gameRunning());
    EXPECT_EQ(user().userData().farmingGamesCount, games - 2);
    game.pressBack().wait(0.5);
    ASSERT_TRUE(farm.exitConfirVisible());
    game.tap("OK").wait(1);
    game.waitFor("level1").wait(1);
    EXPECT_EQ(table().activeScreenID(), ScreenIds::LEVELSLIST_SCREEN);
    EXPECT_EQ(user().getBananas(), 1000 + score);

    game.restart().waitFor("play").wait(1);
    EXPECT_EQ(user().getBananas(), 1000 + score);
    EXPECT_EQ(user().userData().farmingGamesCount, games - 2);
    EXPECT_EQ(user().userData().farmUserHighScore, score);
    std::vector<std::pair<std::string, int>> kept;
    for (const auto& row : user().userData().farmHighScore) kept.emplace_back(row.userName, row.score);
    EXPECT_EQ(kept, hall);
}

TEST(FarmingJourney, WithNoGamesLeftTheIntroOffersNoPlayAndTheEndViewLeadsBack) {
    Game game;
    openMap(game, 1000, 0);
    user().offsetFarmingGames(-user().userData().farmingGamesCount);
    FarmingIntro* intro = openIntro(game);
    ASSERT_TRUE(intro);
    EXPECT_FALSE(intro->playButton()->isEnabled());
    touchCentre(game, *intro->playButton());
    game.wait(1);
    EXPECT_EQ(table().activeScreenID(), ScreenIds::LEVELSLIST_SCREEN);
    touchCentre(game, *intro->closeButton());
    game.wait(1);
    EXPECT_FALSE(game.find("BANANA FARMING"));
    EXPECT_TRUE(game.find(MAP_TITLE));
}
