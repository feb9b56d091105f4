// Faults of the network under the public room and the after-game screen: a refusal, a garbled
// reply, a dropped connection and a server error each end in the screen's message and its way
// out, never in an overlay that stays; a reply that comes after the screen was left changes
// nothing; and a failed view report, repeated by the back button, earns the bonus once.

#include <chrono>

#include "data/Conf.h"
#include "data/challenges/ChallengeModel.h"
#include "journeys/MultiplayerJourney.h"
#include "screens/multiplayer/ChallengeAfterEndScreen.h"
#include "screens/multiplayer/ChallengeViewReport.h"
#include "ui/screen/BaseScr.h"
#include "ui/screen/InterscreenData.h"

namespace {

using Fault = devserver::DevServer::Fault;
using namespace std::chrono_literals;

struct NetworkFault {
    const char* name;
    std::function<void(devserver::DevServer&)> inject;
};

const std::vector<NetworkFault>& faults() {
    static const std::vector<NetworkFault> all{
        {"refusal",
         [](devserver::DevServer& s) { s.replyNext(R"({"status":1,"data":{"error":[{"code":615811}]}})"); }},
        {"garbled", [](devserver::DevServer& s) { s.inject(Fault::garble); }},
        {"dropped", [](devserver::DevServer& s) { s.inject(Fault::drop); }},
        {"server error", [](devserver::DevServer& s) { s.inject(Fault::error500); }},
    };
    return all;
}

class MultiplayerFaultsJourney : public MultiplayerJourney {
protected:
    bool overlayUp() {
        auto* s = dynamic_cast<BaseScr*>(ctx().scrCtrl->activeScreen());
        return s && s->hasWaitingOverlay();
    }
    // A private challenge both have played, which the player has just finished.
    void finishedChallenge(int me, int rival) {
        const int id = online.server.withWorld([&](devserver::DevWorld& w) {
            devserver::DevChallenge c;
            c.bet = 300;
            c.senderId = rival;
            c.receiverId = me;
            c.accepted = true;
            c.mapData = OnlineWorld::level(5);
            c.levelNum = 5;
            c.senderResult = OnlineWorld::result(3, 40000);
            c.receiverResult = OnlineWorld::result(1, 20000);
            const int added = w.addChallenge(c);
            w.screenshots[added] = {};
            return added;
        });
        ChallengeModel& incoming = ctx().interscreenData->currentChallengeIncoming;
        incoming = ChallengeModel();
        incoming.id = id;
        incoming.type = ChallengeType::PRIVATE;
        game->expectError("Could not download preview");
    }
};

TEST_F(MultiplayerFaultsJourney, APublicPageThatFailsShowsItsMessageThenTheMultiplayerMenu) {
    for (const NetworkFault& fault : faults()) {
        SCOPED_TRACE(fault.name);
        const int me = addPlayer(std::string("mira_") + fault.name);
        play(me);
        fault.inject(online.server);
        ctx().scrCtrl->showScreen(ScreenIds::PUBLIC_ROOM_SCREEN);
        EXPECT_TRUE(shows("(tap to continue)"));
        tapToContinue();
        EXPECT_TRUE(waitScreen(ScreenIds::MULTIPLAYER_SCREEN));
        EXPECT_FALSE(overlayUp());
        online.server.clearFaults();
    }
}

TEST_F(MultiplayerFaultsJourney, TheServersCopyThatCannotBeHadSendsThePlayerToTheLog) {
    for (const NetworkFault& fault : faults()) {
        SCOPED_TRACE(fault.name);
        const int me = addPlayer(std::string("mira_") + fault.name);
        const int rival = addPlayer(std::string("bruno_") + fault.name);
        play(me);
        finishedChallenge(me, rival);
        fault.inject(online.server);
        ctx().scrCtrl->showScreen(ScreenIds::CHALLENGE_END);
        EXPECT_TRUE(shows(ChallengeAfterEndScreen::NO_SERVER_COPY));
        tapToContinue();
        EXPECT_TRUE(waitScreen(ScreenIds::CHALLENGES_SCREEN));
        EXPECT_TRUE(online.server.requests("/challenge/view").empty());
        online.server.clearFaults();
    }
}

TEST_F(MultiplayerFaultsJourney, RepliesAfterTheScreenWasLeftChangeNothing) {
    const int me = addPlayer("mira");
    const int rival = addPlayer("bruno");
    play(me);
    // The back button leaves the after-game screen while the server's copy is on its way.
    finishedChallenge(me, rival);
    online.server.inject(Fault::delay, 1, 1500ms);
    ctx().scrCtrl->showScreen(ScreenIds::CHALLENGE_END);
    game->wait(0.5).pressBack();
    EXPECT_TRUE(waitScreen(ScreenIds::CHALLENGES_SCREEN));
    OnlineWorld::pump(
        *game, [&] { return false; }, 2);
    EXPECT_EQ(screen(), ScreenIds::CHALLENGES_SCREEN);
    EXPECT_FALSE(game->find("Challenge won!"));

    // The public room's first page comes after the player was taken elsewhere.
    online.server.inject(Fault::delay, 1, 1500ms);
    ctx().scrCtrl->showScreen(ScreenIds::PUBLIC_ROOM_SCREEN);
    game->wait(0.3);
    ctx().scrCtrl->showScreen(ScreenIds::MAINMENU_SCREEN);
    OnlineWorld::pump(
        *game, [&] { return false; }, 2);
    EXPECT_EQ(screen(), ScreenIds::MAINMENU_SCREEN);
    EXPECT_FALSE(game->find("(tap to continue)"));
}

TEST_F(MultiplayerFaultsJourney, AFailedViewReportIsRepeatedByTheBackButtonAndPaysOnce) {
    for (const NetworkFault& fault : faults()) {
        SCOPED_TRACE(fault.name);
        const int me = addPlayer(std::string("mira_") + fault.name, 1000);
        const int rival = addPlayer(std::string("bruno_") + fault.name);
        play(me);
        finishedChallenge(me, rival);
        ctx().scrCtrl->showScreen(ScreenIds::CHALLENGE_END);
        ASSERT_TRUE(shows("Challenge won!"));
        game->wait(2);
        const int farming = ctx().userDataCtrl->userData().farmingGamesCount;
        fault.inject(online.server);
        tapWhenShown("closePopup");
        EXPECT_TRUE(shows("(tap to continue)"));
        tapToContinue();
        EXPECT_FALSE(overlayUp());
        EXPECT_EQ(screen(), ScreenIds::CHALLENGE_END);
        EXPECT_EQ(ctx().userDataCtrl->userData().farmingGamesCount, farming);

        // A report that succeeds deletes the stored picture, of which there is none.
        game->expectError("No preview of challenge");
        game->pressBack().wait(0.3).pressBack();
        EXPECT_TRUE(shows(ChallengeViewReport::FARMING_GAME_WON));
        tapToContinue();
        EXPECT_TRUE(waitScreen(ScreenIds::CHALLENGES_SCREEN));
        EXPECT_EQ(ctx().userDataCtrl->userData().farmingGamesCount, farming + 1);
        // The log's list carries the bonus to the server.
        OnlineWorld::pump(
            *game, [&] { return !overlayUp(); }, 5);
        expectBananasAgree(me);
        EXPECT_EQ(online.bananasOf(me), 1000 + Conf::ig().REWARD_FOR_MULTI);
        online.server.clearFaults();
    }
}

}  // namespace
