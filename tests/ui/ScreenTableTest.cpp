/*
 * Runs a ScreenController with small recording screens and checks where navigation leads and which
 * screens remain in the back history. The fixture puts its controller into the shared AppContext
 * and registers a factory for each id it needs. run() then plays lists of steps, and a case
 * compares the active id and the breadcrumbs with what it expects. Other cases send launch data to
 * a siege screen, or watch the waiting overlay and the error popup while the back key is pressed
 * or the screen is left.
 */
#include "ui/UiStage.h"
#include "ui/popups/Alerto.h"
#include "ui/screen/BaseMenuScr.h"
#include "ui/screen/InterscreenData.h"
#include "ui/screen/ScreenController.h"
#include "ui/screen/ScreenRouteTargets.h"

namespace S = ScreenIds;

namespace {

// Counts back presses instead of leaving, so a case can tell whether the key got through to the
// screen. The using declarations make the two base methods callable from the tests.
class MenuScreen : public BaseMenuScr {
public:
    // Passing true keeps the screen out of the history; CHALLENGE_END is registered that way.
    explicit MenuScreen(bool skip = false) { skipBreadcrum = skip; }
    int backPresses = 0;
    void onBackButton() override { ++backPresses; }
    using BaseMenuScr::addTitleBar;
    using BaseMenuScr::goBack;
};

// Records what the launch route hands over. The optionals tell "nothing given" from a default
// value, and loads shows how often loading was started.
class SiegeScreen : public BaseScr, public SiegeLaunchTarget {
public:
    GameMode gameMode = GameMode::UNDEFINED;
    std::optional<MapData> initMapData;
    std::optional<std::string> nextScrID;
    int loads = 0;
    void setGameMode(GameMode m) override { gameMode = m; }
    void setInitMapData(MapData d) override { initMapData = std::move(d); }
    void setNextScrID(std::optional<std::string> id) override { nextScrID = std::move(id); }
    void startLoading() override { ++loads; }
};

class ScreenTableTest : public UiTest {
protected:
    void SetUp() override {
        // The context keeps a plain pointer to a member of the fixture, so it is good only as long
        // as the fixture lives.
        AppContext::singleton().scrCtrl = &table;
        table.init(AppContext::singleton());
        for (std::string_view id :
             {S::MAINMENU_SCREEN, S::LOGIN_SCREEN, S::MULTIPLAYER_SCREEN, S::PUBLIC_ROOM_SCREEN,
              S::CHALLENGES_SCREEN, S::FARMING_SCREEN, S::LEVELSLIST_SCREEN, S::CHOOSE_OPPONENT,
              S::NEW_CHALLENGE_SCREEN, S::GIFTS_SCREEN, S::OPTIONS_SCREEN})
            table.registerScreen(id, [] { return std::make_shared<MenuScreen>(); });
        table.registerScreen(S::CHALLENGE_END, [] { return std::make_shared<MenuScreen>(true); });
        table.registerScreen(S::SHOOTING_SCREEN, [] { return std::make_shared<SiegeScreen>(); });
    }
    void TearDown() override {
        // The active screen is cleared before the base fixture tears down what it stands on.
        table.navigator().clearScreen();
        UiTest::TearDown();
    }
    // "id" shows a screen from the table, "@id" is an event of the active screen, "<" is back.
    void run(const std::vector<std::string>& steps) {
        for (const std::string& step : steps) {
            if (step == "<") {
                table.activeScreen()->dispatchEventWith(S::BACK);
            } else if (step[0] == '@') {
                // Drops the marker: "@shootingScreen" dispatches the event "shootingScreen".
                table.activeScreen()->dispatchEventWith(step.substr(1));
            } else {
                table.showScreen(step);
            }
            // Done after every step, when the dispatch or show has returned. A step may replace
            // the very screen that sent the event, so this must not move into the step itself.
            Graveyard::empty();
        }
    }
    ScreenController table;
};

}  // namespace

