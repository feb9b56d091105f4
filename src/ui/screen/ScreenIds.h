/*
 * Names the screens with compile-time string views that ScreenController uses both as registration
 * ids and as event names in its route table. The views refer to literals, so they can be stored
 * without copying.
 */
#pragma once
// The ids of the screens of the game, and "back", the event that goes one step back.

#include <string_view>

namespace ScreenIds {
inline constexpr std::string_view MAINMENU_SCREEN = "mainmenuScreen";
inline constexpr std::string_view DEFAULT_SCREEN = MAINMENU_SCREEN;
inline constexpr std::string_view LOGIN_SCREEN = "loginScreen";
inline constexpr std::string_view REGISTER_SCREEN = "registerScreen";
inline constexpr std::string_view MULTIPLAYER_SCREEN = "multiplayerScreen";
inline constexpr std::string_view PUBLIC_ROOM_SCREEN = "publicRoom";
inline constexpr std::string_view CHALLENGES_SCREEN = "challenges";
inline constexpr std::string_view FARMING_SCREEN = "farmingScreen";
inline constexpr std::string_view LEVELSLIST_SCREEN = "levelsListScreen";
// As an event name this one launches the siege game with the event's data instead of merely
// showing the screen.
inline constexpr std::string_view SHOOTING_SCREEN = "shootingScreen";
inline constexpr std::string_view CHOOSE_OPPONENT = "chooseOpponent";
inline constexpr std::string_view NEW_CHALLENGE_SCREEN = "newChallengeScreen";
inline constexpr std::string_view CHALLENGE_END = "challengeEnd";
inline constexpr std::string_view GIFTS_SCREEN = "giftsScreen";
inline constexpr std::string_view OPTIONS_SCREEN = "optionsScreen";
// Only an event name: it has no row of its own in the route table.
inline constexpr std::string_view BACK = "back";
}  // namespace ScreenIds
