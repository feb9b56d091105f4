#pragma once
// What one visit to the siege screen is for, with the few flags that the HUD, the screen and the
// shooting rules consult. Modes are compared as values; the table below holds their flags.

#include <array>
#include <cstddef>
#include <string_view>

enum class GameMode { SINGLEPLAYER, PUBLIC, PUBLIC_CREATE, CHALLENGE, TEST, REBUILDING, UNDEFINED };

struct GameModeInfo {
    GameMode mode;
    std::string_view name;
    bool freeShooting;  // any weapon, whatever the supply, and nothing is spent
    bool skipExitConfirmation;
    bool showRestartBtn;
    bool pauseMenu;  // the exit button and the back key open the pause menu
    std::string_view exitConfirmationText;
};

class GameModes {
public:
    GameModes() = delete;

    static constexpr std::array<GameModeInfo, 7> TABLE{{
        {GameMode::SINGLEPLAYER, "SinglePlayer", false, false, true, false, "Really give up?"},
        {GameMode::PUBLIC, "PublicRoom", false, false, false, true,
         "Don't give up! If you quit now you will surrender the challenge and lose your bet!"},
        {GameMode::PUBLIC_CREATE, "PublicNew", false, false, false, false,
         "Cancel new public challenge creation?"},
        {GameMode::CHALLENGE, "Challenge", false, false, false, true,
         "Don't give up! If you quit now you will surrender the current game and probably lose the "
         "challenge!"},
        {GameMode::TEST, "Test", true, false, false, false, "Ready to go back?"},
        {GameMode::REBUILDING, "Rebuild", true, false, false, false,
         "You will lose all your changes to the level. Are you sure you want to exit?"},
        {GameMode::UNDEFINED, "Undefined", false, true, false, false, "Really quit?"},
    }};

    static constexpr const GameModeInfo& info(GameMode mode) { return TABLE[static_cast<std::size_t>(mode)]; }
    static constexpr std::string_view toString(GameMode mode) { return info(mode).name; }
    static constexpr bool freeShooting(GameMode mode) { return info(mode).freeShooting; }
    // Always the opposite of free shooting.
    static constexpr bool showShopBtn(GameMode mode) { return !info(mode).freeShooting; }
    static constexpr bool skipExitConfirmation(GameMode mode) { return info(mode).skipExitConfirmation; }
    static constexpr bool showRestartBtn(GameMode mode) { return info(mode).showRestartBtn; }
    static constexpr bool pauseMenu(GameMode mode) { return info(mode).pauseMenu; }
    static constexpr std::string_view exitConfirmationText(GameMode mode) {
        return info(mode).exitConfirmationText;
    }
};

static_assert([] {
    for (std::size_t i = 0; i < GameModes::TABLE.size(); ++i)
        if (static_cast<std::size_t>(GameModes::TABLE[i].mode) != i) return false;
    return true;
}());
