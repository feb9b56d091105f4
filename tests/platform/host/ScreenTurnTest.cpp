// The upright view of a turned stage: where the stage's corners land in the window's picture, and
// that a pointer in the picture comes back to the stage point drawn under it.

#include "platform/host/ScreenTurn.h"

#include <gtest/gtest.h>

TEST(ScreenTurnTest, ATurnedStageStandsUprightAndThePointerMapsBack) {
    const float w = 1280, h = 720;
    struct Case {
        int turn;
        float sx, sy;  // a stage point
        float px, py;  // where the picture shows it
    };
    const Case cases[] = {
        {0, 100, 200, 100, 200},
        // Clockwise: the stage's left edge runs along the top, its bottom-left corner is top-left.
        {1, 0, h, 0, 0},
        {1, 0, 0, h, 0},
        {1, w, h, 0, w},
        {1, 100, 200, h - 200, 100},
        // Anticlockwise: the stage's top-right corner is top-left.
        {-1, w, 0, 0, 0},
        {-1, 0, 0, 0, w},
        {-1, 100, 200, 200, w - 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn " << c.turn << " at " << c.sx << "," << c.sy);
        float x = c.sx, y = c.sy;
        ScreenTurn::stageToScreen(c.turn, w, h, x, y);
        EXPECT_FLOAT_EQ(x, c.px);
        EXPECT_FLOAT_EQ(y, c.py);
        ScreenTurn::screenToStage(c.turn, w, h, x, y);
        EXPECT_FLOAT_EQ(x, c.sx);
        EXPECT_FLOAT_EQ(y, c.sy);
    }
}
