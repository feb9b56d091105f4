#pragma once
// The panels the popups are drawn on: a texture of the theme atlas and its nine-slice cut.

#include <memory>

#include "platform/controls/Scale9Image.h"

namespace PopupPanels {
// The message and question popups.
std::shared_ptr<Scale9Image> message();
// The help popup: the monkey sits on its top edge, so its header is tall.
std::shared_ptr<Scale9Image> help();
inline constexpr float HELP_HEADER = 110;
}  // namespace PopupPanels
