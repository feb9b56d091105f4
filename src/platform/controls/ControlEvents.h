#pragma once
// Names of the events and states that controls add to the display list's own.

#include <string_view>

namespace ControlEvent {
// A text input's Enter key.
inline constexpr std::string_view ENTER = "enter";
}  // namespace ControlEvent

namespace ButtonState {
inline constexpr std::string_view UP = "up";
inline constexpr std::string_view DOWN = "down";
inline constexpr std::string_view DISABLED = "disabled";
}  // namespace ButtonState
