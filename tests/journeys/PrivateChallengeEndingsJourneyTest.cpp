// The other ways a private challenge ends, between two players on their own devices against the
// stand-in server: declined and taken back by its sender, expired, surrendered by both sides
// through the pause menu, and left unfinished by a game that was closed midway. After each step
// a player's bananas are the server's.

#include "data/Conf.h"
#include "journeys/MultiplayerJourney.h"
#include "screens/multiplayer/ChallengeViewReport.h"
#include "screens/multiplayer/ChallengesMenuScr.h"
#include "ui/screen/BaseScr.h"

namespace {

constexpr int BET = 300;
constexpr std::int64_t DAY_MS = 86400000;

class PrivateChallengeEndingsJourney : public MultiplayerJourney {
protected:
    int bonus() const { return Conf::ig().REWARD_FOR_MULTI; }
    devserver::DevChallenge onServer(int id) {
        return online.server.withWorld([&](devserver::DevWorld& w) {
            const devserver::DevChallenge* c = w.challenge(id);
            return c ? *c : devserver::DevChallenge();
        });
    }
    // The game's count and the server's both come to this; the bonus of a view reaches the
    // server with a later request of the log.
    void expectBananas(int userId, int expected) {
        OnlineWorld::pump(*game, [&] {
            return ctx().userDataCtrl->getBananas() == expected && online.bananasOf(userId) == expected;
        });
        EXPECT_EQ(ctx().userDataCtrl->getBananas(), expected);
        EXPECT_EQ(online.bananasOf(userId), expected);
    }
    void acceptFrom(const std::string& sender) {
        openLog();
        tapWhenShown(sender);
        ASSERT_TRUE(shows(sender + " has sent you a challenge."));
        tapWhenShown("Accept");
        ASSERT_TRUE(waitScreen(ScreenIds::SHOOTING_SCREEN));
    }
};

TEST_F(PrivateChallengeEndingsJourney, DeclinedThenTakenBackByItsSender) {
    const int ana = addPlayer("ana_banana", 2000);
    const int bruno = addPlayer("bruno", 2000);
    const int id = online.addPrivateChallenge(ana, bruno, BET);

    play(bruno);
    openLog();
    tapWhenShown("ana_banana");
    ASSERT_TRUE(shows("ana_banana has sent you a challenge."));
    tapWhenShown("Decline");
    ASSERT_TRUE(shows("Are you sure you want to decline ana_banana's challenge?"));
    tapWhenShown("Yes");
    EXPECT_TRUE(shows("Challenge declined"));
    tapToContinue();
    EXPECT_TRUE(onServer(id).declined);
    EXPECT_TRUE(shows(ChallengesMenuScr::EMPTY_TEXT));
    expectBananas(bruno, 2000);

    // Ana's "OK" takes the challenge back, with her bet, and asks nothing.
    play(ana);
    expectBananas(ana, 2000 - BET);
    openLog();
    tapWhenShown("bruno");
    ASSERT_TRUE(shows("bruno declined your challenge"));
    tapWhenShown("OK");
    EXPECT_TRUE(shows("The ¼300 you bet\nand all used weapons\nhave been returned to you!"));
    tapToContinue();
    EXPECT_TRUE(shows(ChallengesMenuScr::EMPTY_TEXT));
    EXPECT_EQ(online.server.requests("/challenge/cancel").size(), 1u);
    expectBananas(ana, 2000);
}

TEST_F(PrivateChallengeEndingsJourney, ExpiredGivesTheBetBackWithTheBonusAndNoFarmingGame) {
    const int ana = addPlayer("ana_banana", 2000);
    const int bruno = addPlayer("bruno", 2000);
    online.addPrivateChallenge(ana, bruno, BET, OnlineWorld::result(2, 30000), 8 * DAY_MS);

    // Both see it expired; the sender paid and is refunded, the receiver never paid.
    for (const auto& [me, rival, refund] :
         {std::tuple{ana, std::string("bruno"), BET}, std::tuple{bruno, std::string("ana_banana"), 0}}) {
        SCOPED_TRACE(rival);
        play(me);
        const int before = online.bananasOf(me);
        const int farming = ctx().userDataCtrl->userData().farmingGamesCount;
        online.server.clearRequests();
        openLog();
        tapWhenShown(rival);
        ASSERT_TRUE(shows("Challenge has expired"));
        EXPECT_TRUE(shows("expired"));
        game->wait(1.5);
        // Viewed only once it is closed.
        EXPECT_TRUE(online.server.requests("/challenge/view").empty());
        tapWhenShown("closePopup");
        EXPECT_TRUE(
            OnlineWorld::pump(*game, [&] { return online.server.requests("/challenge/view").size() == 1; }));
        EXPECT_TRUE(shows(ChallengesMenuScr::EMPTY_TEXT));
        EXPECT_FALSE(game->find(ChallengeViewReport::FARMING_GAME_WON));
        EXPECT_EQ(ctx().userDataCtrl->userData().farmingGamesCount, farming);
        expectBananas(me, before + refund + bonus());
    }
}

TEST_F(PrivateChallengeEndingsJourney, AWinSeenInTheLogPaysBonusAndFarmingGameAndRefreshesTheLogAtOnce) {
    const int ana = addPlayer("ana_banana", 2000);
    const int bruno = addPlayer("bruno", 2000);
    const int id = online.addPrivateChallenge(ana, bruno, BET, OnlineWorld::result(3, 40000));
    online.server.withWorld([&](devserver::DevWorld& w) {
        w.challenge(id)->accepted = true;
        w.challenge(id)->receiverResult = OnlineWorld::result(1, 20000);
        return 0;
    });

    play(bruno);
    const int before = online.bananasOf(bruno);
    const int farming = ctx().userDataCtrl->userData().farmingGamesCount;
    online.server.clearRequests();
    openLog();
    tapWhenShown("ana_banana");
    ASSERT_TRUE(shows("Challenge won!"));
    game->wait(2);
    tapWhenShown("closePopup");
    ASSERT_TRUE(shows(ChallengeViewReport::FARMING_GAME_WON));
    // Under the message the log is already usable and has asked for its list again.
    auto* log = dynamic_cast<BaseScr*>(ctx().scrCtrl->activeScreen());
    ASSERT_TRUE(log);
    EXPECT_TRUE(OnlineWorld::pump(
        *game, [&] { return online.server.requests("/challenge/getPersonalList").size() == 2; }));
    EXPECT_TRUE(OnlineWorld::pump(
        *game, [&] { return !log->hasWaitingOverlay(); }, 3));
    EXPECT_TRUE(game->find(ChallengeViewReport::FARMING_GAME_WON));
    EXPECT_EQ(ctx().userDataCtrl->userData().farmingGamesCount, farming + 1);
    tapToContinue();
    expectBananas(bruno, before + bonus());
}

TEST_F(PrivateChallengeEndingsJourney,
       AfterAWonGameTheFarmingMessageStandsAloneAndTheBackKeyReportsNothingMore) {
    const int ana = addPlayer("ana_banana", 2000);
    const int bruno = addPlayer("bruno", 2000);
    // Ana gave her own challenge up, so Bruno wins it whatever he does.
    online.addPrivateChallenge(ana, bruno, BET, OnlineWorld::result(3, 40000, true));

    play(bruno);
    acceptFrom("ana_banana");
    surrenderByTouches();
    ASSERT_TRUE(waitScreen(ScreenIds::CHALLENGE_END));
    ASSERT_TRUE(shows("Challenge won!"));
    game->wait(2);
    const int farming = ctx().userDataCtrl->userData().farmingGamesCount;
    game->pressBack();
    ASSERT_TRUE(shows(ChallengeViewReport::FARMING_GAME_WON));
    // The report has come: nothing makes the player wait under the message.
    auto* screen = dynamic_cast<BaseScr*>(ctx().scrCtrl->activeScreen());
    ASSERT_TRUE(screen);
    EXPECT_TRUE(OnlineWorld::pump(
        *game, [&] { return !screen->hasWaitingOverlay(); }, 3));
    // Nor does the back key report it again and earn it twice.
    game->pressBack();
    game->wait(0.2);
    game->pressBack();
    game->wait(1);
    EXPECT_EQ(online.server.requests("/challenge/view").size(), 1u);
    EXPECT_EQ(ctx().userDataCtrl->userData().farmingGamesCount, farming + 1);
    EXPECT_EQ(ctx().scrCtrl->activeScreenID(), ScreenIds::CHALLENGE_END);
    tapToContinue();
    ASSERT_TRUE(waitScreen(ScreenIds::CHALLENGES_SCREEN));
    expectBananas(bruno, 2000 + BET + bonus());
}

TEST_F(PrivateChallengeEndingsJourney, SurrenderedByBothThroughThePauseMenuTheReceiverWins) {
    const int ana = addPlayer("ana_banana", 2000);
    const int bruno = addPlayer("bruno", 2000);
    const int id = online.addPrivateChallenge(ana, bruno, BET, nullptr);

    // Ana has still to play her own challenge; she gives it up with the back key.
    play(ana);
    openLog();
    tapWhenShown("bruno");
    ASSERT_TRUE(shows("Play your challenge first."));
    tapWhenShown("Play now!");
    ASSERT_TRUE(waitScreen(ScreenIds::SHOOTING_SCREEN));
    surrenderByTouches(/*backKey*/ true);
    ASSERT_TRUE(waitScreen(ScreenIds::CHALLENGE_END));
    EXPECT_TRUE(shows("Waiting for your opponent"));
    EXPECT_TRUE(shows("surrendered"));
    EXPECT_TRUE(ctx().userDataCtrl->userData().unfinishedChallengesIds.empty());
    tapWhenShown("closePopup");
    ASSERT_TRUE(waitScreen(ScreenIds::CHALLENGES_SCREEN));
    expectBananas(ana, 2000 - BET);

    // Bruno gives up too, with the exit button, and still wins: a surrendering sender loses.
    play(bruno);
    acceptFrom("ana_banana");
    expectBananas(bruno, 2000 - BET);
    surrenderByTouches();
    ASSERT_TRUE(waitScreen(ScreenIds::CHALLENGE_END));
    EXPECT_TRUE(shows("Challenge won!"));
    game->wait(2);
    game->pressBack();
    EXPECT_TRUE(shows(ChallengeViewReport::FARMING_GAME_WON));
    tapToContinue();
    ASSERT_TRUE(waitScreen(ScreenIds::CHALLENGES_SCREEN));
    expectBananas(bruno, 2000 + BET + bonus());

    play(ana);
    openLog();
    tapWhenShown("bruno");
    EXPECT_TRUE(shows("Challenge lost!"));
    game->wait(2);
    tapWhenShown("closePopup");
    expectBananas(ana, 2000 - BET + bonus());
    EXPECT_TRUE(onServer(id).senderResult.value("surrendered", false));
    EXPECT_TRUE(onServer(id).receiverResult.value("surrendered", false));
}

TEST_F(PrivateChallengeEndingsJourney, AGameClosedMidwayIsReportedSurrenderedOnTheNextVisit) {
    const int ana = addPlayer("ana_banana", 2000);
    const int bruno = addPlayer("bruno", 2000);
    const int id = online.addPrivateChallenge(ana, bruno, BET);

    play(bruno);
    acceptFrom("ana_banana");
    ASSERT_TRUE(startedGame());
    EXPECT_EQ(ctx().userDataCtrl->userData().unfinishedChallengesIds, std::vector<int>{id});
    EXPECT_TRUE(online.server.requests("/challenge/finish").empty());

    // The game is closed in the middle of the challenge and started again, still logged in.
    game->restart().waitFor("play").wait(1);
    ctx().help->manager.enabled = false;
    ASSERT_TRUE(ctx().userDataCtrl->isLoggedIn());
    EXPECT_EQ(ctx().userDataCtrl->userData().unfinishedChallengesIds, std::vector<int>{id});
    ctx().scrCtrl->showScreen(ScreenIds::MULTIPLAYER_SCREEN);
    EXPECT_TRUE(OnlineWorld::pump(
        *game, [&] { return ctx().userDataCtrl->userData().unfinishedChallengesIds.empty(); }));
    const auto finishes = online.server.requests("/challenge/finish");
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].fields.at("challengeId"), std::to_string(id));
    EXPECT_TRUE(onServer(id).receiverResult.value("surrendered", false));
    // Ana, who played, took both bets.
    EXPECT_EQ(online.bananasOf(ana), 2000 + BET);

    // A second visit sends nothing more, and the log shows the loss.
    ctx().scrCtrl->showScreen(ScreenIds::MAINMENU_SCREEN);
    game->wait(1);
    openLog();
    EXPECT_EQ(online.server.requests("/challenge/finish").size(), 1u);
    tapWhenShown("ana_banana");
    EXPECT_TRUE(shows("Challenge lost!"));
    game->wait(2);
    tapWhenShown("closePopup");
    expectBananas(bruno, 2000 - BET + bonus());
}

}  // namespace
