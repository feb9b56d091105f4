// The campaign as a player meets it: from the main menu to the map, the first level won by pulling
// its proven shot on the slingshot, which unlocks the next level and is kept over a restart, a
// lost level that changes nothing, the pages and the locks of the map, and a rebuilt level's
// panel and test.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>

#include <nlohmann/json.hpp>

#include "ShotList.h"

#include "data/Conf.h"
#include "data/model/LevelFiles.h"
#include "data/model/ShootingGameResult.h"
#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "journeys/SiegeVisit.h"
#include "platform/display/Stage.h"
#include "platform/host/Files.h"
#include "platform/host/TempDir.h"
#include "screens/levelslist/LevelButton.h"
#include "screens/levelslist/LevelsListMenuScr.h"
#include "screens/levelslist/MyLevelsItemDetailsPopup.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"
#include "siege/game/ShootingContext.h"
#include "siege/slingshot/Slingshot.h"
#include "siege/slingshot/SlingshotStrings.h"
#include "support/Game.h"
#include "ui/component/LevelPreview.h"
#include "ui/screen/ScreenController.h"

using namespace SiegeVisit;

namespace {

// Plays the game through touches on named objects and checks the outcome both on the screen and in
// the user data. openMap takes a game from the main menu to the map; the other helpers find a
// level's button, turn a stored solution into a drag on the slingshot, and leave the end screen.
// Each test makes its own Game, while the screens and the user data are reached through the
// AppContext singleton. A reference to a screen holds only while that screen lives, so tests ask
// for the active map again after a siege or a restart.
UserDataController& user() { return *AppContext::singleton().userDataCtrl; }

// Needs the main menu to be showing or on its way. The waits after each find let the screen settle
// before it is touched or read.
LevelsListMenuScr& openMap(Game& game) {
    game.waitFor("play").wait(1).tap("play");
    game.waitFor("level1").wait(1.5);
    auto* map = active<LevelsListMenuScr>();
    EXPECT_NE(map, nullptr);
    return *map;
}

// The first shot of the level's proven three-star solution.
Shot solutionShot(int levelNum) {
    // Levels are padded to three digits, so level 1 reads the file "001", which has no extension.
    char name[8];
    std::snprintf(name, sizeof name, "%03d", levelNum);
    std::ifstream in(std::string(TARVOLIN_TEST_SOURCE_DIR) + "/content/levels/solutions/" + name);
    // With exceptions off, a missing or malformed file gives a discarded value, which the
    // is_object check below turns into a test failure instead of a throw.
    const auto solution = nlohmann::json::parse(in, nullptr, false);
    if (!solution.is_object() || !solution.contains("three")) {
        ADD_FAILURE() << "no three-star solution for level " << levelNum;
        return {};
    }
    // Only the first shot is read, so the helper suits levels whose solution wins with a single
    // pull.
    return parseShot(solution["three"].at(0).get<std::string>());
}

// Pulls the band from its centre to where it launches the shot's angle and power, and lets go.
void pullTheShot(Game& game, SiegeScr& siege, const Shot& shot) {
    // The pull is worked out in the band's own space and both ends are converted, since the drag
    // takes global points. pullFor wants radians: a shot of 90 degrees goes in as about 1.571.
    const SlingshotStrings& band = *siege.context()->slingshot()->strings;
    const Point from = band.localToGlobal({0, 0});
    const Point to =
        band.localToGlobal(SlingshotStrings::pullFor(shot.degrees * std::numbers::pi / 180, shot.power));
    game.drag(from.x, from.y, to.x, to.y, 0.5);
}

// ADD_FAILURE records the failure but does not leave the function, so the first button is returned
// to keep the reference valid.
const LevelButton& button(LevelsListMenuScr& map, int levelNum) {
    for (LevelButton* b : map.levelButtons())
        if (b->data().levelNum == levelNum) return *b;
    ADD_FAILURE() << "no button for level " << levelNum;
    return *map.levelButtons().front();
}

// Waits for the end screen's buttons and goes on to the map.
void continueFromTheEndScreen(Game& game) { game.waitFor("continue", 12).wait(1.2).tap("continue"); }

// For objects held by reference rather than found by name; the touch lands on the centre of their
// global bounds.
void tapAt(Game& game, const DisplayObject& object) {
    const Point c = object.getBounds(nullptr).center();
    game.touch(c.x, c.y);
}

}  // namespace

