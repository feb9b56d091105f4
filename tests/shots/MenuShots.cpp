// Pictures of the main menu, logged out and logged in, with the daily reward popup, the exit
// question, the rewarded video, and the settings, at both stage sizes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "global/Const.h"
#include "platform/host/Clock.h"
#include "shots/Shots.h"
#include "ui/screen/ScreenController.h"

namespace {

void logIn() {
    AppContext& c = AppContext::singleton();
    c.userDataCtrl->setUserData(
        {{"token", "shot-token"}, {"userId", 7}, {"userName", "Mira"}, {"userBananaGift", 3}});
    c.scrCtrl->showScreen(ScreenIds::MAINMENU_SCREEN);
}

}  // namespace

TEST(Shots, MainMenu) {
    for (const ShotSize size : SHOT_SIZES) {
        Game game(shotOptions(size));
        game.waitFor("play").wait(1.5);
        game.savePicture(shotFile("mainmenu", size));
        game.pressBack().wait(1);
        game.savePicture(shotFile("mainmenu-exit-question", size));
        game.tap("No").wait(0.5);
        logIn();
        game.wait(1.5);
        game.savePicture(shotFile("mainmenu-logged-in", size));
    }
}

TEST(Shots, MainMenuDailyReward) {
    for (const ShotSize size : SHOT_SIZES) {
        Game game(shotOptions(size));
        // A day and a moment after the player was made, while the loading picture shows.
        Clock::advance(static_cast<double>(Const::FARMING_DAILY_BONUS_INTERVAL) + 1);
        game.waitFor("FarmingDailyRewardPopup").wait(1.2);
        game.savePicture(shotFile("mainmenu-daily-reward", size));
    }
}

TEST(Shots, MainMenuRewardedVideo) {
    for (const ShotSize size : SHOT_SIZES) {
        GameOptions o = shotOptions(size);
        o.services.videoAds = true;
        o.services.videoSeconds = 4;
        Game game(o);
        game.waitFor("play").wait(1);
        logIn();
        // Offline, the sync of the reward fails.
        game.expectError("syncUserData");
        game.waitFor("freeVideo").wait(1).tap("freeVideo").waitFor("Yes").wait(0.5);
        game.savePicture(shotFile("mainmenu-video-question", size));
        game.tap("Yes").wait(1.2);
        game.savePicture(shotFile("mainmenu-video", size));
        game.wait(4);
    }
}

TEST(Shots, Options) {
    for (const ShotSize size : SHOT_SIZES) {
        Game game(shotOptions(size));
        game.waitFor("play").wait(1).tap("settings").waitFor("Settings").wait(1);
        game.savePicture(shotFile("options", size));
        logIn();
        game.wait(1).tap("settings").waitFor("Settings").wait(1);
        game.savePicture(shotFile("options-logged-in", size));
    }
}
