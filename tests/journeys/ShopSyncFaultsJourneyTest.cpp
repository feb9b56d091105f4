// Shots bought in the shop reach the server with the next request that carries the journal.
// When that request's reply is lost after the server applied the journal (cut off, HTTP 500,
// garbled), the next request sends the same changes again and the server counts them once: the
// shots bought once are the player's once and the bananas paid once are paid once, on the device
// and on the server, also when the game restarts between the lost reply and the next request.

#include "journeys/MultiplayerJourney.h"
#include "journeys/ShopVisit.h"

namespace {

using Fault = devserver::DevServer::Fault;

constexpr int WOOD = 2;

class ShopSyncFaultsJourney : public MultiplayerJourney {
protected:
    UserDataController& user() { return *ctx().userDataCtrl; }
    const UnsynchronizedUserData& journal() { return user().unsynchedUserData(); }

    // Five shots of wood bought in the shop of the campaign map, which leaves the shop for the map.
    void buyWood() {
        game->tap("play");
        ASSERT_TRUE(shows(ShopVisit::MAP_TITLE));
        game->wait(1.5);
        ShopVisit::openShop(*game);
        game->tap("Wood").wait(0.5);
        for (int i = 0; i < 4; ++i) game->tap("increase").wait(0.1);
        game->tap("\u00BC 3000").wait(1);
        ASSERT_EQ(user().getProjectileSupplyCount(WOOD), 5);
        game->pressBack().wait(2);
        ASSERT_FALSE(game->find("WEAPONS"));
    }

    // The player opens their games; the list's request carries the journal, and its reply is
    // lost as the fault says after the server has carried it out.
    devserver::DevServer::Seen openGamesLosingTheReply(Fault fault) {
        online.server.clearRequests();
        online.server.hold(1, "/challenge/getPersonalList");
        openLog();
        EXPECT_TRUE(OnlineWorld::pump(*game, [&] { return online.server.held().size() == 1; }));
        online.server.release(0, fault);
        EXPECT_TRUE(OnlineWorld::pump(*game, [&] { return !journal().inFlight(); }));
        const auto sent = online.server.requests("/challenge/getPersonalList");
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? devserver::DevServer::Seen{} : sent.front();
    }

    void expectBoughtOnce(int me);
};

// The five shots and their 3000 bananas, counted once on both sides.
void ShopSyncFaultsJourney::expectBoughtOnce(int me) {
    expectLedgerHolds(me);
    EXPECT_EQ(user().getProjectileSupplyCount(WOOD), 5);
    EXPECT_EQ(user().getBananas(), 2000);
    online.server.withWorld([&](devserver::DevWorld& w) {
        const auto& supply = w.user(me)->projectileSupplyCount;
        EXPECT_EQ(supply.size() > WOOD ? supply[WOOD] : 0, 5);
        EXPECT_EQ(w.user(me)->bananas, 2000);
        return 0;
    });
}

TEST_F(ShopSyncFaultsJourney, AShopPurchaseWhoseSyncReplyIsLostCountsOnce) {
    const struct {
        const char* name;
        Fault fault;
    } cases[] = {{"cut off", Fault::drop}, {"HTTP 500", Fault::error500}, {"garbled", Fault::garble}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int me = addPlayer(std::string("sam_") + std::to_string(&c - cases), 5000);
        play(me);
        buyWood();
        const auto lost = openGamesLosingTheReply(c.fault);
        ASSERT_TRUE(lost.fields.count("syncData")) << "the purchase went with the list's request";

        // The player waves the error away and opens the list again: its request carries the same
        // batch again.
        ASSERT_TRUE(shows("(tap to continue)"));
        game->wait(0.5);
        const Point message = game->find("(tap to continue)")->getBounds(nullptr).center();
        game->touch(message.x, message.y).wait(0.6);
        ASSERT_FALSE(game->find("(tap to continue)"));
        online.server.clearRequests();
        openLog();
        expectBoughtOnce(me);
        const auto again = online.server.requests("/challenge/getPersonalList");
        ASSERT_FALSE(again.empty());
        EXPECT_EQ(again.front().fields.at("syncData"), lost.fields.at("syncData"));
        EXPECT_EQ(again.front().fields.at("syncId"), lost.fields.at("syncId"));
    }
}

TEST_F(ShopSyncFaultsJourney, APurchaseWhoseSyncReplyWasLostBeforeARestartCountsOnce) {
    const int me = addPlayer("sam", 5000);
    play(me);
    buyWood();
    const auto lost = openGamesLosingTheReply(Fault::drop);
    ASSERT_TRUE(lost.fields.count("syncId"));

    // The game starts again and its first sync sends the batch that was on its way.
    online.server.clearRequests();
    game->restart();
    EXPECT_TRUE(OnlineWorld::pump(*game, [&] { return !online.server.requests("/user/get").empty(); }));
    expectBoughtOnce(me);
    const auto again = online.server.requests("/user/get");
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.front().fields.at("syncId"), lost.fields.at("syncId"));
}

}  // namespace