TEST_F(ScreenTableTest, BackFollowsTheHistoryAndLeavesOutTheScreensNeverReturnedTo) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        std::string active;
        // Oldest first, without the active screen.
        std::vector<std::string> history;
    };
    const std::string main(S::MAINMENU_SCREEN), levels(S::LEVELSLIST_SCREEN), multi(S::MULTIPLAYER_SCREEN),
        newGame(S::NEW_CHALLENGE_SCREEN);
    // Two traces. Main, new game, chooser, siege, then back: the siege screen and the chooser are
    // both passed over, so the new game screen is active with main behind it. Main, levels,
    // multiplayer, public room, then multiplayer again: the history held main, levels and
    // multiplayer, and is cut at multiplayer, so main and levels remain and the public room is
    // forgotten.
    const std::vector<Case> cases{
        {"siege screen left", {main, "@" + levels, "@shootingScreen", "<"}, levels, {main}},
        {"and back again", {main, "@" + levels, "@shootingScreen", "<", "<"}, main, {}},
        {"opponent chooser left out",
         {main, newGame, "@chooseOpponent", "@shootingScreen", "<"},
         newGame,
         {main}},
        {"farming left out",
         {main, "@optionsScreen", std::string(S::FARMING_SCREEN), "<"},
         "optionsScreen",
         {main}},
        {"a screen already in the history cuts it",
         {main, "@" + levels, multi, "@publicRoom", "@" + multi},
         multi,
         {main, levels}},
        {"back with an empty history", {main, std::string(S::OPTIONS_SCREEN), "<", "<"}, main, {}},
        {"an event that is no route leads nowhere", {main, "@challenges"}, main, {}},
    };
    for (const Case& c : cases) {
        // The table is shared by the cases, so what the last one left is cleared here. Every list
        // of steps then starts by showing the main menu.
        table.clearBreadcrums();
        run(c.steps);
        EXPECT_EQ(table.activeScreenID(), c.active) << c.name;
        EXPECT_EQ(table.breadcrums().history(), c.history) << c.name;
    }
}

TEST_F(ScreenTableTest, ClearingCutsAtTheGivenScreenOrLeavesTheMainMenuAlone) {
    run({std::string(S::MAINMENU_SCREEN), "@levelsListScreen", std::string(S::CHALLENGES_SCREEN),
         "@shootingScreen"});
    EXPECT_EQ(table.breadcrums().history(),
              (std::vector<std::string>{"mainmenuScreen", "levelsListScreen", "challenges"}));
    // The after-end screen skips the history and clears it to the challenge log.
    run({std::string(S::CHALLENGE_END)});
    table.clearBreadcrums(std::string(S::CHALLENGES_SCREEN));
    // The given screen is cut away together with whatever follows it, but it is remembered as the
    // last screen.
    EXPECT_EQ(table.breadcrums().history(), (std::vector<std::string>{"mainmenuScreen", "levelsListScreen"}));
    EXPECT_EQ(table.breadcrums().lastScreen(), "challenges");
    // Back takes the end of the shortened history, not the last screen: the levels list is shown
    // and leaves the history, and the main menu stays behind.
    run({"<"});
    EXPECT_EQ(table.activeScreenID(), "levelsListScreen");
    EXPECT_EQ(table.breadcrums().history(), std::vector<std::string>{"mainmenuScreen"});

    // An id that is not found falls back to the main menu alone and leaves no last screen.
    table.clearBreadcrums(std::string(S::CHALLENGES_SCREEN));  // not in it
    EXPECT_EQ(table.breadcrums().history(), std::vector<std::string>{"mainmenuScreen"});
    EXPECT_FALSE(table.breadcrums().lastScreen());
}

TEST_F(ScreenTableTest, TheCampaignMapOpensTheLoginScreenForAPlayerNotLoggedIn) {
    // Nobody is logged in here. In the history cases the multiplayer screen opens all the same, by
    // its id and from the public room, so the login check belongs to the campaign map's route.
    run({std::string(S::LEVELSLIST_SCREEN), "@multiplayerScreen"});
    EXPECT_EQ(table.activeScreenID(), "loginScreen");
}

TEST_F(ScreenTableTest, TheLaunchRouteHandsTheSiegeScreenItsGame) {
    // A bare event without data still opens the siege screen and starts loading once, but leaves
    // mode and map unset.
    run({std::string(S::LEVELSLIST_SCREEN), "@shootingScreen"});
    auto* siege = dynamic_cast<SiegeScreen*>(table.activeScreen());
    ASSERT_TRUE(siege);
    EXPECT_EQ(siege->loads, 1);
    EXPECT_EQ(siege->gameMode, GameMode::UNDEFINED);
    EXPECT_FALSE(siege->initMapData);

    table.showScreen(S::CHALLENGES_SCREEN);
    MapData level;
    level.levelNum = 3;
    // The level needs its campaign data in place: the player's entry is looked for inside it after
    // the launch.
    level.campaignMeta = CampaignMapMeta{};
    UserCampaignMapData entry(true, 7);
    DataEvent<ShootingLaunchData> launch(
        S::SHOOTING_SCREEN, ShootingLaunchData{GameMode::SINGLEPLAYER, level, entry, std::string("")});
    table.activeScreen()->dispatchEvent(launch);
    // Fetched anew after each change of screen; the earlier pointer belonged to the siege screen
    // that was left.
    siege = dynamic_cast<SiegeScreen*>(table.activeScreen());
    ASSERT_TRUE(siege && siege->initMapData);
    EXPECT_EQ(siege->gameMode, GameMode::SINGLEPLAYER);
    // The number of the player's entry, 7, wins over the level's own 3.
    EXPECT_EQ(siege->initMapData->levelNum, 7);
    ASSERT_TRUE(siege->initMapData->campaignMeta->userCampaignMapData);
    EXPECT_FALSE(siege->nextScrID);  // empty is none
    // One, not two: the second launch got a fresh siege screen from the factory.
    EXPECT_EQ(siege->loads, 1);

    // Data of another kind gives the siege screen nothing.
    table.showScreen(S::CHALLENGES_SCREEN);
    DataEvent<int> wrong(S::SHOOTING_SCREEN, 5);
    table.activeScreen()->dispatchEvent(wrong);
    siege = dynamic_cast<SiegeScreen*>(table.activeScreen());
    EXPECT_FALSE(siege->initMapData);

    // Registering an id again replaces its factory. MenuScreen is no SiegeLaunchTarget, so the
    // launch route reports an error instead of handing over a game.
    table.registerScreen(S::SHOOTING_SCREEN, [] { return std::make_shared<MenuScreen>(); });
    ui->expectError("Screen SHOOTING_SCREEN must be of type SiegeScr");
    table.showScreen(S::CHALLENGES_SCREEN);
    table.activeScreen()->dispatchEventWith(S::SHOOTING_SCREEN);
}

