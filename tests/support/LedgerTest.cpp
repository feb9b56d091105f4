// The check of the game's record against the stand-in server's ledger: it finds a bet paid
// twice for one game, a purchase whose journal was confirmed and never taken, and a journal
// taken twice because its reply was lost: sent again by an older game that named no batch, or
// to a server that reads no "syncId"; and it takes a batch that the server applied, whose reply
// was lost, for applied while the batch waits in the journal to go again.
//
// The judgement of what an action changed against what its plain replays changed: a reward lost
// under a late reply or paid twice is caught, and what a refusal, a cancel or a control used
// twice or after a stepper that sets its amount may change is not.

#include "support/Ledger.h"

#include <gtest/gtest.h>

#include "data/server/ServerDataController.h"
#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "support/Online.h"

namespace {

using Fault = devserver::DevServer::Fault;

class LedgerTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<Game>(online.options());
        game->waitFor("play").wait(1);
        me = online.addPlayer("mira");
        online.logIn(*game, me);
    }
    AppContext& ctx() { return AppContext::singleton(); }
    ServerDataController& server() { return *ctx().serverDataCtrl; }

    // A call whose reply is waited for; its user record is merged as the game's callers do.
    template <class Call>
    bool call(Call send) {
        bool done = false, ok = false;
        send(
            [&](const nlohmann::json& data) {
                if (data.is_object() && data.contains("userData"))
                    ctx().userDataCtrl->setUserData(data["userData"]);
                ok = done = true;
            },
            [&](const ServerError&) { done = true; });
        EXPECT_TRUE(OnlineWorld::pump(*game, [&] { return done; }));
        return ok;
    }
    bool surrender(int challengeId) {
        ShootingGameResult given;
        given.surrendered = true;
        return call(
            [&](auto result, auto fail) { server().challengeFinish(challengeId, given, result, fail); });
    }
    bool syncNow() {
        return call([&](auto result, auto fail) { server().challengesGetPersonalList(result, fail); });
    }
    // A request as an older game sent it: the journal alone, without a "syncId" to name it.
    void syncAsAnOlderGame() {
        auto& journal = ctx().userDataCtrl->unsynchedUserData();
        const auto ticket = journal.takeForRequest();
        ASSERT_TRUE(ticket);
        bool done = false;
        std::optional<int> syncResult;
        DataLoaderFactory(online.server.url(), server().getToken(), ServerSettings::DEFAULT_TIMEOUT_SECONDS)
            .getDataLoader()
            .load(
                "/challenge/getPersonalList", HttpFields{{"syncData", ticket->syncData}},
                [&](const nlohmann::json&) { done = true; }, [&](const ServerError&) { done = true; },
                [&](std::optional<int> result) { syncResult = result; }, life.guard());
        EXPECT_TRUE(OnlineWorld::pump(*game, [&] { return done; }));
        if (syncResult == 1)
            journal.confirm(*ticket);
        else
            journal.release(*ticket);
    }
    static bool anyStartsWith(const std::vector<std::string>& found, const std::string& start) {
        for (const auto& f : found)
            if (f.starts_with(start)) return true;
        return false;
    }

    OnlineWorld online;
    std::unique_ptr<Game> game;
    int me = 0;
    Lifetime life;
};

TEST_F(LedgerTest, AgreesAfterPurchasesAndAGameAndCatchesABetPaidTwiceForOneGame) {
    const int rival = online.addPlayer("bruno");
    const int id = online.addPublicGame(rival, 100);
    server().shopBuyProjectile(2, 5, 300, {}, {});
    ASSERT_TRUE(syncNow());
    const auto play = [&](auto result, auto fail) { server().challengePublicPlay(id, result, fail); };
    ASSERT_TRUE(call(play));
    ASSERT_TRUE(surrender(id));
    EXPECT_EQ(Ledger::check(online.server, me), std::vector<std::string>{}) << "an honest purchase and game";

    // The reply of the next payment breaks on its way: the game pays again for one game, to a
    // server that forgets it was paid.
    online.server.withWorld([](devserver::DevWorld& w) { return w.remembersPayments = false; });
    online.server.inject(Fault::garble);
    EXPECT_FALSE(call(play));
    ASSERT_TRUE(call(play));
    ASSERT_TRUE(surrender(id));
    const auto found = Ledger::check(online.server, me);
    EXPECT_EQ(found,
              (std::vector<std::string>{"counted twice: the bet of challenge " + std::to_string(id) +
                                        " by player " + std::to_string(me) + ", paid 3 times for 2 games"}));
}