// Follows one player's data through a first win, a restart and a second win, so each part relies
// on what the one before it left behind.
TEST(CampaignJourney, ANewPlayerShootsWinsLevelOneAndKeepsItAfterARestart) {
    Game game;
    LevelsListMenuScr& map = openMap(game);
    EXPECT_EQ(map.crrMap(), 0);
    ASSERT_TRUE(map.pointerArrow() && map.pointerArrow()->parent());
    // The locations count from 0 and the levels from 1: level 1 stands at index 0, and after the
    // win the arrow is expected at index 1.
    EXPECT_EQ(map.pointerArrow()->x(), LevelsListMenuScr::bLocations[0].x);
    EXPECT_EQ(button(map, 2).number()->color(), LevelsListMenuScr::NUMBER_LOCKED);

    game.tap("level2").wait(0.5);
    EXPECT_TRUE(active<LevelsListMenuScr>()) << "a locked level does nothing";

    // Read before the siege opens, so that the later comparison covers all that the win pays.
    const int bananas = user().getBananas();
    game.tap("level1");
    SiegeScr& siege = waitForGame(game);
    EXPECT_EQ(siege.gameMode, GameMode::SINGLEPLAYER);
    EXPECT_EQ(siege.initMapData.levelNum, 1);
    ASSERT_TRUE(siege.initMapData.campaignMeta);
    readTheLessons(game);

    const Shot solution = solutionShot(1);
    pullTheShot(game, siege, solution);
    // The shot is counted by the time the drag returns, and one shot must be enough for the three
    // stars below.
    EXPECT_EQ(siege.context()->shooting()->gameResult.shotsCount, 1u);
    game.waitFor("endScreen", 20);
    for (const char* star : {"star1", "star2", "star3"}) game.waitFor(star, 6);
    continueFromTheEndScreen(game);
    game.waitFor("level2").wait(1.5);

    // The siege replaced the map screen, so the buttons are read from the one now active and not
    // from the earlier reference.
    LevelsListMenuScr& after = *active<LevelsListMenuScr>();
    EXPECT_EQ(button(after, 1).data().records.stars, 3u);
    EXPECT_TRUE(button(after, 2).data().unlocked);
    EXPECT_EQ(button(after, 2).number()->color(), LevelsListMenuScr::NUMBER_OPEN);
    EXPECT_EQ(after.pointerArrow()->x(), LevelsListMenuScr::bLocations[1].x);
    EXPECT_GT(user().getBananas(), bananas);

    // The references to screens taken so far are not used beyond this point; what the new map
    // shows has to come from the saved data.
    game.restart();
    LevelsListMenuScr& again = openMap(game);
    EXPECT_EQ(button(again, 1).data().records.stars, 3u);
    EXPECT_TRUE(button(again, 2).data().unlocked);

    // Winning it again keeps the stars and pays only the base reward.
    const int before = user().getBananas();
    // The lessons are not read this time: the replay goes straight to the shot.
    game.tap("level1");
    SiegeScr& replay = waitForGame(game);
    pullTheShot(game, replay, solution);
    continueFromTheEndScreen(game);
    game.waitFor("level2").wait(1.5);
    EXPECT_EQ(user().getBananas() - before, Conf::ig().REWARD_FOR_SINGLE);
    EXPECT_EQ(user().getCampaignMapData(1).records.stars, 3u);
    // The progress is the number of the level to beat next: 1 for a new player, 2 after level 1,
    // and still 2 after winning level 1 again.
    EXPECT_EQ(user().campaignProgress(), 2);
    EXPECT_EQ(active<LevelsListMenuScr>()->crrMap(), 0);
}

// The counterpart of the winning journey: the same route to the end screen, with the bananas as
// the one thing that may change.
TEST(CampaignJourney, AGameLostWithFiveShotsChangesNoStarsAndOpensNothing) {
    Game game;
    openMap(game);
    const int bananas = user().getBananas();
    game.tap("level1");
    SiegeScr& siege = waitForGame(game);
    readTheLessons(game);
    // Five soft shots that drop short of the tower.
    for (int shot = 0; shot < 5 && !game.find("endScreen"); ++shot) {
        // The band's centre is asked for before each pull, and the long wait lets a shot play out
        // before the next. The loop stops early if the end screen is already up.
        const Point c = siege.context()->slingshot()->strings->localToGlobal({0, 0});
        game.drag(c.x, c.y, c.x - 30, c.y - 10, 0.3).wait(5);
    }
    game.waitFor("endScreen", 20);
    // A finished game pays its base reward even without stars.
    const int paid = user().getBananas() - bananas;
    EXPECT_EQ(paid, Conf::ig().REWARD_FOR_SINGLE);
    continueFromTheEndScreen(game);
    EXPECT_FALSE(game.find("star1"));
    game.waitFor("level1").wait(1.5);
    EXPECT_EQ(user().campaignProgress(), 1);
    EXPECT_EQ(user().getCampaignMapData(1).records.stars, 0u);
    EXPECT_FALSE(user().getCampaignMapData(2).unlocked);
}

