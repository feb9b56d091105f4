// Pictures of the campaign map: a new player's first page with its locks, a page further on with
// stars, build mode with the panel of a level, and the message of a locked build mode.

#include <gtest/gtest.h>

#include "data/model/ShootingGameResult.h"
#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "shots/Shots.h"
#include "ui/screen/ScreenController.h"

namespace {

// Wins the levels 1 to last, with stars running 3, 2, 1.
void winUpTo(int last) {
    UserDataController& user = *AppContext::singleton().userDataCtrl;
    for (int n = 1; n <= last; ++n) {
        ShootingGameResult won;
        won.shotsCount = 1;
        won.stars = 3 - (n % 3);
        user.campaignLevelFinished(n, won);
    }
}

}  // namespace

TEST(Shots, CampaignMap) {
    for (const ShotSize size : SHOT_SIZES) {
        Game game(shotOptions(size));
        game.waitFor("play").wait(1).tap("play").waitFor("level1").wait(1.5);
        game.savePicture(shotFile("map-new-player", size));
        game.tap("buildButton").wait(1);
        game.savePicture(shotFile("map-build-locked", size));
        game.tap("(tap to continue)").wait(0.5);
        game.tap("page2").wait(1.5);
        game.savePicture(shotFile("map-locked-page", size));

        winUpTo(14);
        AppContext::singleton().scrCtrl->showScreen(ScreenIds::LEVELSLIST_SCREEN);
        game.waitFor("level11").wait(1.5);
        while (game.find("(tap to continue)")) game.tap("(tap to continue)").wait(0.6);
        while (game.find("No")) game.tap("No").wait(0.6);
        game.savePicture(shotFile("map-page-2", size));
        game.tap("page1").wait(1);
        game.savePicture(shotFile("map-page-1-stars", size));
        game.tap("buildButton").wait(1.2);
        while (game.find("(tap to continue)")) game.tap("(tap to continue)").wait(0.6);
        game.savePicture(shotFile("map-build-mode", size));
        game.tap("level4").wait(1.5);
        game.savePicture(shotFile("map-build-popup", size));
    }
}
