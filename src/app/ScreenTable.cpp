/*
 * Gives the screen controller a factory for each screen id listed, which keeps the concrete screen
 * classes out of the code that only asks for an id. The lambdas capture nothing, so they stay
 * valid after registration has returned, and each call of one makes a new screen object.
 */
#include "app/ScreenTable.h"

#include <memory>

#include "farming/screens/FarmingScr.h"
#include "screens/gifts/GiftsScr.h"
#include "screens/levelslist/LevelsListMenuScr.h"
#include "screens/login/LoginMenuScr.h"
#include "screens/mainmenu/MainMenuScr.h"
#include "screens/multiplayer/ChallengeAfterEndScreen.h"
#include "screens/multiplayer/ChallengesMenuScr.h"
#include "screens/multiplayer/ChooseOpponentMenuScr.h"
#include "screens/multiplayer/MultiplayerMenuScr.h"
#include "screens/multiplayer/NewChallengeScreen.h"
#include "screens/multiplayer/PublicRoomMenuScr.h"
#include "screens/options/OptionsScr.h"
#include "screens/register/RegisterMenuScr.h"
#include "siege/SiegeScr.h"
#include "ui/screen/ScreenController.h"

// The controller is only borrowed for the length of this call. A screen added to the game needs an
// entry here as well as its id.
void ScreenTable::registerScreens(ScreenController& scrCtrl) {
    scrCtrl.registerScreen(ScreenIds::MAINMENU_SCREEN, [] { return std::make_shared<MainMenuScr>(); });
    scrCtrl.registerScreen(ScreenIds::OPTIONS_SCREEN, [] { return std::make_shared<OptionsScr>(); });
    // The function itself is passed, not its result, so nothing is built on this line.
    scrCtrl.registerScreen(ScreenIds::FARMING_SCREEN, makeFarmingScr);
    scrCtrl.registerScreen(ScreenIds::LOGIN_SCREEN, [] { return std::make_shared<LoginMenuScr>(); });
    scrCtrl.registerScreen(ScreenIds::GIFTS_SCREEN, [] { return std::make_shared<GiftsScr>(); });
    scrCtrl.registerScreen(ScreenIds::REGISTER_SCREEN, [] { return std::make_shared<RegisterMenuScr>(); });
    scrCtrl.registerScreen(ScreenIds::MULTIPLAYER_SCREEN,
                           [] { return std::make_shared<MultiplayerMenuScr>(); });
    scrCtrl.registerScreen(ScreenIds::NEW_CHALLENGE_SCREEN,
                           [] { return std::make_shared<NewChallengeScreen>(); });
    scrCtrl.registerScreen(ScreenIds::CHALLENGES_SCREEN,
                           [] { return std::make_shared<ChallengesMenuScr>(); });
    scrCtrl.registerScreen(ScreenIds::CHOOSE_OPPONENT,
                           [] { return std::make_shared<ChooseOpponentMenuScr>(); });
    scrCtrl.registerScreen(ScreenIds::PUBLIC_ROOM_SCREEN,
                           [] { return std::make_shared<PublicRoomMenuScr>(); });
    scrCtrl.registerScreen(ScreenIds::CHALLENGE_END,
                           [] { return std::make_shared<ChallengeAfterEndScreen>(); });
    scrCtrl.registerScreen(ScreenIds::LEVELSLIST_SCREEN,
                           [] { return std::make_shared<LevelsListMenuScr>(); });
    // The siege is registered under the shooting id; a search for a siege id in this table finds
    // nothing. As with farming, a named function serves as the factory.
    scrCtrl.registerScreen(ScreenIds::SHOOTING_SCREEN, makeSiegeScreen);
}
