// The siege game's controls as a player's fingers meet them: the weapons menu and the last of a
// weapon, the fruit that spits its seeds at a tap in flight, the camera slid by one finger and
// pinched by two, and the back key in each state of the game and of the editor.

#include <gtest/gtest.h>

#include "SiegeVisit.h"

#include <functional>

#include "data/model/LevelFiles.h"
#include "data/model/ShootingGameResult.h"
#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Stage.h"
#include "platform/host/Clock.h"
#include "screens/levelslist/LevelsListMenuScr.h"
#include "screens/levelslist/MyLevelsItemDetailsPopup.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"
#include "siege/editor/BuildingContext.h"
#include "siege/editor/BuildingLogic.h"
#include "siege/game/ShootingContext.h"
#include "siege/game/ShootingLogic.h"
#include "siege/hud/Hud.h"
#include "siege/hud/shooting/HudShooting.h"
#include "siege/hud/weapons/ProjectilesMenu.h"
#include "siege/hud/weapons/ProjectilesMenuItem.h"
#include "siege/slingshot/Slingshot.h"
#include "siege/slingshot/SlingshotStrings.h"
#include "siege/world/SiegeObject.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/camera/SiegeCamera.h"
#include "siege/world/projectiles/Projectile.h"
#include "siege/world/projectiles/ProjectileFactory.h"
#include "support/Game.h"
#include "ui/screen/ScreenController.h"

namespace {

using namespace SiegeVisit;

UserDataController& user() { return *AppContext::singleton().userDataCtrl; }

void setSupply(int weapon, int count) {
    user().offsetProjectileSupplyCount(weapon, count - user().getProjectileSupplyCount(weapon));
}

// From the main menu to a campaign level, its tip read and its how-to-play overlay left up when
// asked, closed by its pages otherwise.
SiegeScr& playLevel(Game& game, int levelNum = 1, bool keepHowToPlay = false) {
    game.waitFor("play").wait(1).tap("play");
    game.waitFor("level1").wait(1.5);
    dismissPopups(game);
    game.tap("level" + std::to_string(levelNum));
    SiegeScr& siege = waitForGame(game);
    dismissPopups(game);
    if (!keepHowToPlay)
        for (int page = 0; page < 4 && game.find("howToPlay"); ++page) game.touch(640, 300).wait(0.8);
    return siege;
}

// The rebuilt level 4 open in the editor, reached through the map's builder mode.
SiegeScr& openEditor(Game& game) {
    game.waitFor("play").wait(1);
    winUpTo(8);
    game.tap("play").waitFor("level1").wait(1.5);
    dismissPopups(game);
    LevelsListMenuScr& map = *active<LevelsListMenuScr>();
    game.tap("buildButton").wait(0.3);
    const Point c = map.rebuildingButton()->getBounds(nullptr).center();
    game.touch(c.x, c.y).wait(1);
    dismissPopups(game);
    game.tap("level4").waitFor("Edit").wait(1).tap("Edit");
    SiegeScr& siege = waitForGame(game);
    dismissPopups(game);
    EXPECT_EQ(siege.gameMode, GameMode::REBUILDING);
    EXPECT_TRUE(siege.context()->buildMode());
    return siege;
}

// Pulls the band back from its centre and lets go, as a finger does.
void pullAndRelease(Game& game, SiegeScr& siege, float dx = -150, float dy = 40) {
    const Point c = siege.context()->slingshot()->strings->localToGlobal({0, 0});
    game.drag(c.x, c.y, c.x + dx, c.y + dy, 0.3);
}

ProjectilesMenu& weapons(SiegeScr& siege) { return *siege.context()->hud()->shooting()->projectilesMenu(); }
ShootingLogic& logic(SiegeScr& siege) { return *siege.context()->shooting()->logic; }

int countOf(SiegeScr& siege, int typeID) {
    int n = 0;
    for (const auto& o : siege.context()->world()->objects())
        if (Projectile* p = o->asProjectile(); p && p->typeID == typeID) ++n;
    return n;
}

// Taps a weapon's cell, and waits for the menu to open or close.
void tapWeapon(Game& game, int weapon) {
    game.tap("projectile" + std::to_string(weapon)).wait(ProjectilesMenu::OPEN_TIME + 0.2);
}

}  // namespace

