#pragma once
// A visit to the shop as a player makes it: the campaign map with its title bar (balances, the
// farming button, the shop button), the player's balances as the visit finds them, and the taps
// that open the shop and wave help tips and messages away.

#include <gtest/gtest.h>

#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "support/Game.h"
#include "ui/component/MenuScreenTitleBar.h"
#include "ui/component/TextureButton.h"
#include "ui/screen/BaseMenuScr.h"
#include "ui/screen/ScreenController.h"

namespace ShopVisit {

// The campaign map's title.
inline constexpr const char* MAP_TITLE = "Singleplayer";

inline UserDataController& user() { return *AppContext::singleton().userDataCtrl; }

inline MenuScreenTitleBar& bar() {
    auto* screen = dynamic_cast<BaseMenuScr*>(AppContext::singleton().scrCtrl->activeScreen());
    EXPECT_TRUE(screen && screen->titleBar);
    return *screen->titleBar;
}

inline void touchCentre(Game& game, const DisplayObject& o) {
    const Rect b = o.getBounds(nullptr);
    game.touch(b.x + b.width / 2, b.y + b.height / 2);
}

// Taps help tips and messages away.
inline void tapAway(Game& game) {
    for (int i = 0; i < 5 && game.find("(tap to continue)"); ++i) game.touch(640, 60).wait(0.6);
}

// Sets the balances the player comes with.
inline void giveBalances(int bananas, int gems) {
    user().offsetBananas(bananas - user().getBananas());
    user().offsetGems(gems - user().getGems());
}

// The player as the test finds them: on the campaign map, reached from the main menu's play
// button, with these balances.
inline void openMap(Game& game, int bananas, int gems) {
    game.waitFor("play").wait(1);
    giveBalances(bananas, gems);
    game.tap("play");
    game.waitFor("level1").wait(1.5);
    tapAway(game);
}

inline void openShop(Game& game) {
    touchCentre(game, *bar().shopBtn);
    game.wait(0.5);
    tapAway(game);
    game.waitFor("WEAPONS").wait(1);
}

}  // namespace ShopVisit