TEST(CampaignJourney, PagesTurnBySwipeAndPagerAndTheLocksSpeak) {
    Game game;
    LevelsListMenuScr& map = openMap(game);
    // The drags start from the middle of the stage, which leaves room to swipe either way.
    const float w = static_cast<float>(AppContext::singleton().stage->stageWidth());

    // A swipe to the right on the first page snaps back.
    game.drag(w / 2, 500, w / 2 + 400, 500, 0.3).wait(0.5);
    EXPECT_EQ(map.crrMap(), 0);
    // A short slow drag is a tap, one of 100 units released slowly snaps back, a fast one turns.
    game.drag(w / 2, 500, w / 2 - 100, 500, 1.5).wait(0.5);
    EXPECT_EQ(map.crrMap(), 0);
    game.drag(w / 2, 500, w / 2 - 400, 500, 0.3).wait(1);
    EXPECT_EQ(map.crrMap(), 1);
    // Pages count from 0 and hold ten levels: page index 1 starts with level 11, and index 9,
    // reached by "page10", ends with level 100.
    EXPECT_TRUE(game.find("level11"));
    EXPECT_FALSE(map.pointerArrow()->parent()) << "the arrow stays on the frontier page";
    // Nothing on this page has been won, so a button either has no stars or keeps them fully
    // transparent.
    for (LevelButton* b : map.levelButtons()) EXPECT_TRUE(!b->stars() || b->stars()->alpha() == 0);

    game.tap("page10").wait(1);
    EXPECT_EQ(map.crrMap(), 9);
    EXPECT_TRUE(game.find("level100"));
    game.drag(w / 2, 500, w / 2 - 400, 500, 0.3).wait(1);
    EXPECT_EQ(map.crrMap(), 9) << "no page after the last";
    game.tap("page1").wait(1);

    // A new player has not passed level 8, so both the build button and the cave answer with a
    // popup; the first must be dismissed before the cave can be tapped.
    game.tap("buildButton").waitFor("(tap to continue)").wait(0.5);
    EXPECT_TRUE(
        game.find("Build mode will be unlocked after level 8. In build mode you can rearrange the levels "
                  "and challenge other players."));
    dismissPopups(game);
    EXPECT_FALSE(map.builderMode());
    EXPECT_FLOAT_EQ(map.rebuildingButton()->alpha(), RebuildingButton::DISABLED_ALPHA);
    game.tap("cave");
    game.waitFor("(tap to continue)").wait(0.5);
    EXPECT_TRUE(
        game.find("Multiplayer will be unlocked after level 8. In multiplayer you can challenge other "
                  "players."));
}

TEST(CampaignJourney, BackWhileATurnedPageStillLoadsItsPictureLeavesForTheMainMenu) {
    Game game;
    LevelsListMenuScr& map = openMap(game);
    // Stepping one frame at a time stops as soon as the picture starts loading; a fixed wait could
    // miss that moment.
    game.tap("page3");
    // The page has slid out and its picture is on its way when back is pressed.
    while (!map.loadingPicture()) game.frames(1);
    game.pressBack().wait(2);
    EXPECT_EQ(AppContext::singleton().scrCtrl->activeScreenID(), "mainmenuScreen");
    EXPECT_TRUE(game.find("play"));
}

TEST(CampaignJourney, TheTipsOfTheProgressComeOnceWithTheirQuestion) {
    Game game;
    game.waitFor("play").wait(1);
    // The wins are in place before the map first opens, because the tip is expected on that visit.
    winUpTo(2);
    game.tap("play").waitFor("Did you know you can unlock and buy more powerful weapons!").wait(1);
    game.tap("(tap to continue)").waitFor("Visit the shop now?").wait(0.5);
    game.tap("No").wait(0.5);
    // Leaving for the main menu and opening the map again is the second visit, on which neither
    // the tip nor its question may return.
    game.pressBack().waitFor("play").wait(1).tap("play").waitFor("level1").wait(1.5);
    EXPECT_FALSE(game.find("Did you know you can unlock and buy more powerful weapons!"));
    EXPECT_FALSE(game.find("Visit the shop now?"));
}