TEST(SiegeControlsJourney, AWeaponIsChosenFromTheMenuAndItsLastShotFallsBackToTheStraw) {
    Game game;
    game.waitFor("play").wait(1);
    setSupply(ProjectileFactory::WOOD, 1);
    SiegeScr& siege = playLevel(game);
    ProjectilesMenu& menu = weapons(siege);
    ASSERT_EQ(menu.selected()->vo.ID, static_cast<unsigned>(ProjectileFactory::STRAW));

    // The closed menu shows the straw alone; a tap opens it and a tap on the wood chooses it.
    tapWeapon(game, ProjectileFactory::STRAW);
    ASSERT_TRUE(menu.isOpen());
    tapWeapon(game, ProjectileFactory::WOOD);
    EXPECT_FALSE(menu.isOpen());
    EXPECT_EQ(logic(siege).selectedWeapon, ProjectileFactory::WOOD);

    // The one wooden ball flies; the menu shows the straw again and the wood crossed out.
    pullAndRelease(game, siege);
    EXPECT_EQ(siege.context()->shooting()->gameResult.shotsCount, 1u);
    EXPECT_EQ(user().getProjectileSupplyCount(ProjectileFactory::WOOD), 0);
    EXPECT_EQ(logic(siege).selectedWeapon, ProjectileFactory::STRAW);
    game.wait(0.5);
    EXPECT_EQ(menu.selected()->vo.ID, static_cast<unsigned>(ProjectileFactory::STRAW));

    // Chosen again, the spent weapon offers the shop and the straw stays.
    game.wait(3);
    tapWeapon(game, ProjectileFactory::STRAW);
    ASSERT_TRUE(menu.isOpen());
    tapWeapon(game, ProjectileFactory::WOOD);
    game.wait(0.6);
    ASSERT_NE(siege.currentPopup(), nullptr);
    bool offered = false;
    for (const std::string& text : game.visibleTexts())
        offered = offered || text.starts_with("Would you like to buy some ");
    EXPECT_TRUE(offered);
    EXPECT_EQ(logic(siege).selectedWeapon, ProjectileFactory::STRAW);
    EXPECT_EQ(menu.selected()->vo.ID, static_cast<unsigned>(ProjectileFactory::STRAW));
}

TEST(SiegeControlsJourney, TheFruitSpitsItsSeedsAtATapInFlightAndOnlyOnce) {
    Game game;
    game.waitFor("play").wait(1);
    setSupply(ProjectileFactory::FRUIT, 2);
    SiegeScr& siege = playLevel(game);
    tapWeapon(game, ProjectileFactory::STRAW);
    tapWeapon(game, ProjectileFactory::FRUIT);
    ASSERT_EQ(logic(siege).selectedWeapon, ProjectileFactory::FRUIT);

    pullAndRelease(game, siege, -120, 60);
    game.wait(0.3);
    ASSERT_EQ(countOf(siege, ProjectileFactory::FRUIT), 1);
    EXPECT_TRUE(siege.context()->activeAbilityAwaits());
    // A tap anywhere in the world, away from the HUD, splits it.
    game.touch(900, 300).wait(0.6);
    EXPECT_FALSE(siege.context()->activeAbilityAwaits());
    EXPECT_GE(countOf(siege, ProjectileFactory::FRUIT_SEED), 1);
    EXPECT_EQ(countOf(siege, ProjectileFactory::FRUIT), 0);
    // A second tap in the same flight neither splits nor shoots again.
    const unsigned shots = siege.context()->shooting()->gameResult.shotsCount;
    game.touch(900, 300).wait(0.2);
    EXPECT_EQ(siege.context()->shooting()->gameResult.shotsCount, shots);
    EXPECT_EQ(user().getProjectileSupplyCount(ProjectileFactory::FRUIT), 1);
}

