#pragma once
// The farm is played with the device held upright: everything the farming screen shows is laid
// out in a portrait frame as wide as the stage is high and as high as the stage is wide, and
// each layer is turned a quarter turn counter-clockwise onto the landscape stage, so that the
// frame's top edge runs along the stage's left edge.

#include <numbers>

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace PortraitFrame {

inline float width(const Stage& stage) { return static_cast<float>(stage.stageHeight()); }
inline float height(const Stage& stage) { return static_cast<float>(stage.stageWidth()); }

// The frame's top-left corner lands on the stage's bottom-left corner.
inline void turn(DisplayObject& layer, const Stage& stage) {
    layer.setRotation(-std::numbers::pi_v<float> / 2);
    layer.setY(static_cast<float>(stage.stageHeight()));
}

// A turned layer whose origin stands at (x, y) of the frame.
inline void turn(DisplayObject& layer, const Stage& stage, float x, float y) {
    turn(layer, stage);
    layer.setX(y);
    layer.setY(static_cast<float>(stage.stageHeight()) - x);
}

}  // namespace PortraitFrame
