// The new-game screen: reached without a level it says so, and neither way on starts anything;
// its bet stepper steps back from either limit.

#include <gtest/gtest.h>

#include "data/Conf.h"
#include "data/model/ErrorTexts.h"
#include "data/model/ShootingGameResult.h"
#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "screens/multiplayer/NewChallengeScreen.h"
#include "support/Game.h"
#include "ui/component/NumericStepper.h"
#include "ui/component/UIButtonHoldable.h"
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

// A tap that takes the bet to a limit disables its own button from inside its trigger; the end of
// that touch still ends the button's repeat, so the other button's steps hold.
TEST(NewChallengeJourney, TheBetStepsBackFromEitherLimit) {
    Game game;
    game.waitFor("play").wait(1);
    AppContext& ctx = AppContext::singleton();
    UserDataController& user = *ctx.userDataCtrl;
    for (int level = 1; level <= Conf::ig().LVL_UNLOCK_BET_CHANGING + 1; ++level) {
        ShootingGameResult won;
        won.shotsCount = 1;
        won.stars = 3;
        user.campaignLevelFinished(level, won);
    }
    user.offsetBananas(1000 - user.getBananas());
    const int min = Conf::ig().BET_MIN;
    int& bet = ctx.interscreenData->currentChallengeOutgoing.bet;
    bet = min;
    ctx.scrCtrl->showScreen("newChallengeScreen");
    game.waitFor("Banana bet").wait(1);
    for (int i = 0; i < 5 && game.find("(tap to continue)"); ++i) game.touch(640, 480).wait(0.6);
    auto* screen = dynamic_cast<NewChallengeScreen*>(ctx.scrCtrl->activeScreen());
    ASSERT_TRUE(screen);
    const UIButtonHoldable& plus = *screen->stepper()->increaseBtn;
    const UIButtonHoldable& minus = *screen->stepper()->decreaseBtn;

    for (int i = 0; i < 20 && plus.isEnabled(); ++i) game.tap("increaseBet").wait(0.5);
    ASSERT_EQ(bet, 1000);
    game.tap("decreaseBet").wait(2);
    EXPECT_EQ(bet, 900);
    EXPECT_FALSE(plus.repeating());

    for (int i = 0; i < 20 && minus.isEnabled(); ++i) game.tap("decreaseBet").wait(0.5);
    ASSERT_EQ(bet, min);
    game.tap("increaseBet").wait(2);
    EXPECT_EQ(bet, min + 100);
    EXPECT_FALSE(minus.repeating());
}
