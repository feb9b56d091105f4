#pragma once
// A landscape stage shown a quarter turn clockwise (1) or anticlockwise (-1) in the window, and
// the way back from a point of the window's picture to the stage. With a clockwise turn the
// stage's left edge runs along the top of the picture.

namespace ScreenTurn {

inline void stageToScreen(int turn, float stageW, float stageH, float& x, float& y) {
    const float sx = x, sy = y;
    if (turn > 0) {
        x = stageH - sy;
        y = sx;
    } else if (turn < 0) {
        x = sy;
        y = stageW - sx;
    }
}

inline void screenToStage(int turn, float stageW, float stageH, float& x, float& y) {
    const float px = x, py = y;
    if (turn > 0) {
        x = py;
        y = stageH - px;
    } else if (turn < 0) {
        x = stageW - py;
        y = px;
    }
}

}  // namespace ScreenTurn
