#pragma once
// The frame pictures the shop's cards and dialogs share, from the application's own assets: the
// panel background and the rounded bars, cut in nine and tinted.

#include <cstdint>
#include <memory>

#include "platform/controls/Scale9Image.h"

class AdvancedAssetsManager;
class DisplayObjectContainer;

namespace ShopFrame {

inline constexpr std::uint32_t TITLE_PAD = 0xDFD4AF;

// "listRowElementBg" at w × h design units.
std::shared_ptr<Scale9Image> background(AdvancedAssetsManager& assets, float s, float w, float h);
// "rounded-rect" (or its stroked form) at w × h design units, tinted.
std::shared_ptr<Scale9Image> bar(AdvancedAssetsManager& assets, float s, float w, float h, std::uint32_t tint,
                                 bool stroke = false);

// Lays out every label under the container now, so that its text is there before the next drawing.
void validateLabels(DisplayObjectContainer& container);

}  // namespace ShopFrame
