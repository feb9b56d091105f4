#include <gtest/gtest.h>

#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "platform/display/Stage.h"
#include "support/DrawnText.h"
#include "support/Game.h"
#include "ui/screen/ScreenController.h"
#include "ui/screen/ScreenIds.h"

namespace {

// A player known to the server. Offline, the start-up sync fails and says so.
void logIn(Game& game) {
    game.expectError("syncUserData");
    UserDataController& user = *AppContext::singleton().userDataCtrl;
    user.setUserData({{"userId", 7}, {"userName", "Mira"}});
    user.setToken("a-token");
    game.restart();
}

// A game whose rewarded video plays for that long.
GameOptions withVideo(double seconds) {
    GameOptions options;
    options.services.videoAds = true;
    options.services.videoSeconds = seconds;
    return options;
}

}  // namespace

TEST(MainMenuVideo, AWatchedVideoPaysItsGemsAlsoWhenTheMenuWasLeftMeanwhile) {
    Game game(withVideo(2));
    logIn(game);
    game.waitFor("freeVideo");
    const int gems = AppContext::singleton().userDataCtrl->getGems();
    game.tap("freeVideo").waitFor("Yes").tap("Yes").wait(0.5);
    // The menu goes while the video still plays; the reward's sync fails offline.
    AppContext::singleton().scrCtrl->showScreen(ScreenIds::OPTIONS_SCREEN);
    game.expectError("syncUserData");
    game.wait(3);
    EXPECT_EQ(AppContext::singleton().userDataCtrl->getGems(), gems + 5);
}

TEST(MainMenuVideo, TheVideoWritesItsTextsInTheGamesFont) {
    Game game(withVideo(4));
    logIn(game);
    game.waitFor("freeVideo").tap("freeVideo").waitFor("Yes").tap("Yes").wait(1.5);
    ASSERT_TRUE(game.find("close video"));
    EXPECT_EQ(DrawnText::undrawn(AppContext::singleton().stage), std::vector<std::string>{});
    // The reward's sync fails offline.
    game.expectError("syncUserData");
    game.wait(4);
}
