#pragma once
// A rebuild game on the real siege screen, worked by touches: the stage, a small level of a big
// square, a triangle, a turned square and a banana, and the points on the screen of world points.

#include <cmath>

#include "engine/display/SmartDisplayObject.h"
#include "platform/controls/Scale9Image.h"
#include "siege/SiegeScreenStage.h"
#include "siege/editor/BuildingContext.h"
#include "siege/hud/Hud.h"
#include "siege/hud/TempButton.h"
#include "siege/hud/building/BuildingSelectionPanel.h"
#include "siege/hud/building/HudBuilding.h"
#include "siege/world/SiegeObject.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/camera/SiegeCamera.h"

namespace editortest {

// Block material and model ids: wood; the 48 square, the 48 triangle.
inline constexpr int WOOD = 10, SQUARE48 = 10, TRIANGLE48 = 7;

// Objects in the world's order: the square, the triangle, the turned square, the banana.
inline MapData fixtureLevel() {
    MapData map;
    map.name = "7";
    map.blocks = {
        {650, 24, 0, WOOD, SQUARE48}, {950, 24, 0, WOOD, TRIANGLE48}, {800, 300, 0.3, WOOD, SQUARE48}};
    map.targets = {{800, 40, 0, std::nullopt, std::nullopt}};
    map.updateStats();
    map.levelNum = 7;
    return map;
}

class EditorTest : public UiTest {
protected:
    void TearDown() override {
        game.close();
        UiTest::TearDown();
    }

    // The editor, loaded, with its HUD in.
    SiegeScr& open(std::optional<MapData> level = fixtureLevel()) {
        return game.open(GameMode::REBUILDING, std::move(level));
    }

    SiegeContext& context() { return *screen->context(); }
    BuildingContext& building() { return *context().building(); }
    BuildingUndoManager& history() { return *building().history; }
    HudBuilding& hud() { return *context().hud()->building(); }
    SiegeWorld& world() { return *context().world(); }
    SiegeObject& object(std::size_t i) { return *world().objects().at(i); }

    // Where a world point shows on the stage.
    Point onScreen(double x, double y) { return world().graphics().localToGlobal({float(x), float(-y)}); }
    Point onScreen(SiegeObject& o) { return onScreen(o.x(), o.y()); }

    void tapAt(Point p) {
        ui->tap(p.x, p.y);
        ui->wait(1.0 / 60);
    }
    // Selecting waits for the panel to open.
    void tap(SiegeObject& o) {
        tapAt(onScreen(o));
        ui->wait(0.4);
    }
    void tap(TempButton* b) { tapAt(centre(b->content())); }
    // Empty sky over the level.
    void tapNothing() { tapAt(onScreen(1100, 450)); }
    static Point centre(const DisplayObject& o) {
        const Rect r = o.getBounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    // A touch from a point by a movement, in steps of one frame.
    void drag(Point from, Point by, int steps = 10) {
        ui->down(from.x, from.y);
        for (int i = 1; i <= steps; ++i) {
            ui->stage().touch(1, TouchPhase::moved, from.x + by.x * i / steps, from.y + by.y * i / steps,
                              Clock::nowMs() / 1000);
            ui->wait(1.0 / 60);
        }
        ui->up(from.x + by.x, from.y + by.y);
        ui->wait(1.0 / 60);
    }

    SiegeScreenStage game{*ui};
    std::unique_ptr<UserDataController>& user = game.user;
    InterscreenData& between = game.between;
    std::shared_ptr<SiegeScr>& screen = game.screen;
};

}  // namespace editortest
