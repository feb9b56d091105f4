// The main menu as a player meets it: the exit question, the daily farming games, and the
// picture and the music coming back after the application was away.

#include <gtest/gtest.h>

#include "data/user/UserDataController.h"
#include "engine/audio/MusicController.h"
#include "global/AppContext.h"
#include "global/Const.h"
#include "platform/host/Clock.h"
#include "support/Game.h"

namespace {
MusicController& music() { return *AppContext::singleton().musicCtrl; }
// Reads the live count at each call, so a caller that needs a baseline must keep the result in a
// local.
int farmingGames() { return AppContext::singleton().userDataCtrl->userData().farmingGamesCount; }
}  // namespace

TEST(MainMenu, TheBackKeyAsksOnceWhetherToLeaveAndYesEndsTheGame) {
    Game game;
    game.waitFor("play").wait(1);
    // No frame is asked for between the two presses, so the second comes before the first question
    // has had time to settle.
    game.pressBack().pressBack().wait(0.5);
    int questions = 0;
    // Counts exact matches, since a plain find would pass just as well with two questions stacked:
    // those would give 2 here.
    for (const std::string& text : game.visibleTexts()) questions += text == "Exit game ?";
    EXPECT_EQ(questions, 1);
    game.tap("No").wait(0.5);
    EXPECT_FALSE(game.find("Exit game ?"));
    EXPECT_FALSE(game.app().quitRequested());

    game.tap("quit").waitFor("Exit game ?").wait(0.5).tap("Yes").wait(0.5);
    EXPECT_TRUE(game.app().quitRequested());
}

TEST(MainMenu, OnIOSThereIsNoQuitButtonButTheBackKeyStillAsks) {
    GameOptions options;
    options.iOS = true;
    Game game(options);
    game.waitFor("play").wait(1);
    EXPECT_FALSE(game.find("quit"));
    game.pressBack().waitFor("Exit game ?");
}

TEST(MainMenu, TheDailyFarmingGamesComeADayAfterTheLastGrantAndOnlyOnce) {
    Game game;
    // The wait gives a popup time to show, so that its absence means something.
    game.waitFor("play").wait(1.5);
    EXPECT_FALSE(game.find("FarmingDailyRewardPopup")) << "a new player waits a day";
    const int before = farmingGames();

    // One past the interval, so the check does not rest on how the exact boundary is treated.
    Clock::advance(static_cast<double>(Const::FARMING_DAILY_BONUS_INTERVAL) + 1);
    // A visit to the settings brings the player back to the menu, where the popup is then awaited.
    game.tap("settings").waitFor("Settings").wait(0.5).pressBack();
    game.waitFor("FarmingDailyRewardPopup").wait(1);
    EXPECT_TRUE(game.find("2 banana farming games") || game.find("FarmingDailyRewardPopup"));
    EXPECT_EQ(farmingGames(), before + Const::FARMING_DAILY_BONUS_VALUE);
    game.tap("(tap to continue)").wait(1);
    EXPECT_FALSE(game.find("FarmingDailyRewardPopup"));

    // The same round trip with the clock not advanced again: the count must stay one bonus above
    // the baseline, not two.
    game.tap("settings").waitFor("Settings").wait(0.5).pressBack().waitFor("play").wait(1.5);
    EXPECT_FALSE(game.find("FarmingDailyRewardPopup"));
    EXPECT_EQ(farmingGames(), before + Const::FARMING_DAILY_BONUS_VALUE);
}

TEST(MainMenu, ThePictureAndTheMusicComeBackAfterDeactivationAndALostContext) {
    Game game;
    game.waitFor("play").wait(1);
    // Without music playing at the start, the later checks that it stopped would prove nothing.
    ASSERT_TRUE(music().currentChannel());

    game.app().onDeactivated();
    game.frames(2);
    EXPECT_FALSE(game.app().rendering());
    EXPECT_FALSE(music().currentChannel());
    game.app().onActivated();
    game.frames(2);
    EXPECT_TRUE(game.app().rendering());
    EXPECT_TRUE(music().currentChannel());

    // Here no deactivation comes first. Both checks follow with no frame between, so picture and
    // music must stop within the call itself; they return only as time runs on.
    game.app().onContextCreated();
    EXPECT_FALSE(game.app().rendering());
    EXPECT_FALSE(music().currentChannel());
    game.wait(1);
    EXPECT_TRUE(game.app().rendering());
    EXPECT_TRUE(music().currentChannel());
    EXPECT_TRUE(game.find("play"));
}
