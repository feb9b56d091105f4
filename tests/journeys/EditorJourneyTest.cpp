// A player past level 8 rebuilds a level by touches: opens it from the map's build popup, selects
// a block, drags and turns it, undoes and redoes, crash-tests the level and comes back, then saves
// it; the rebuilt level and its preview are then in the build popup and play in Test.

#include <gtest/gtest.h>

#include <cmath>

#include "SiegeVisit.h"

#include "data/model/LevelFiles.h"
#include "data/model/ShootingGameResult.h"
#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "platform/host/Files.h"
#include "screens/levelslist/LevelsListMenuScr.h"
#include "screens/levelslist/MyLevelsItemDetailsPopup.h"
#include "siege/SiegeContext.h"
#include "siege/SiegeScr.h"
#include "siege/editor/BuildingContext.h"
#include "siege/editor/BuildingUndoManager.h"
#include "siege/world/SiegeObject.h"
#include "siege/world/SiegeWorld.h"
#include "support/Game.h"
#include "ui/component/LevelPreview.h"
#include "ui/screen/ScreenController.h"

namespace {

using namespace SiegeVisit;

void touchCentre(Game& game, const DisplayObject& o) {
    const Point c = o.getBounds(nullptr).center();
    game.touch(c.x, c.y);
}

// The widest block of the level, the easiest to take hold of.
SiegeObject& widestBlock(SiegeWorld& world) {
    SiegeObject* best = nullptr;
    for (const auto& o : world.objects())
        if (!o->isTreasure() && o->graphics &&
            (!best || o->graphics->getBounds(nullptr).width > best->graphics->getBounds(nullptr).width))
            best = o.get();
    EXPECT_NE(best, nullptr);
    return *best;
}

bool anyObjectAt(const SiegeWorld& world, double x) {
    for (const auto& o : world.objects())
        if (std::abs(o->x() - x) < 0.5) return true;
    return false;
}

}  // namespace

TEST(EditorJourney, ALevelIsRebuiltCrashTestedSavedAndPlayedInTest) {
    Game game;
    game.waitFor("play").wait(1);
    winUpTo(8);
    game.tap("play").waitFor("level1").wait(1.5);
    dismissPopups(game);
    LevelsListMenuScr& map = *active<LevelsListMenuScr>();
    game.tap("buildButton").wait(0.3);
    touchCentre(game, *map.rebuildingButton());
    game.wait(1);
    dismissPopups(game);
    game.tap("level4").waitFor("Edit").wait(1);
    game.tap("Edit");

    SiegeScr& editor = waitForGame(game);
    ASSERT_EQ(editor.gameMode, GameMode::REBUILDING);
    SiegeContext& c = *editor.context();
    ASSERT_TRUE(c.buildMode());
    dismissPopups(game);
    BuildingUndoManager& history = *c.building()->history;
    const unsigned steps = history.length();

    // Select the block and drag it by its panel.
    SiegeObject& block = widestBlock(*c.world());
    const double x0 = block.x(), r0 = block.rotation();
    touchCentre(game, *block.graphics);
    game.wait(0.6);
    ASSERT_TRUE(c.building()->hasSelection());
    const Point grip = game.find("moveHitarea")->getBounds(nullptr).center();
    game.drag(grip.x, grip.y, grip.x - 60, grip.y - 40, 0.4).wait(0.5);
    EXPECT_NE(block.x(), x0);
    // Turned a step clockwise; letting go of the block records the step.
    game.tap("buttonRotateRight").wait(0.5);
    EXPECT_NE(block.rotation(), r0);
    const double xEdited = block.x();
    game.touch(1100, 150).wait(0.8);
    ASSERT_FALSE(c.building()->hasSelection());
    EXPECT_EQ(history.length(), steps + 1);
    // Undo puts the level back as it was, redo brings the edit back; the level is built anew.
    game.tap("buttonUndo").wait(0.8);
    EXPECT_TRUE(anyObjectAt(*c.world(), x0));
    EXPECT_FALSE(anyObjectAt(*c.world(), xEdited));
    game.tap("buttonRedo").wait(0.8);
    EXPECT_TRUE(anyObjectAt(*c.world(), xEdited));

    // The crash test runs the world, and the way back brings the edited level back.
    game.tap("buttonCrashTest").wait(1.5);
    EXPECT_FALSE(c.buildMode());
    dismissPopups(game);
    game.tap("buttonBack").wait(1.5);
    ASSERT_TRUE(c.buildMode());
    dismissPopups(game);
    EXPECT_TRUE(anyObjectAt(*c.world(), xEdited)) << "the edited block is where it was left";

    // Saved from the crash test: the level file, then its picture.
    game.tap("buttonCrashTest").wait(1.5);
    dismissPopups(game);
    game.tap("buttonSave");
    game.waitFor("Edit", 15).wait(1);
    EXPECT_TRUE(LevelFiles::rebuildExists(4));
    EXPECT_TRUE(Files::exists(Files::Root::storage, LevelFiles::getMyRebuildPreviewFile(4)));
    EXPECT_TRUE(AppContext::singleton().userDataCtrl->getCampaignMapData(4).rebuilt());

    LevelsListMenuScr& back = *active<LevelsListMenuScr>();
    ASSERT_TRUE(back.buildPopup());
    MyLevelsItemDetailsPopup& panel = *back.buildPopup();
    EXPECT_TRUE(panel.preview()->showsFile());
    EXPECT_EQ(panel.preview()->photo()->width(), 350);
    EXPECT_EQ(panel.preview()->photo()->height(), 270);

    game.tap("Test");
    SiegeScr& test = waitForGame(game);
    EXPECT_EQ(test.gameMode, GameMode::TEST);
    EXPECT_TRUE(anyObjectAt(*test.context()->world(), xEdited)) << "Test plays the rebuilt level";
}
