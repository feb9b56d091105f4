// The editor's rules of place and angle, and where a touch counts as a tap: the level area
// bounds every drag, angles snap to eighths of a turn, and the travel limits of a tap.

#include <numbers>

#include "siege/editor/EditorSupport.h"
#include "siege/input/InputEvent.h"
#include "siege/input/SiegeInputHandler.h"

namespace editortest {
namespace {

constexpr double PI = std::numbers::pi;

using EditorRulesTest = EditorTest;

TEST_F(EditorRulesTest, DragsStopAtTheLevelAreaAndTheGround) {
    open();
    // The 48 square reaches 24 each way; the area's lower edge of -40 is never used.
    const struct {
        std::size_t index;
        Point by;
        double x, y;
    } cases[] = {
        {0, {-3000, 0}, 500 + 24, 24},
        {0, {3000, 0}, 1200 - 24, 24},
        {0, {0, -3000}, 650, 500 - 24},
        {0, {0, 3000}, 650, 24},
    };
    for (const auto& c : cases) {
        SiegeObject& o = object(c.index);
        building().logic->deselectObject();
        o.setXY(650, 24);
        o.update();
        tap(o);
        ASSERT_EQ(building().selectedObject(), &o);
        drag(centre(*hud().selectionPanel()->hitArea()), c.by, 4);
        EXPECT_NEAR(o.x(), c.x, 1e-3) << c.by.x << "," << c.by.y;
        EXPECT_NEAR(o.y(), c.y, 1e-3) << c.by.x << "," << c.by.y;
    }
    // A banana dragged into the ground stops with its lowest point on it.
    SiegeObject& banana = object(3);
    building().logic->deselectObject();
    tap(banana);
    drag(centre(*hud().selectionPanel()->hitArea()), {0, 3000}, 4);
    EXPECT_GT(banana.y(), 0);
    EXPECT_NEAR(banana.y() - banana.bounds().y1(), 0, 1e-3);
}

TEST_F(EditorRulesTest, AnglesSnapToEighthsOfATurn) {
    open();
    SiegeObject& turned = object(2);  // at 0.3 rad
    tap(turned);
    tapAt(centre(*hud().selectionPanel()->buttonRotateRight()));
    ui->wait(0.3);
    EXPECT_NEAR(turned.rotation(), -PI / 4, 1e-5);

    // A drag of one pixel snaps the angle it finds: 0.3 to 0, 0.5 to a quarter of pi.
    for (const auto& [from, to] : {std::pair{0.3, 0.0}, std::pair{0.5, PI / 4}}) {
        turned.setRotation(from);
        drag(centre(*hud().selectionPanel()->hitArea()), {1, 0}, 1);
        EXPECT_NEAR(turned.rotation(), to, 1e-5) << from;
    }

    // Eight turns clockwise from 0: -2 pi on the body, 2 pi in the exported level.
    turned.setRotation(0);
    building().logic->deselectObject();
    tap(turned);
    for (int i = 0; i < 8; ++i) tapAt(centre(*hud().selectionPanel()->buttonRotateRight()));
    ui->wait(0.3);
    EXPECT_NEAR(turned.rotation(), -2 * PI, 1e-5);
    tapNothing();
    context().setBuildMode(false);
    EXPECT_NEAR(screen->initMapData.blocks[2].r, 2 * PI, 1e-5);
}

TEST_F(EditorRulesTest, TapsAreTellFromSlidesByHowFarTheyTravel) {
    open();
    std::vector<std::string> seen;
    for (auto type : {InputEvent::OBJECT_TAP, InputEvent::VOID_TAP, InputEvent::VOID_MOVE})
        context().input()->on(type, [&seen, type] { seen.emplace_back(type); });
    const struct {
        bool onBlock;
        float travel;
        std::vector<std::string> expected;
    } cases[] = {
        {true, 2, {"$slide", "$tapObject"}},
        {true, 4, {"$slide", "$emptyTap"}},
        {false, 20, {"$slide"}},
        {false, 0, {"$emptyTap"}},
    };
    for (const auto& c : cases) {
        building().logic->deselectObject();
        seen.clear();
        const Point from = c.onBlock ? onScreen(object(0)) : onScreen(1100, 450);
        if (c.travel > 0)
            drag(from, {c.travel, 0}, 1);
        else
            tapAt(from);
        // The camera slide comes once per movement; keep one of a kind in order.
        std::vector<std::string> kinds;
        for (const auto& s : seen)
            if (kinds.empty() || kinds.back() != s) kinds.push_back(s);
        EXPECT_EQ(kinds, c.expected) << c.onBlock << " " << c.travel;
    }
}

TEST_F(EditorRulesTest, AGestureWithoutATargetIsLoggedAndMovesNothing) {
    open();
    tap(object(0));
    ui->expectError("undefined target");
    InputEvent e(InputEvent::OBJECT_MOVE);
    e.delta = {50, 0};
    context().input()->dispatchEvent(e);
    EXPECT_NEAR(object(0).x(), 650, 1e-3);
}

}  // namespace
}  // namespace editortest
