#pragma once
// A siege game as the player reaches it: the screen it runs on, the campaign won up to a level,
// waiting until a game has started, and the first level's lessons read and waved away.

#include <gtest/gtest.h>

#include "siege/SiegeScr.h"
#include "support/Game.h"
#include "support/GameState.h"

namespace SiegeVisit {

using GameState::active;
using GameState::winUpTo;

inline SiegeScr* activeSiege() { return active<SiegeScr>(); }

// Waits until the siege screen has loaded its level and started the game.
inline SiegeScr& waitForGame(Game& game) {
    for (int i = 0; i < 600 && !(activeSiege() && activeSiege()->gameStarted()); ++i) game.frames(1);
    SiegeScr* siege = activeSiege();
    EXPECT_TRUE(siege && siege->gameStarted());
    game.wait(1.2);
    return *siege;
}

// Closes the message popups and tips that are up, one after another.
inline void dismissPopups(Game& game) {
    game.wait(0.6);
    while (game.find("(tap to continue)")) game.tap("(tap to continue)").wait(0.6);
}

// The first level's tip, then the pages of the how-to-play overlay, each turned by a touch.
inline void readTheLessons(Game& game) {
    dismissPopups(game);
    for (int page = 0; page < 4 && game.find("howToPlay"); ++page) game.touch(640, 300).wait(0.8);
    EXPECT_FALSE(game.find("howToPlay"));
}

}  // namespace SiegeVisit
