// The new-game screen reached without a level: it says so, and neither way on starts anything.

#include <gtest/gtest.h>

#include "data/model/ErrorTexts.h"
#include "global/AppContext.h"
#include "support/Game.h"
#include "ui/screen/InterscreenData.h"
#include "ui/screen/ScreenController.h"

TEST(NewChallengeJourney, WithoutALevelNeitherWayOnStartsAGame) {
    Game game;
    game.waitFor("play").wait(1);
    AppContext& ctx = AppContext::singleton();
    ctx.interscreenData->currentChallengeOutgoing.setMapData(std::nullopt);
    ctx.scrCtrl->showScreen("newChallengeScreen");
    game.waitFor("No level selected").waitFor("PREVIEW UNAVAILABLE");
    const std::string general(ErrorTexts::message(ErrorTexts::GENERAL));
    game.tap("send to opponent").waitFor(general);
    game.wait(0.5).touch(640, 480).wait(1);
    EXPECT_EQ(ctx.scrCtrl->activeScreenID(), "newChallengeScreen");
    EXPECT_FALSE(game.find(general));
}