TEST_F(LedgerTest, AgreesWhileTheJournalStillHoldsABatchTheServerAppliedAndWhoseReplyWasLost) {
    server().shopBuyProjectile(2, 5, 300, {}, {});
    ctx().userDataCtrl->offsetGems(-10);
    online.server.inject(Fault::garble);
    EXPECT_FALSE(syncNow());
    ASSERT_NE(ctx().userDataCtrl->unsynchedUserData().toVO(), nlohmann::json::object())
        << "the game never learnt that its batch was taken";
    EXPECT_EQ(Ledger::check(online.server, me), std::vector<std::string>{});
    // Changes after it stand beside it until the next batch carries them.
    ctx().userDataCtrl->offsetGems(-5);
    EXPECT_EQ(Ledger::check(online.server, me), std::vector<std::string>{});
    ASSERT_TRUE(syncNow());
    ASSERT_TRUE(syncNow());
    EXPECT_EQ(Ledger::check(online.server, me), std::vector<std::string>{})
        << "the batch went again and counted once";
}

TEST_F(LedgerTest, CatchesAJournalLostOrCountedTwiceOnTheWay) {
    struct Case {
        const char* name;
        std::function<void()> syncs;      // the purchase's journal on its way, and what befalls it
        std::vector<std::string> starts;  // how each finding begins
    };
    const auto readSyncIds = [&](bool reads) {
        online.server.withWorld([&](devserver::DevWorld& w) { return w.readsSyncIds = reads; });
    };
    const std::vector<Case> cases = {
        {"a confirmation for a request never carried out",
         [&] {
             online.server.replyNext(R"({"status":0,"data":{"challenges":[]},"syncResult":1})");
             syncNow();
             syncNow();
         },
         {"bananas: the game holds 700, the server 1000", "shots of weapon 2: the game holds 5, the server 0",
          "lost: a sync"}},
        {"a reply lost after the journal was taken, of an older game",
         [&] {
             online.server.inject(Fault::garble);
             syncAsAnOlderGame();
             syncAsAnOlderGame();
         },
         {"bananas: the game holds 700, the server 400", "shots of weapon 2: the game holds 5, the server 10",
          "counted twice after a lost reply: a sync"}},
        {"a reply lost after the journal was taken, by a server that reads no syncId",
         [&] {
             readSyncIds(false);
             online.server.inject(Fault::garble);
             syncNow();
             syncNow();
             readSyncIds(true);
         },
         {"bananas: the game holds 700, the server 400", "shots of weapon 2: the game holds 5, the server 10",
          "counted twice: a sync"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A player of its own for each case, on the same device.
        const int player = online.addPlayer(std::string("case") + std::to_string(&c - cases.data()));
        ctx().userDataCtrl->resetUserData();
        online.logIn(*game, player);
        server().shopBuyProjectile(2, 5, 300, {}, {});
        c.syncs();
        const auto found = Ledger::check(online.server, player);
        ASSERT_EQ(found.size(), c.starts.size()) << ::testing::PrintToString(found);
        for (const auto& start : c.starts) EXPECT_TRUE(anyStartsWith(found, start)) << start;
    }
}

TEST_F(LedgerTest, ABatchTakenWhoseReplyWasLostAgreesWhileItWaitsToGoAgainAndOnceItHasGone) {
    server().shopBuyProjectile(2, 5, 300, {}, {});
    online.server.inject(Fault::garble);
    EXPECT_FALSE(syncNow());
    ASSERT_FALSE(ctx().userDataCtrl->unsynchedUserData().empty()) << "the batch waits to go again";
    EXPECT_EQ(Ledger::check(online.server, me), std::vector<std::string>{}) << "the server applied it";

    ASSERT_TRUE(syncNow());
    EXPECT_TRUE(ctx().userDataCtrl->unsynchedUserData().empty());
    EXPECT_EQ(Ledger::check(online.server, me), std::vector<std::string>{}) << "and applied it once";
}

Ledger::Delta delta(const std::string& text) {
    const auto d = Ledger::Delta::parse(text);
    EXPECT_TRUE(d) << text;
    return d.value_or(Ledger::Delta{});
}

TEST(LedgerChange, CatchesARewardLostUnderAFaultOrPaidTwiceAndAllowsARefusalOrAPurchaseMadeTwice) {
    // A reward the game pays itself, by a control that works once.
    const Ledger::Expected reward{delta("gems+5"), delta("gems+5"), delta("gems+5")};
    // A purchase the server makes, by a control that buys again.
    const Ledger::Expected purchase{delta("bananas-300 shots#2+5"), delta("none"),
                                    delta("bananas-600 shots#2+10")};
    const Ledger::Expected nothing{delta("none"), delta("none"), delta("none")};
    struct Case {
        const char* name;
        const Ledger::Expected& action;
        Ledger::Second second;
        bool replyFault;
        Ledger::Delta seen;
        bool explained;
    };
    const Ledger::Delta none, paid = delta("gems+5"), two = delta("bananas-600 shots#2+10");
    const Case cases[] = {
        {"the reward", reward, {}, false, paid, true},
        {"the reward cancelled before it was paid", reward, {}, false, none, true},
        {"the reward lost under a late reply", reward, {}, true, none, false},
        {"the reward paid twice", reward, {.again = true}, false, delta("gems+10"), false},
        {"the reward and another's", nothing, {.other = &reward}, false, paid, true},
        {"the purchase refused", purchase, {}, true, none, true},
        {"bought again by a second tap", purchase, {.again = true}, false, two, true},
        {"bought, its reply lost, bought again", purchase, {.again = true}, true, two, true},
        {"the purchase's shots without its price", purchase, {}, false, delta("shots#2+5"), false},
        {"bought twice by the back key", purchase, {.other = &nothing}, false, two, false},
        // A stepper sets the amount that the buy button then buys.
        {"raised, then bought, judged alone", nothing, {.other = &purchase}, false, two, false},
        {"raised, then bought", nothing, {.other = &purchase, .afterSettled = two}, false, two, true},
    };
    for (const Case& c : cases) {
        const auto why = Ledger::unexplained(c.seen, c.action, c.second, c.replyFault);
        EXPECT_EQ(!why, c.explained) << c.name << ": " << why.value_or("explained");
    }
    EXPECT_EQ(Ledger::unexplained(delta("none"), reward, {}, true),
              "the player's record moved by none, and the action gives gems+5 (gems+5 with no reply, gems+5 "
              "given twice); its reply was made to suffer, so what the game pays on its own must stand");
}

TEST(LedgerChange, ChangesAddUpAndReadBackFromTheirText) {
    EXPECT_EQ(delta("gems+5 stars#3+2 weapon#4+1").plus(delta("gems+5 stars#3+3 weapon#4+1")).text(),
              "gems+10 stars#3+3 weapon#4+1")
        << "a weapon unlocked twice or a level won twice is held once";
    EXPECT_EQ(delta("bananas-300 shots#2+5").plus(delta("bananas+300")).text(), "shots#2+5");
    EXPECT_EQ(Ledger::Delta::between({{"gems", 60}, {"weapon#3", 1}}, {{"gems", 65}, {"shots#2", 5}}).text(),
              "gems+5 shots#2+5 weapon#3-1");
    const Ledger::Expected e{delta("bananas-300 shots#2+5"), delta("none"), delta("bananas-600 shots#2+10")};
    EXPECT_EQ(e.text(), "gives bananas-300 shots#2+5; unanswered none; twice bananas-600 shots#2+10");
    EXPECT_EQ(Ledger::Expected::parse(e.text()), e);
    for (const char* bad : {"", "gems", "gems+", "+5", "gems+5x", "gems+0"})
        EXPECT_FALSE(Ledger::Delta::parse(bad)) << bad;
    EXPECT_FALSE(Ledger::Expected::parse("gives none; twice none"));
}

}  // namespace
