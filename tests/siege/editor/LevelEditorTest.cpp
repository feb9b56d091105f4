// The level editor worked by touches on a staged rebuild game: selecting, dragging, turning,
// undo and redo, the crash test and the way back, and the level the editor hands on.

#include <numbers>

#include "data/model/ErrorTexts.h"
#include "data/model/LevelFiles.h"
#include "siege/editor/EditorSupport.h"
#include "siege/game/ShootingContext.h"
#include "siege/game/ShootingLogic.h"
#include "siege/world/projectiles/Projectile.h"

namespace editortest {
namespace {

constexpr double PI = std::numbers::pi;

using LevelEditorTest = EditorTest;

TEST_F(LevelEditorTest, OpensInBuildModeWithTheLoadedLayoutAsItsOnlyStep) {
    open();
    EXPECT_TRUE(context().buildMode());
    EXPECT_EQ(history().length(), 1u);
    EXPECT_EQ(history().index(), 0);
    EXPECT_EQ(history().toString(), "[BuildingUndoManager length=1 index=0]");
    EXPECT_EQ(building().mode, BuildingMode::NORMAL);
    EXPECT_EQ(hud().bUndo()->content().alpha(), 0);
    EXPECT_EQ(hud().bRedo()->content().alpha(), 0);
    EXPECT_TRUE(hud().bExit()->content().visible());
    EXPECT_FALSE(hud().bBack()->content().visible());
    // The loaded layout is what a restart in the crash test would load.
    EXPECT_EQ(screen->initMapData.blocks.size(), 3u);
    EXPECT_EQ(screen->initMapData.targets.size(), 1u);
    // Nothing to lose: the exit leaves at once.
    tap(hud().bExit());
    EXPECT_TRUE(screen->leaving());
    EXPECT_EQ(screen->currentPopup(), nullptr);
    EXPECT_FALSE(hud().bExit()->content().visible());
}

TEST_F(LevelEditorTest, WithOnlyTheAgendaItOpensThePlayersRebuiltLevel) {
    MapData saved = fixtureLevel();
    saved.blocks.pop_back();
    ASSERT_TRUE(LevelFiles::saveMapDataToFile(saved, "rebuilds/", "007").ok());
    between.buildingAgenda.filename = "007";
    between.buildingAgenda.levelNum = 7;
    open(std::nullopt);
    ASSERT_TRUE(screen->gameStarted());
    EXPECT_EQ(world().objectsCount, 3);
    EXPECT_EQ(screen->initMapData.levelNum, 7);
    EXPECT_EQ(history().length(), 1u);
}

TEST_F(LevelEditorTest, AnAgendaWithoutAReadableLevelIsReportedAndLeft) {
    // No campaign level has this number, and the player never rebuilt it.
    between.buildingAgenda.levelNum = 999;
    ui->expectError("cannot read data/maps/single/999");
    open(std::nullopt);
    EXPECT_FALSE(screen->gameStarted());
    EXPECT_TRUE(ui->shows(std::string(ErrorTexts::message(ErrorTexts::GENERAL))));
    ui->tap(640, 480);
    ui->wait(1);
    EXPECT_TRUE(screen->leaving());
}

TEST_F(LevelEditorTest, SelectDragTurnThenUndoAndRedoTheWholeLayout) {
    open();
    SiegeObject& square = object(0);
    tap(square);
    ASSERT_EQ(building().selectedObject(), &square);
    EXPECT_EQ(building().mode, BuildingMode::SELECTION);
    ASSERT_NE(hud().selectionPanel(), nullptr);
    EXPECT_TRUE(hud().selectionPanel()->visible());
    EXPECT_TRUE(hud().bBack()->content().visible());
    EXPECT_FALSE(hud().bExit()->content().visible());

    // A drag on the panel's move area moves the square by the finger, y up.
    const double k = context().camera()->zoom() * ui->s();
    drag(centre(*hud().selectionPanel()->hitArea()), {100, -60});
    EXPECT_NEAR(square.x(), 650 + 100 / k, 1e-3);
    EXPECT_NEAR(square.y(), 24 + 60 / k, 1e-3);
    ui->wait(0.1);

    // Right turns clockwise, left anticlockwise; each adds to the angle asked before.
    tapAt(centre(*hud().selectionPanel()->buttonRotateRight()));
    ui->wait(0.3);
    EXPECT_NEAR(square.rotation(), -PI / 4, 1e-5);
    tapAt(centre(*hud().selectionPanel()->buttonRotateLeft()));
    tapAt(centre(*hud().selectionPanel()->buttonRotateLeft()));
    ui->wait(0.3);
    EXPECT_NEAR(square.rotation(), PI / 4, 1e-5);
    // Undo waits until the selection ends.
    EXPECT_EQ(hud().bUndo()->content().alpha(), 0);

    tapNothing();
    EXPECT_EQ(building().selectedObject(), nullptr);
    EXPECT_EQ(history().length(), 2u);
    ui->wait(0.3);
    EXPECT_EQ(hud().bUndo()->content().alpha(), 1);
    const LevelLists moved = world().levelSnapshot();

    tap(hud().bUndo());
    ui->wait(0.1);
    EXPECT_EQ(history().index(), 0);
    EXPECT_NEAR(object(0).x(), 650, 1e-3);
    EXPECT_NEAR(object(0).rotation(), 0, 1e-5);
    EXPECT_EQ(world().objectsCount, 4);
    EXPECT_EQ(hud().bUndo()->content().alpha(), 0);
    EXPECT_EQ(hud().bRedo()->content().alpha(), 1);

    tap(hud().bRedo());
    ui->wait(0.1);
    EXPECT_EQ(history().index(), 1);
    EXPECT_NEAR(object(0).x(), (*moved.blocks)[0].x, 1e-3);
    EXPECT_NEAR(object(0).rotation(), PI / 4, 1e-5);

    // Now there is something to lose.
    tap(hud().bExit());
    EXPECT_FALSE(screen->leaving());
    ASSERT_NE(screen->currentPopup(), nullptr);
    EXPECT_TRUE(ui->shows("You will lose all your changes to the level. Are you sure you want to exit?"));
}

TEST_F(LevelEditorTest, ASelectionLeftUnchangedRecordsNothing) {
    open();
    tap(object(0));
    tapNothing();
    ui->wait(0.3);
    EXPECT_EQ(history().length(), 1u);
    EXPECT_EQ(hud().bUndo()->content().alpha(), 0);
}

TEST_F(LevelEditorTest, ATapOnAnotherObjectOnlyEndsTheSelection) {
    open();
    tap(object(0));
    tap(object(1));
    EXPECT_EQ(building().selectedObject(), nullptr);
    tap(object(1));
    EXPECT_EQ(building().selectedObject(), &object(1));
}

TEST_F(LevelEditorTest, TheMarkerFollowsTheShape) {
    open();
    const struct {
        std::size_t index;
        int marker;
    } cases[] = {{3, BuildingSelectionPanel::CIRCLE},
                 {1, BuildingSelectionPanel::TRIANGLE},
                 {0, BuildingSelectionPanel::SQUARE}};
    for (const auto& c : cases) {
        building().logic->deselectObject();
        tap(object(c.index));
        ASSERT_EQ(building().selectedObject(), &object(c.index)) << c.index;
        EXPECT_EQ(hud().selectionPanel()->selectionMarker()->currentStateN(), c.marker) << c.index;
    }
    // The brackets reach 35 world units beyond each side.
    const Rect r = hud().selectionPanel()->selectionBrackets()->getBounds(&world().graphics());
    EXPECT_NEAR(r.width, 48 + 70, 1.5);
}

TEST_F(LevelEditorTest, TheBackKeyEndsASelectionAndOtherwiseRunsTheExit) {
    open();
    tap(object(0));
    ui->back();
    EXPECT_EQ(building().selectedObject(), nullptr);
    EXPECT_FALSE(screen->leaving());
    ui->back();
    EXPECT_TRUE(screen->leaving());
}

TEST_F(LevelEditorTest, TheHudIgnoresTouchesWhileItAnimatesIn) {
    open();
    context().setBuildMode(false);
    context().setBuildMode(true);
    ui->wait(0.5);
    EXPECT_FALSE(hud().enabled());
    tap(hud().bExit());
    EXPECT_FALSE(screen->leaving());
    ui->wait(0.1);
    EXPECT_TRUE(hud().enabled());
    tap(hud().bExit());
    EXPECT_TRUE(screen->leaving());
}

TEST_F(LevelEditorTest, TheCrashTestPopsOutItsOwnButtonsAndLeavesUndoStill) {
    open();
    tap(object(0));
    drag(centre(*hud().selectionPanel()->hitArea()), {0, -100});
    tapNothing();
    ui->wait(0.3);
    DisplayObject& undo = hud().bUndo()->content();
    ASSERT_EQ(undo.alpha(), 1);
    const float undoScale = undo.scaleX();
    tap(hud().bCrashTest());
    ui->wait(0.15);  // past the pull-back of the pop-out's curve
    EXPECT_LT(hud().bCrashTest()->content().alpha(), 0.9f);
    EXPECT_EQ(undo.alpha(), 1);
    EXPECT_FLOAT_EQ(undo.scaleX(), undoScale);
    ui->wait(0.2);
    EXPECT_FALSE(context().buildMode());
    EXPECT_FALSE(hud().visible());
}

TEST_F(LevelEditorTest, CrashTestShootsTheEditedLayoutAndTheWayBackRestoresIt) {
    open();
    SiegeObject& square = object(0);
    tap(square);
    drag(centre(*hud().selectionPanel()->hitArea()), {0, -100});
    const double liftedY = object(0).y();
    const unsigned before = history().length();

    tap(hud().bCrashTest());
    EXPECT_EQ(building().selectedObject(), nullptr);
    // The change and the crash test's own step.
    EXPECT_EQ(history().length(), before + 2);
    ui->wait(0.3);
    ASSERT_FALSE(context().buildMode());
    EXPECT_FALSE(hud().visible());
    EXPECT_TRUE(context().physicsOn());
    EXPECT_TRUE(history().hasUndos());
    // A restart would load the layout the crash test began with.
    EXPECT_NEAR(screen->initMapData.blocks[0].y, liftedY, 1e-3);

    // The lifted square falls under physics, and a shot flies.
    ShootingLogic& shooting = *context().shooting()->logic;
    shooting.selectProjectile(1);
    shooting.shootProjectile(0.8, 0.5);
    ui->wait(1.5);
    EXPECT_LT(object(0).y(), liftedY - 1);

    // Back to the editor, as the crash test's back button does it.
    history().undo();
    history().clearAfterIndex();
    context().setBuildMode(true);
    ui->wait(0.7);
    EXPECT_EQ(history().length(), before + 1);
    EXPECT_NEAR(object(0).y(), liftedY, 1e-3);
    for (const auto& o : world().objects()) {
        EXPECT_EQ(o->asProjectile(), nullptr);
        EXPECT_TRUE(o->atMaxLife());
    }
    EXPECT_TRUE(hud().visible());
    EXPECT_TRUE(hud().enabled());
}

}  // namespace
}  // namespace editortest
