#pragma once
// The screens of a played game as a benchmark reaches them: the one now shown, the campaign won
// up to a level, and the campaign map turned to a level's page.

#include <string>

#include "PlayedGame.h"
#include "screens/levelslist/LevelsListMenuScr.h"
#include "support/GameState.h"

namespace MenuVisit {

using GameState::active;
using GameState::winUpTo;

// On the campaign map: its tips and questions declined, and the page of the level turned to.
// False when the map is not shown or never reached that page.
inline bool settleMap(PlayedGame& game, int levelNum) {
    for (int i = 0; i < 5 && (game.find("(tap to continue)") || game.find("No")); ++i) {
        game.tapAway();
        if (game.find("No")) game.tap("No"), game.wait(0.8);
    }
    auto* map = active<LevelsListMenuScr>();
    if (!map) return false;
    const int page = (levelNum - 1) / 10;
    if (map->crrMap() != page) game.tap("page" + std::to_string(page + 1)), game.wait(1.2);
    return map->crrMap() == page;
}

}  // namespace MenuVisit
