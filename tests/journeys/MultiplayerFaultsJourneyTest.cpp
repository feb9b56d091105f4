// Faults of the network under the public room and the after-game screen: a refusal, a garbled
// reply, a dropped connection and a server error each end in the screen's message and its way
// out, never in an overlay that stays; a reply that comes after the screen was left changes
// nothing; and a failed view report, repeated by the back button, earns the bonus once.

#include <chrono>

#include "platform/controls/List.h"

#include "data/Conf.h"
#include "data/challenges/ChallengeModel.h"
#include "journeys/MultiplayerFaults.h"
#include "screens/multiplayer/ChallengeAfterEndScreen.h"
#include "screens/multiplayer/ChallengeViewReport.h"
#include "screens/multiplayer/PublicRoomMenuScr.h"
#include "ui/screen/BaseScr.h"
#include "ui/screen/InterscreenData.h"

namespace {

using Fault = devserver::DevServer::Fault;
using namespace std::chrono_literals;

const std::vector<NetworkFault>& faults() { return networkFaults(); }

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
        game->expectError("Screenshot for challenge #");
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

TEST_F(MultiplayerFaultsJourney, AFurtherPublicPageThatFailsShowsItsMessageThenTheMultiplayerMenu) {
    const int rival = addPlayer("bruno");
    for (int i = 0; i < 30; ++i) online.addPublicGame(rival, 100 + i);
    for (const NetworkFault& fault : faults()) {
        SCOPED_TRACE(fault.name);
        play(addPlayer(std::string("mira_") + fault.name));
        ctx().scrCtrl->showScreen(ScreenIds::PUBLIC_ROOM_SCREEN);
        PublicRoomMenuScr* room = nullptr;
        ASSERT_TRUE(OnlineWorld::pump(*game, [&] {
            room = dynamic_cast<PublicRoomMenuScr*>(ctx().scrCtrl->activeScreen());
            return room && room->list()->itemCount() == 26;
        }));
        room->list()->scrollToIndex(25);
        game->wait(0.5);
        fault.inject(online.server);
        tapWhenShown("Show More");
        EXPECT_TRUE(shows("(tap to continue)"));
        tapToContinue();
        EXPECT_TRUE(waitScreen(ScreenIds::MULTIPLAYER_SCREEN));
        EXPECT_FALSE(overlayUp());
        online.server.clearFaults();
    }
}

// Accepting a private challenge and paying for a public game: a fault ends in the message with
// the screen and its popup as they were and nothing paid that the game does not know of; a late
// reply, under a second impatient touch, opens the game once and is paid for once.
TEST_F(MultiplayerFaultsJourney, AcceptAndPlayThatFailOrComeLateAreNeverPaidTwice) {
    const int rival = addPlayer("bruno", 2000);
    for (const bool isPublic : {false, true}) {
        for (const NetworkFault* fault : faultsAndLate()) {
            const std::string name = fault ? fault->name : "late";
            SCOPED_TRACE((isPublic ? "play, " : "accept, ") + name);
            const int me = addPlayer("mira_" + name + (isPublic ? "_p" : "_a"), 2000);
            const std::string button = isPublic ? " Play " : "Accept";
            const char* path = isPublic ? "/challenge/play" : "/challenge/accept";
            if (isPublic)
                online.addPublicGame(rival, 300);
            else
                online.addPrivateChallenge(rival, me, 300);
            play(me);
            online.server.clearRequests();
            if (isPublic) {
                ctx().scrCtrl->showScreen(ScreenIds::PUBLIC_ROOM_SCREEN);
                ASSERT_TRUE(shows("UPLOADER"));
                game->wait(1);
            } else {
                openLog();
            }
            tapWhenShown("bruno");
            ASSERT_TRUE(shows(button));
            game->wait(1);
            // Paying for a public game first fetches it.
            if (isPublic)
                onSecondRequest(online.server, fault);
            else if (fault)
                fault->inject(online.server);
            else
                online.server.inject(Fault::delay, 1, 1500ms);
            game->tap(button);
            const std::string_view before =
                isPublic ? ScreenIds::PUBLIC_ROOM_SCREEN : ScreenIds::CHALLENGES_SCREEN;
            if (!fault) {
                game->wait(0.2);
                touchAgain(button);
                EXPECT_TRUE(waitScreen(ScreenIds::SHOOTING_SCREEN));
                EXPECT_EQ(online.server.requests(path).size(), 1u);
                expectBananasAgree(me);
                EXPECT_EQ(online.bananasOf(me), 1700);
                continue;
            }
            const bool cancelled = !isPublic && std::string_view(fault->name) == "refusal";
            EXPECT_TRUE(shows(cancelled ? "Sorry, the owner cancelled the challenge while you were responding"
                                        : "(tap to continue)"));
            tapToContinue();
            EXPECT_FALSE(overlayUp());
            EXPECT_EQ(screen(), before);
            EXPECT_EQ(online.server.requests(path).size(), 1u);
            // The popup stays; a cancelled challenge also sends the log for its list again.
            EXPECT_TRUE(game->find(button));
            if (cancelled) {
                EXPECT_TRUE(OnlineWorld::pump(
                    *game, [&] { return online.server.requests("/challenge/getPersonalList").size() == 2; }));
            }
            EXPECT_EQ(online.bananasOf(me), fault->done ? 1700 : 2000);
            // Where only the answer was lost, the balance is asked again.
            expectBananasAgree(me);
            online.server.clearFaults();
        }
    }
}

// The server took the bet of a public game and only its answer was lost: the player, told it
// failed, taps Play again and plays the game paid for once.
TEST_F(MultiplayerFaultsJourney, APublicGameWhosePaymentAnswerWasLostIsPaidOnceWhenPlayedAgain) {
    const int rival = addPlayer("bruno", 2000);
    const int me = addPlayer("mira", 2000);
    online.addPublicGame(rival, 300);
    play(me);
    ASSERT_TRUE(openPublicGameOf("bruno"));
    online.server.clearRequests();
    // The fetch of the game goes through; the payment is made and its answer spoilt.
    online.server.inject(Fault::delay, 1, 0ms);
    online.server.inject(Fault::garble);
    game->tap(" Play ");
    EXPECT_TRUE(shows("(tap to continue)"));
    tapToContinue();
    EXPECT_EQ(online.bananasOf(me), 1700);

    tapWhenShown(" Play ");
    ASSERT_TRUE(waitScreen(ScreenIds::SHOOTING_SCREEN));
    EXPECT_EQ(online.server.requests("/challenge/play").size(), 2u);
    EXPECT_EQ(online.bananasOf(me), 1700);
    expectBananasAgree(me);
    surrender();
    ASSERT_TRUE(waitScreen(ScreenIds::CHALLENGE_END));
    // Kept once as unfinished, when the answer was lost, and given its result once.
    EXPECT_TRUE(ctx().userDataCtrl->userData().unfinishedChallengesIds.empty());
    expectLedgerHolds(me);
}

// The answer to the payment of a public game is lost, and the player leaves instead of playing:
// the game cannot know whether the bet was taken, so it keeps the game as unfinished, and the
// multiplayer menu gives it up. A bet that was taken is settled as a lost game; one the server
// never took makes it refuse the result, and nothing is paid.
TEST_F(MultiplayerFaultsJourney, APublicGameWhosePaymentAnswerWasLostIsGivenUpWhenThePlayerLeaves) {
    using Carry = devserver::DevServer::Carry;
    struct Case {
        const char* name;
        Carry carry;
        Fault fault;
        bool taken;
    };
    const Case cases[]{
        {"answer garbled", Carry::atOnce, Fault::garble, true},
        {"answer dropped", Carry::atOnce, Fault::drop, true},
        {"answer a server error", Carry::atOnce, Fault::error500, true},
        {"dropped before the server took it", Carry::onRelease, Fault::drop, false},
    };
    const int rival = addPlayer("bruno", 2000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int me = addPlayer(std::string("mira_") + c.name, 2000);
        const int publicGame = online.addPublicGame(rival, 300);
        play(me);
        ASSERT_TRUE(openPublicGameOf("bruno"));
        online.server.hold(1, "/challenge/play", c.carry);
        game->tap(" Play ");
        ASSERT_TRUE(OnlineWorld::pump(*game, [&] { return !online.server.held().empty(); }));
        online.server.release(0, c.fault);
        EXPECT_TRUE(shows("(tap to continue)"));
        tapToContinue();
        EXPECT_EQ(online.bananasOf(me), c.taken ? 1700 : 2000);
        const std::vector<int> kept{publicGame};
        EXPECT_EQ(ctx().userDataCtrl->userData().unfinishedChallengesIds, kept);

        // The refusal of a result for a bet never taken is logged.
        if (!c.taken) game->expectError("sendLateSurrenders: ServerError #-40");
        game->pressBack();
        ASSERT_TRUE(waitScreen(ScreenIds::MULTIPLAYER_SCREEN));
        EXPECT_TRUE(OnlineWorld::pump(
            *game, [&] { return ctx().userDataCtrl->userData().unfinishedChallengesIds.empty(); }));
        EXPECT_EQ(online.server.requests("/challenge/play").size(), 1u);
        EXPECT_EQ(online.bananasOf(me), c.taken ? 1700 : 2000);
        expectBananasAgree(me);
        expectLedgerHolds(me);
        online.server.clearRequests();
    }
}

}  // namespace