TEST(SiegeControlsJourney, OneFingerSlidesTheCameraAndTwoPinchIt) {
    Game game;
    SiegeScr& siege = playLevel(game);
    SiegeContext& c = *siege.context();
    SiegeCamera& camera = *c.camera();
    GraphicalWorld& world = c.world()->graphics();

    // The world point under the finger stays under it along the slide.
    const Point before = world.globalToLocal({900, 400});
    game.drag(900, 400, 600, 400, 0.4).wait(0.1);
    const Point after = world.localToGlobal(before);
    EXPECT_NEAR(after.x, 600, 2);
    EXPECT_EQ(c.shooting()->gameResult.shotsCount, 0u) << "a slide shoots nothing";

    // Two fingers drawing together zoom out, apart again zoom back in.
    Stage& stage = game.app().engine().stage();
    auto pinch = [&](float fromGap, float toGap) {
        const float cx = 700, y = 400;
        stage.touch(0, TouchPhase::began, cx - fromGap / 2, y, Clock::nowMs() / 1000);
        stage.touch(1, TouchPhase::began, cx + fromGap / 2, y, Clock::nowMs() / 1000);
        for (int i = 1; i <= 12; ++i) {
            game.frames(1);
            const float gap = fromGap + (toGap - fromGap) * static_cast<float>(i) / 12;
            stage.touch(0, TouchPhase::moved, cx - gap / 2, y, Clock::nowMs() / 1000);
            stage.touch(1, TouchPhase::moved, cx + gap / 2, y, Clock::nowMs() / 1000);
        }
        stage.touch(0, TouchPhase::ended, cx - toGap / 2, y, Clock::nowMs() / 1000);
        stage.touch(1, TouchPhase::ended, cx + toGap / 2, y, Clock::nowMs() / 1000);
        game.frames(2);
    };
    const double zoom = camera.zoom();
    pinch(500, 200);
    const double out = camera.zoom();
    EXPECT_LT(out, zoom);
    EXPECT_GE(out, SiegeCamera::ZOOM_MIN);
    pinch(200, 500);
    EXPECT_GT(camera.zoom(), out);
    EXPECT_EQ(c.shooting()->gameResult.shotsCount, 0u) << "a pinch shoots nothing";
}

