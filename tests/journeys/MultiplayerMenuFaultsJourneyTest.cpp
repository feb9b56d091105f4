// Faults of the network under the multiplayer menu's report of games started and never finished:
// the menu shows nothing for any of them; a refused report is given up, any other is sent again
// on the next visit; a reply after the menu was left still counts; and the game is settled once.

#include "data/user/UserDataController.h"
#include "journeys/MultiplayerFaults.h"
#include "platform/host/Http.h"

namespace {

class MultiplayerMenuFaults : public MultiplayerFaultsJourney {
protected:
    const std::vector<int>& unfinished() const {
        return ctx().userDataCtrl->userData().unfinishedChallengesIds;
    }
    // Enters the menu and waits until its reports are answered.
    void enterMenu() {
        ctx().scrCtrl->showScreen(ScreenIds::MULTIPLAYER_SCREEN);
        ASSERT_TRUE(shows("My games"));
        OnlineWorld::pump(*game, [] { return Http::pending() == 0; });
        game->wait(0.3);
        EXPECT_FALSE(game->find("(tap to continue)"));
        EXPECT_FALSE(overlayUp());
    }
};

TEST_F(MultiplayerMenuFaults, AGameLeftUnfinishedIsReportedOnceWhateverTheNetworkDoes) {
    for (const NetworkFault* fault : faultsAndLate()) {
        const std::string name = fault ? fault->name : "late";
        SCOPED_TRACE(name);
        const int rival = addPlayer("bruno_" + name, 2000);
        const int me = addPlayer("mira_" + name, 2000);
        // The player accepted the challenge and left the game before its end.
        const int id = online.addPrivateChallenge(rival, me, 300);
        online.server.withWorld([&](devserver::DevWorld& w) {
            w.challenge(id)->accepted = true;
            return w.user(me)->bananas -= 300;
        });
        play(me);
        ctx().userDataCtrl->registerUnfinishedChallenge(id);
        online.server.clearRequests();
        onNextRequest(online.server, fault);
        if (!fault) {
            ctx().scrCtrl->showScreen(ScreenIds::MULTIPLAYER_SCREEN);
            game->wait(0.3);
            leaveBeforeTheReply();
        } else {
            game->expectError("ServerError #");
            enterMenu();
            // A refusal is final; anything else may not have reached the server and is sent again.
            const bool refused = std::string_view(fault->name) == "refusal";
            EXPECT_EQ(unfinished().size(), refused ? 0u : 1u);
            // Where the server took the first report, it refuses the second.
            if (fault->done) game->expectError("ServerError #");
            if (!refused) enterMenu();
        }
        EXPECT_TRUE(unfinished().empty());
        const bool reported = !fault || std::string_view(fault->name) != "refusal";
        EXPECT_EQ(online.server.requests("/challenge/finish").size(), fault && reported ? 2u : 1u);
        // The surrender gave the rival the game, and both bets, once.
        EXPECT_EQ(online.bananasOf(rival), reported ? 2000 - 300 + 600 : 1700);
        EXPECT_EQ(online.bananasOf(me), 1700);
        expectBananasAgree(me);
        online.server.clearFaults();
    }
}

}  // namespace
