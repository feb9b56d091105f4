#pragma once
// The screens of a played game as a benchmark reaches them: the one now shown, the campaign won
// up to a level, and the campaign map turned to a level's page.

#include <string>

#include "PlayedGame.h"
#include "data/model/ShootingGameResult.h"
#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "screens/levelslist/LevelsListMenuScr.h"
#include "ui/screen/ScreenController.h"

namespace MenuVisit {

// The screen now shown, when it is of that kind.
template <class T>
T* active() {
    return dynamic_cast<T*>(AppContext::singleton().scrCtrl->activeScreen());
}

// Campaign levels 1 to last won with three stars, as if played.
inline void winUpTo(int last) {
    for (int n = 1; n <= last; ++n) {
        ShootingGameResult won;
        won.shotsCount = 1;
        won.stars = 3;
        AppContext::singleton().userDataCtrl->campaignLevelFinished(n, won);
    }
}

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
