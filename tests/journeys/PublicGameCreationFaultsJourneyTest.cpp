// Faults of the network under the publication of a public game, created on the new-game screen
// and played first: a failure shows its message and leaves the game with the bet no longer shown
// as paid unless the server took it; a reply after the game was left publishes once and takes
// the bet once, and the game's record knows it.

#include "journeys/MultiplayerFaults.h"
#include "siege/game/ShootingLogic.h"

namespace {

using PublicGameCreationFaults = MultiplayerFaultsJourney;

TEST_F(PublicGameCreationFaults, APublicGameThatFailsOrComesLateTakesTheBetOnce) {
    for (const NetworkFault* fault : faultsAndLate()) {
        const std::string name = fault ? fault->name : "late";
        SCOPED_TRACE(name);
        const int me = addPlayer("mira_" + name, 2000);
        play(me);
        prepareNewGame(300);
        ctx().scrCtrl->showScreen(ScreenIds::NEW_CHALLENGE_SCREEN);
        tapWhenShown("create public game");
        tapWhenShown("OK");
        ASSERT_TRUE(waitScreen(ScreenIds::SHOOTING_SCREEN));
        // While the level is played the bet shows as paid.
        EXPECT_EQ(ctx().userDataCtrl->getBananas(), 1700);
        online.server.clearRequests();
        onNextRequest(online.server, fault);
        win(2);
        const bool made = !fault || fault->done;
        if (!fault) {
            game->expectError("Source screenshot for challenge #");
            EXPECT_TRUE(OnlineWorld::pump(*game, [&] { return overlayUp(); }));
            leaveBeforeTheReply();
            EXPECT_FALSE(game->find(ShootingLogic::PUBLISHED));
        } else {
            expectMessageClosed();
            EXPECT_TRUE(OnlineWorld::pump(*game, [&] { return screen() != ScreenIds::SHOOTING_SCREEN; }));
        }
        EXPECT_EQ(online.server.requests("/challenge/create").size(), 1u);
        EXPECT_EQ(sentBy(me), made ? 1 : 0);
        EXPECT_EQ(online.bananasOf(me), made ? 1700 : 2000);
        EXPECT_EQ(ctx().userDataCtrl->temporaryBananasOffset, 0);
        expectBananasAgree(me);
        online.server.clearFaults();
    }
}

}  // namespace
