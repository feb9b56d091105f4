// The title bar as a new player meets it, with the help tips on: a tip shown for the first time
// saves the record, and the save refreshes the bar while its entry is still under way.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/model/ShootingGameResult.h"
#include "global/AppContext.h"
#include "journeys/ShopVisit.h"
#include "support/Game.h"
#include "ui/screen/ScreenController.h"
#include "ui/screen/ScreenIds.h"

using namespace ShopVisit;

TEST(TitleBarJourney, TheFarmingButtonFadesInUnderTheFirstTipOfAScreen) {
    struct Case {
        const char* screen;
        bool firstWinOnly;  // the map shows its tip about the farm after the first win
        std::function<void(Game&)> open;
    };
    const Case cases[] = {
        {"the campaign map after the first win", true, [](Game& game) { game.tap("play"); }},
        {"the multiplayer menu", false,
         [](Game&) { AppContext::singleton().scrCtrl->showScreen(ScreenIds::MULTIPLAYER_SCREEN); }},
        {"the new game screen", false,
         [](Game&) { AppContext::singleton().scrCtrl->showScreen(ScreenIds::NEW_CHALLENGE_SCREEN); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Game game;
        game.waitFor("play").wait(1);
        ShootingGameResult won;
        won.shotsCount = 1;
        won.stars = 3;
        // Multiplayer and betting are open after 13 levels.
        for (int level = 1; level <= 14; ++level) user().campaignLevelFinished(level, won);
        if (c.firstWinOnly) {
            user().resetUserData();
            user().campaignLevelFinished(1, won);
        }
        c.open(game);
        game.waitFor("(tap to continue)").wait(1);
        EXPECT_FLOAT_EQ(bar().farmBtn->alpha(), 1);
        EXPECT_FLOAT_EQ(bar().shopBtn->alpha(), 1);
    }
}