TEST(CampaignJourney, ARebuiltLevelShowsItsPreviewInThePanelAndPlaysInTest) {
    Game game;
    game.waitFor("play").wait(1);
    winUpTo(8);
    // A rebuilt level 4 with its picture, as the editor's save leaves them.
    auto level = MapData::fromFile(false, LevelFiles::getCampaignLevelFile(4));
    ASSERT_TRUE(level);
    // One block fewer makes the rebuilt level differ from the shipped one, so the block count in
    // Test tells which file was loaded. The stats are updated after the change and before the
    // save.
    level->blocks.pop_back();
    level->updateStats();
    ASSERT_TRUE(LevelFiles::saveMapDataToFile(*level, "rebuilds/", "004").ok());
    Bitmap picture(350, 270);
    ASSERT_TRUE(Files::save(LevelFiles::getMyRebuildPreviewFile(4), picture.encodeJpeg(40)).ok());

    game.tap("play").waitFor("level1").wait(1.5);
    dismissPopups(game);
    LevelsListMenuScr& map = *active<LevelsListMenuScr>();
    game.tap("buildButton").wait(0.3);
    // Sent only 0.3 after the first tap, while the switch is still under way.
    tapAt(game, *map.rebuildingButton());
    game.wait(1);
    EXPECT_TRUE(map.builderMode()) << "a second tap during the switch is not taken";
    dismissPopups(game);

    // With levels 1 to 8 won, level 9 is the next to play but not yet beaten, so building on it is
    // still refused.
    game.tap("level9").waitFor("(tap to continue)").wait(0.5);
    EXPECT_TRUE(game.find("This level is locked!\nBeat it first to unlock it."));
    dismissPopups(game);

    game.tap("level4").waitFor("Edit").wait(1);
    MyLevelsItemDetailsPopup& panel = *map.buildPopup();
    EXPECT_TRUE(game.find("#4"));
    EXPECT_TRUE(panel.preview()->showsFile());
    EXPECT_EQ(panel.preview()->photo()->width(), 350);
    EXPECT_EQ(panel.preview()->photo()->height(), 270);

    game.tap("Test");
    SiegeScr& siege = waitForGame(game);
    EXPECT_EQ(siege.gameMode, GameMode::TEST);
    EXPECT_EQ(siege.initMapData.blocks.size(), level->blocks.size()) << "the rebuilt file is played";
    game.pressBack().wait(2);
    game.waitFor("Edit").wait(1);
    // Returning from Test brings the map back in builder mode with the popup of level 4 open, so
    // the player resumes where the test was started.
    LevelsListMenuScr& back = *active<LevelsListMenuScr>();
    EXPECT_TRUE(back.builderMode());
    ASSERT_TRUE(back.buildPopup());
    EXPECT_EQ(back.buildPopup()->levelData().mapData.levelNum, 4);
}

TEST(CampaignJourney, ALevelWhoseFileCannotBeReadShowsTheGeneralMessageAndTheMapStays) {
    // An application directory of links to the build's, without the last level's file.
    TempDir dir;
    const std::filesystem::path app = dir.root() / "app-links";
    // The path is made absolute because a relative link target would be resolved from the link's
    // own directory.
    const std::filesystem::path built = std::filesystem::absolute(TARVOLIN_TEST_APP_DIR);
    std::filesystem::create_directories(app);
    // The iterator gives a directory before its contents, so the parent exists when a link is
    // made. Directories are real and only files are links, so removing the level below deletes a
    // link and leaves the build's file alone. The temporary directory is declared before the game
    // and therefore outlives it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(built)) {
        const std::filesystem::path to = app / std::filesystem::relative(entry.path(), built);
        if (entry.is_directory())
            std::filesystem::create_directories(to);
        else
            std::filesystem::create_symlink(entry.path(), to);
    }
    const int missing = 100;
    std::filesystem::remove(app / LevelFiles::getCampaignLevelFile(missing));
    GameOptions options;
    options.appDir = app;
    Game game(options);
    game.waitFor("play").wait(1);
    // Winning levels 1 to 99 opens level 100, and the map then opens on the page that holds it,
    // with no page turned.
    winUpTo(missing - 1);
    const std::string button = "level" + std::to_string(missing);
    game.tap("play").waitFor(button).wait(1.5);
    dismissPopups(game);
    // The error is announced before the tap that causes it.
    game.expectError("No campaign level file for level " + std::to_string(missing));
    game.tap(button).waitFor("An error has occured. Please try again later").wait(0.5);
    EXPECT_TRUE(active<LevelsListMenuScr>());
}