// The back key in each state of a campaign game: what is up before, and what it leaves.
TEST(SiegeControlsJourney, TheBackKeyInEachStateOfTheGame) {
    struct Case {
        const char* state;
        std::function<void(Game&, SiegeScr&)> reach;
        std::function<void(Game&, SiegeScr&)> expect;
    };
    const Case cases[] = {
        {"playing", [](Game&, SiegeScr&) {},
         [](Game& game, SiegeScr& siege) {
             EXPECT_TRUE(game.find("Really give up?"));
             EXPECT_TRUE(siege.context()->paused());
         }},
        {"a popup up",
         [](Game& game, SiegeScr&) {
             game.pressBack().wait(0.6);
             ASSERT_TRUE(game.find("Really give up?"));
         },
         [](Game& game, SiegeScr& siege) {
             EXPECT_TRUE(game.find("Really give up?")) << "the popup stays for its own buttons";
             EXPECT_EQ(active<SiegeScr>(), &siege);
         }},
        {"the weapons menu open",
         [](Game& game, SiegeScr& siege) {
             tapWeapon(game, ProjectileFactory::STRAW);
             ASSERT_TRUE(weapons(siege).isOpen());
         },
         [](Game& game, SiegeScr& siege) {
             EXPECT_FALSE(weapons(siege).isOpen());
             EXPECT_FALSE(game.find("Really give up?"));
             EXPECT_FALSE(siege.context()->paused());
         }},
        {"the how-to-play overlay", [](Game&, SiegeScr& siege) { ASSERT_TRUE(siege.howToPlay()); },
         [](Game& game, SiegeScr& siege) {
             EXPECT_FALSE(siege.howToPlay());
             EXPECT_FALSE(game.find("Really give up?"));
             EXPECT_FALSE(siege.context()->paused());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Game game;
        SiegeScr& siege = playLevel(game, 1, std::string_view(c.state) == "the how-to-play overlay");
        c.reach(game, siege);
        game.pressBack().wait(0.8);
        c.expect(game, siege);
    }
}

TEST(SiegeControlsJourney, TheBackKeyOnTheEndScreenGoesOnToTheMap) {
    Game game;
    SiegeScr& siege = playLevel(game);
    pullAndRelease(game, siege);
    game.wait(0.5);
    SiegeWorld& world = *siege.context()->world();
    std::vector<std::pair<double, double>> targets;
    for (const auto& o : world.objects())
        if (o->isTreasure()) targets.emplace_back(o->x(), o->y());
    for (const auto& [x, y] : targets) world.doAreaDamage(x, y, 10, 1e6);
    game.waitFor("endScreen", 6).waitFor("continue", 12).wait(1.2);
    game.pressBack();
    game.waitFor("level2", 5);
    EXPECT_TRUE(active<LevelsListMenuScr>());
}

TEST(SiegeControlsJourney, TheBackKeyInTheEditorDeselectsThenLeavesAndInTheCrashTestReturns) {
    Game game;
    SiegeScr& siege = openEditor(game);
    BuildingContext& building = *siege.context()->building();

    // A selected block: back lets it go and the editor stays.
    SiegeObject* block = nullptr;
    for (const auto& o : siege.context()->world()->objects())
        if (!o->isTreasure() && !o->asProjectile()) block = o.get();
    ASSERT_NE(block, nullptr);
    const Point at = block->graphics->getBounds(nullptr).center();
    game.touch(at.x, at.y).wait(0.3);
    ASSERT_TRUE(building.hasSelection());
    game.pressBack().wait(0.5);
    EXPECT_FALSE(building.hasSelection());
    EXPECT_EQ(active<SiegeScr>(), &siege);

    // The crash test: back returns to the editor, as its own back button does.
    game.tap("buttonCrashTest").wait(1.5);
    ASSERT_FALSE(siege.context()->buildMode());
    game.pressBack().wait(1.5);
    EXPECT_TRUE(siege.context()->buildMode());
    EXPECT_FALSE(game.find("You will lose all your changes to the level. Are you sure you want to exit?"));
    EXPECT_EQ(active<SiegeScr>(), &siege);

    // Nothing selected and nothing to undo: back leaves the editor for the map at once.
    game.pressBack();
    game.waitFor("level1", 6);
    EXPECT_TRUE(active<LevelsListMenuScr>());
}

// A slide that the finger ends while a question holds the game ends there: the next pull of the
// band moves the band, not the view as well.
TEST(SiegeControlsJourney, ASlideEndedUnderAQuestionDoesNotCarryIntoTheNextPull) {
    Game game;
    SiegeScr& siege = playLevel(game);
    Stage& stage = game.app().engine().stage();
    const auto now = [] { return Clock::nowMs() / 1000; };
    const auto moveFinger = [&](Point from, Point step, int steps) {
        for (int i = 1; i <= steps; ++i) {
            game.frames(1);
            stage.touch(0, TouchPhase::moved, from.x + step.x * static_cast<float>(i),
                        from.y + step.y * static_cast<float>(i), now());
        }
    };

    // The view slides towards the slingshot; the back key asks its question before the finger lifts.
    stage.touch(0, TouchPhase::began, 700, 400, now());
    moveFinger({700, 400}, {20, 0}, 10);
    game.pressBack().wait(0.6);
    ASSERT_TRUE(game.find("Really give up?"));
    stage.touch(0, TouchPhase::ended, 900, 400, now());
    game.frames(1);
    game.tap("CANCEL").wait(0.6);
    ASSERT_FALSE(siege.context()->paused());

    const GraphicalWorld& world = siege.context()->world()->graphics();
    const float viewX = world.x(), viewY = world.y();
    const Point band = siege.context()->slingshot()->strings->localToGlobal({0, 0});
    stage.touch(0, TouchPhase::began, band.x, band.y, now());
    moveFinger(band, {-10, 3}, 10);
    // The view may still settle onto its edge by a pixel or two; the pull itself goes 100 wide.
    EXPECT_NEAR(world.x(), viewX, 5) << "the pull moves the band alone";
    EXPECT_NEAR(world.y(), viewY, 5);
    EXPECT_FALSE(siege.context()->movingCamera());
    stage.touch(0, TouchPhase::ended, band.x - 100, band.y + 30, now());
    game.frames(1);
    EXPECT_EQ(siege.context()->shooting()->gameResult.shotsCount, 1u) << "the pull was a shot";
}

// While the crash test's HUD leaves, for the editor or with a saved level, the back key waits:
// a second exit would drop what the first one ends with.
TEST(SiegeControlsJourney, TheBackKeyWaitsWhileTheCrashTestLeavesSoTheSaveIsKept) {
    const std::string question =
        "You will lose all your changes to the level. Are you sure you want to exit?";
    Game game;
    SiegeScr& siege = openEditor(game);
    SiegeContext& c = *siege.context();

    // Into the crash test, with the key pressed as the editor's buttons go.
    game.tap("buttonCrashTest").pressBack().wait(1.5);
    ASSERT_FALSE(game.find(question));
    EXPECT_FALSE(c.buildMode());
    dismissPopups(game);

    // Back to the editor, with the key pressed twice.
    game.pressBack().pressBack().wait(1.5);
    ASSERT_FALSE(game.find(question));
    EXPECT_TRUE(c.buildMode());
    EXPECT_FALSE(c.paused());

    // Saved from the crash test, with the key pressed at once and again 0.15 s later.
    game.tap("buttonCrashTest").wait(1.5);
    dismissPopups(game);
    game.waitFor("buttonSave").wait(0.5);
    game.tap("buttonSave").pressBack().wait(0.15).pressBack();
    game.waitFor("Edit", 15);
    EXPECT_TRUE(LevelFiles::rebuildExists(4));
    EXPECT_TRUE(active<LevelsListMenuScr>());
}