TEST_F(ScreenTableTest, AnIdWithoutAClassShowsNothing) {
    ScreenController bare;
    bare.init(AppContext::singleton());
    EXPECT_FALSE(bare.showScreen(S::GIFTS_SCREEN));
    EXPECT_TRUE(bare.activeScreenID().empty());
    // This second controller has a navigator of its own, which is taken off before bare goes out
    // of scope.
    bare.navigator().removeFromParent(true);
}

TEST_F(ScreenTableTest, TheWaitingOverlaySwallowsTheBackKeyUntilItHasFadedOut) {
    auto* screen = dynamic_cast<MenuScreen*>(table.showScreen(S::OPTIONS_SCREEN));
    ui->back();
    EXPECT_EQ(screen->backPresses, 1);
    screen->showWaitingOverlay();
    screen->showWaitingOverlay();
    // Two requests share one overlay, so a single hide is enough to end both.
    EXPECT_EQ(screen->numChildren(), 1);
    ui->wait(0.2);
    ui->back();
    screen->hideWaitingOverlay();
    ui->wait(0.1);
    ui->back();  // still fading
    EXPECT_EQ(screen->backPresses, 1);
    // A request that follows at once takes the fading overlay back, and it stays up.
    screen->showWaitingOverlay();
    // Longer than the 0.2 s in which a fade ends below. Had the old fade gone on, the overlay
    // would have disappeared by now.
    ui->wait(0.5);
    EXPECT_TRUE(screen->hasWaitingOverlay());
    EXPECT_EQ(screen->numChildren(), 1);
    EXPECT_FLOAT_EQ(screen->getChildAt(0)->alpha(), 1);
    ui->back();
    EXPECT_EQ(screen->backPresses, 1);
    screen->hideWaitingOverlay();
    ui->wait(0.2);
    EXPECT_FALSE(screen->hasWaitingOverlay());
    EXPECT_EQ(screen->numChildren(), 0);
    ui->back();
    EXPECT_EQ(screen->backPresses, 2);

    // Leaving: untouchable at once, and the back key is ignored.
    screen->goBack(std::string(S::BACK));
    // No screen was shown before the options, and back still ends at the main menu.
    EXPECT_EQ(table.activeScreenID(), "mainmenuScreen");
    // Reads the screen after it was left, so the object has to outlive the switch.
    EXPECT_FALSE(screen->touchable());
}

TEST_F(ScreenTableTest, AnErrorPopupCallsBackWhenClosedOrWhenItsScreenIsLeft) {
    auto* screen = table.showScreen(S::OPTIONS_SCREEN);
    int closed = 0;
    screen->showWaitingOverlay();
    screen->popError("Server is down", [&] { ++closed; });
    ui->wait(0.5);
    // The error took the waiting overlay down; nothing here hides it by hand.
    EXPECT_FALSE(screen->hasWaitingOverlay());
    EXPECT_TRUE(ui->shows("Server is down"));
    ui->tap(5, 5);
    ui->wait(0.3);
    EXPECT_EQ(closed, 1);

    screen->popError("Again", [&] { ++closed; });
    ui->wait(0.5);
    table.showScreen(S::MAINMENU_SCREEN);
    // Leaving the screen with the popup still open runs the callback at once, within showScreen.
    EXPECT_EQ(closed, 2);
    Graveyard::empty();
    // Clean-up and leftover animations must not report the same closing a second time.
    ui->wait(1);
    EXPECT_EQ(closed, 2);
}
