#include "data/challenges/ChallengeModel.h"
#include "data/server/ServerDataController.h"

#include "data/server/ServerTest.h"
#include "engine/social/FacebookAPI.h"
#include "platform/services/Services.h"

namespace {

using Fault = devserver::DevServer::Fault;

}  // namespace

// The registration is held back until the token has come, so one call makes two requests. The
// starting gift of shots is already in the journal by then and goes along as syncData.
TEST_F(ServerTest, FirstCallFetchesATokenThenSendsItWithTheJournal) {
    registerPlayer("newcomer");

    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/auth/token");
    EXPECT_TRUE(seen[0].fields.empty()) << "the first token request carries nothing at all";
    EXPECT_EQ(seen[1].path, "/user/register");
    const std::string token = client->getToken();
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(seen[1].fields.at("token"), token);
    EXPECT_EQ(seen[1].fields.at("syncData"), R"({"projectileSupplyCount":[0,0,5,0,5,5,0,5]})");
    EXPECT_EQ(user->userData().token, token);

    // A token of an earlier run is used as it is.
    auto later = makeClient();
    // The new client asks for no token of its own, so the count rises from two requests to three
    // and not to four.
    Outcome o;
    later->giftList(onResult(o), onFail(o));
    waitFor(o);
    ASSERT_TRUE(o.data);
    seen = server.requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].path, "/gift/list");
    EXPECT_EQ(seen[2].fields.at("token"), token);
}

// Calls made before any token is held each ask for one. The first token to come is the one the
// game keeps and sends with every call after it: a sign-in that went out with its own token and
// a token reply that came after it must not leave the game holding a token of nobody.
TEST_F(ServerTest, CallsMadeBeforeATokenIsHeldAllGoWithTheFirstTokenThatCame) {
    // The delay holds back the token reply of the config call for 400 ms, long enough for the
    // registration to fetch its own token and finish first.
    server.inject(Fault::delay, 1, std::chrono::milliseconds(400));
    Outcome config, registered;
    client->getConfig("1", onResult(config), onFail(config));
    // Without this wait the registration's token request could reach the server first and take the
    // delay meant for the other one.
    ASSERT_TRUE(runUntil([&] { return server.requests("/auth/token").size() == 1; }));
    client->userRegister("early", "secret-pass", "early@example.invalid", onResult(registered),
                         onFail(registered));
    waitFor(registered);
    ASSERT_TRUE(registered.data) << registered.error->toString();
    user->setUserData(*registered.data);
    const std::string token = client->getToken();
    waitFor(config);
    ASSERT_TRUE(config.data);
    // Both calls asked for a token. The late one is dropped, and the config request goes out with
    // the token the registration brought.
    EXPECT_EQ(server.requests("/auth/token").size(), 2u);
    EXPECT_EQ(client->getToken(), token);
    EXPECT_EQ(server.requests("/config/get").back().fields.at("token"), token);

    // The gift list needs a logged-in player, so its success shows that the token kept is the one
    // that was registered.
    Outcome gifts;
    client->giftList(onResult(gifts), onFail(gifts));
    waitFor(gifts);
    EXPECT_TRUE(gifts.data);
    EXPECT_FALSE(anyErrorContains("NOT LOGGED IN"));
}

// Each reply has status 0, so the failure comes from the content alone: no token, an empty token,
// and an array where an object belongs. No token is kept, so every round begins with a token
// request again.
TEST_F(ServerTest, TokenReplyWithoutATokenFailsAsDataError) {
    for (const char* reply :
         {R"({"status":0,"data":{}})", R"({"status":0,"data":{"token":""}})", R"({"status":0,"data":[]})"}) {
        server.replyNext(reply);
        Outcome o;
        client->getConfig("1", onResult(o), onFail(o));
        waitFor(o);
        ASSERT_TRUE(o.error) << reply;
        EXPECT_EQ(o.error->id, ServerError::DATA_ERROR) << reply;
        // The one request is the token request; the config call waiting behind it is never sent.
        EXPECT_EQ(server.requests().size(), 1u) << "nothing more is sent";
        server.clearRequests();
    }
}

TEST_F(ServerTest, JournalIsClearedWhenConfirmedAndKeptWhenNot) {
    registerPlayer("journalist");
    EXPECT_TRUE(user->unsynchedUserData().empty())
        << "the registration carried and confirmed the starting gift";
    EXPECT_EQ(serverUser("journalist").projectileSupplyCount, (std::vector<int>{0, 0, 5, 0, 5, 5, 0, 5}));

    user->offsetBananas(50);
    // This request gets no usable reply, so nothing confirms the 50 bananas and they have to stay
    // in the journal.
    server.inject(Fault::drop);
    Outcome lost;
    client->challengesGetPersonalList(onResult(lost), onFail(lost));
    waitFor(lost);
    ASSERT_TRUE(lost.error);
    EXPECT_EQ(lost.error->id, ServerError::IO_ERROR);
    EXPECT_FALSE(user->unsynchedUserData().empty());
    // The journal is on disk as well as in memory, so the unconfirmed change does not hang on the
    // running process.
    EXPECT_NE(TempDir::read(dir.storage() / "un.snc").find("\"bananas\":50"), std::string::npos);

    Outcome next;
    client->challengesGetPersonalList(onResult(next), onFail(next));
    waitFor(next);
    ASSERT_TRUE(next.data);
    EXPECT_EQ(server.requests().back().fields.at("syncData"), R"({"bananas":50})");
    EXPECT_TRUE(user->unsynchedUserData().empty());
    // The change counts once in spite of two attempts: 1000 + 50 = 1050.
    EXPECT_EQ(serverUser("journalist").bananas, 1050);
}

TEST_F(ServerTest, TheJournalGoesWithOneRequestAtATime) {
    registerPlayer("twice");
    server.clearRequests();
    user->offsetBananas(100);
    server.inject(Fault::delay, 1, std::chrono::milliseconds(400));
    Outcome first, second;
    client->challengesGetPersonalList(onResult(first), onFail(first));
    // Gems added before the first request has left could still travel with it, so the test waits
    // until the server has seen it.
    ASSERT_TRUE(runUntil([&] { return server.requests().size() == 1; }));
    user->offsetGems(3);  // journalled while the first request is on its way
    client->challengesGetPublicList(onResult(second), onFail(second));
    ASSERT_TRUE(runUntil([&] { return first.done() && second.done(); }));
    // A confirmation takes away what its request carried and nothing more: the 100 bananas go, the
    // 3 gems added meanwhile stay.
    EXPECT_EQ(user->unsynchedUserData().toJson(), R"({"gems":3})") << "the gems wait for the next request";
    Outcome third;
    client->challengesGetPersonalList(onResult(third), onFail(third));
    waitFor(third);

    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].fields.at("syncData"), R"({"bananas":100})");
    EXPECT_FALSE(seen[1].fields.count("syncData")) << "nothing goes while the journal is on its way";
    EXPECT_EQ(seen[2].fields.at("syncData"), R"({"gems":3})");
    EXPECT_EQ(serverUser("twice").bananas, 1100) << "counted once";
    EXPECT_EQ(serverUser("twice").gems, 33);
    EXPECT_TRUE(user->unsynchedUserData().empty());
}

// Shots bought and fired around two requests whose replies cross: the slow one went first with
// the journal, the fast one after it, and the fast one is answered first. Whichever of the two
// changes came first, the server ends with the shots the player holds and every banana paid.
TEST_F(ServerTest, ShotsBoughtAndFiredWhileRepliesCrossEndTheSameOnBothSides) {
    // WOOD is an index into the supply counts. The price and the earnings differ so that a lost or
    // doubled change shows in the balance.
    constexpr int WOOD = 2, PRICE = 500, EARNED = 120;
    enum class First { buy, fire };
    for (const First first : {First::buy, First::fire}) {
        SCOPED_TRACE(first == First::buy ? "bought, then fired" : "fired, then bought");
        const std::string name = first == First::buy ? "buyer" : "shooter";
        // Any call that carries the journal would do here; the personal list is one of them.
        const auto sync = [&] {
            Outcome o;
            client->challengesGetPersonalList(onResult(o), onFail(o));
            waitFor(o);
        };
        registerPlayer(name);
        // Tops the stock up or down to exactly 5. Five shots can then be fired before any are
        // bought without going below zero: 5, 0, 5 in one order and 5, 10, 5 in the other.
        user->offsetProjectileSupplyCount(WOOD, 5 - user->getProjectileSupplyCount(WOOD));
        sync();
        ASSERT_TRUE(user->unsynchedUserData().empty());
        ASSERT_EQ(serverUser(name).projectileSupplyCount.at(WOOD), 5);
        const int bananas = user->getBananas();

        const auto buy = [&] {
            // The object has to be a named local so that it lives through both offsets; the price
            // and the shots belong to one purchase.
            const UserDataController::Change purchase(*user);
            user->offsetBananas(-PRICE);
            user->offsetProjectileSupplyCount(WOOD, 5);
        };
        const auto fire = [&] {
            // Five steps of one, as in play, and not a single change of -5.
            for (int shot = 0; shot < 5; ++shot) user->offsetProjectileSupplyCount(WOOD, -1);
        };

        server.clearRequests();
        // The first change is in the journal before the slow request leaves, so that request
        // carries it.
        first == First::buy ? buy() : fire();
        server.inject(Fault::delay, 1, std::chrono::milliseconds(500));
        Outcome slow, fast;
        client->challengesGetPersonalList(onResult(slow), onFail(slow));
        ASSERT_TRUE(runUntil([&] { return server.requests().size() == 1; }));
        // The earnings are journalled while the slow request is under way. The fast request leaves
        // without them, and the second change is made after both have been sent.
        user->offsetBananas(EARNED);
        client->challengesGetPublicList(onResult(fast), onFail(fast));
        first == First::buy ? fire() : buy();
        ASSERT_TRUE(runUntil([&] { return fast.done(); }));
        EXPECT_FALSE(slow.done()) << "the fast reply comes first";
        ASSERT_TRUE(runUntil([&] { return slow.done(); }));

        // What the crossing left in the journal goes with the next request.
        sync();
        // An empty journal matters here, because the server's numbers can be compared with the
        // player's once nothing is left to send.
        EXPECT_TRUE(user->unsynchedUserData().empty()) << user->unsynchedUserData().toJson();
        EXPECT_EQ(user->getProjectileSupplyCount(WOOD), 5);
        EXPECT_EQ(serverUser(name).projectileSupplyCount.at(WOOD), 5);
        // Starting from 1000 bananas, both sides end at 1000 - 500 + 120 = 620 in either order.
        EXPECT_EQ(user->getBananas(), bananas - PRICE + EARNED);
        EXPECT_EQ(serverUser(name).bananas, bananas - PRICE + EARNED);
        // The next round registers a player of its own, so it begins with an empty user record and
        // a new client.
        user->resetUserData();
        client = makeClient();
    }
}

// Compares the exact set of variables of each call, so one too many fails as surely as one
// missing. The gift list, the login and the config call leave the journal behind.
TEST_F(ServerTest, CallsCarryTheirVariablesAndTheJournalWhereTheyMay) {
    registerPlayer("variables");
    struct Case {
        const char* path;
        std::function<void(Outcome&)> call;
        // The names are compared as a sequence, so they have to stand in the order in which the
        // request's fields are walked, which is alphabetical.
        std::vector<std::string> names;  // every variable sent, "token" and the journal's included
    };
    const std::vector<Case> cases = {
        {"/gift/list", [&](Outcome& o) { client->giftList(onResult(o), onFail(o)); }, {"token"}},
        {"/challenge/getPersonalList",
         [&](Outcome& o) { client->challengesGetPersonalList(onResult(o), onFail(o)); },
         {"syncData", "syncId", "token"}},
        {"/user/get",
         [&](Outcome& o) { client->userGetAll(onResult(o), onFail(o)); },
         {"count", "offset", "search", "syncData", "syncId", "token"}},
        {"/user/login",
         [&](Outcome& o) { client->userLogin("variables", "secret-pass", onResult(o), onFail(o)); },
         {"token", "userName", "userPassword"}},
        {"/config/get",
         [&](Outcome& o) { client->getConfig("7", onResult(o), onFail(o)); },
         {"token", "version"}},
    };
    for (const auto& c : cases) {
        // With an empty journal a call that never carries it would look the same as one that had
        // nothing to carry.
        user->offsetBananas(1);  // a full journal each time
        server.clearRequests();
        Outcome o;
        c.call(o);
        waitFor(o);
        ASSERT_TRUE(o.data) << c.path << ": " << o.error->toString();
        const auto seen = server.requests();
        // The token is held since the registration, so no token request comes in between.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].path, c.path);
        std::vector<std::string> names;
        for (const auto& [name, value] : seen[0].fields) names.push_back(name);
        EXPECT_EQ(names, c.names) << c.path;
        if (c.path == std::string("/user/get")) {
            // userGetAll() was called with nothing but its callbacks, so these three are its
            // defaults.
            EXPECT_EQ(seen[0].fields.at("count"), "80");
            EXPECT_EQ(seen[0].fields.at("offset"), "0");
            EXPECT_EQ(seen[0].fields.at("search"), "");
        }
    }
}

TEST_F(ServerTest, NotLoggedInClearsTheTokenAndCallsTheApplicationNotTheCaller) {
    registerPlayer("expired");
    int notLoggedIn = 0;
    client->notLoggedInCallback = [&] { ++notLoggedIn; };
    // The server forgets the token while the client goes on holding it, so the next call is sent
    // and refused.
    server.withWorld([](devserver::DevWorld& w) {
        w.forgetTokens();
        return 0;
    });

    Outcome o;
    client->giftList(onResult(o), onFail(o));
    // The wait is for the application's callback, as neither callback of the call itself will run
    // and its Outcome stays empty.
    ASSERT_TRUE(runUntil([&] { return notLoggedIn == 1; }));
    EXPECT_EQ(o.calls, 0);
    // By now the client has dropped the token, so the refused one is taken from the request that
    // carried it.
    const std::string refused = server.requests().back().fields.at("token");
    EXPECT_EQ(client->getToken(), "");
    EXPECT_TRUE(anyErrorContains("NOT LOGGED IN"));

    // The next call asks for a new token, naming the refused one.
    server.clearRequests();
    Outcome config;
    client->getConfig("1", onResult(config), onFail(config));
    waitFor(config);
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[0].path, "/auth/token");
    EXPECT_EQ(server.requests()[0].fields.at("token"), refused);
    EXPECT_NE(client->getToken(), refused);

    // The start-up sync ends silently.
    server.withWorld([](devserver::DevWorld& w) {
        w.forgetTokens();
        return 0;
    });
    Outcome sync;
    client->forceSync(user->userData().userId, onResult(sync), onFail(sync));
    ASSERT_TRUE(runUntil([&] { return server.requests("/user/get").size() == 1; }));
    // Seeing the request arrive is not enough: the reply has to be dealt with first, or the zero
    // calls below would prove nothing.
    ASSERT_TRUE(runUntil([&] { return Http::pending() == 0; }));
    EXPECT_EQ(sync.calls, 0);
    // The count is still 1 from the gift list above, so the refused sync did not call the
    // application.
    EXPECT_EQ(notLoggedIn, 1);
}

TEST_F(ServerTest, SlowReplyTimesOutAsAnInputOutputError) {
    // A limit of 0.3 seconds keeps the test short; the reply below is held back for ten times as
    // long.
    client = makeClient(0.3);
    // The first call fetches the token, so that the delay queued next meets the config request and
    // not a token request.
    Outcome token;
    client->getConfig("1", onResult(token), onFail(token));
    waitFor(token);

    server.inject(Fault::delay, 1, std::chrono::milliseconds(3000));
    Outcome o;
    const auto start = std::chrono::steady_clock::now();
    client->getConfig("1", onResult(o), onFail(o));
    waitFor(o);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(o.error);
    EXPECT_EQ(o.error->id, ServerError::IO_ERROR);
    EXPECT_EQ(o.error->errorsToMessage(),
              "An error has occurred\nCheck your internet connection or try again later");
    // The bound lies below the 3 seconds of the delay, so a client that waited for the reply would
    // fail, with room to spare above 0.3 for a slow machine.
    EXPECT_LT(seconds, 2.5);
}

TEST_F(ServerTest, WithoutAnAddressEveryCallFailsAsNoConnection) {
    ServerDataController offline(ServerSettings{}, *user);
    Outcome o;
    offline.challengesGetPersonalList(onResult(o), onFail(o));
    waitFor(o);
    ASSERT_TRUE(o.error);
    EXPECT_EQ(o.error->id, ServerError::IO_ERROR);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(user->unsynchedUserData().empty()) << "the journal waits for a connection";
}

TEST_F(ServerTest, SecretsNeverReachTheLog) {
    std::string printed;
    // The callback writes to a local string, so it has to be taken off again before that string
    // goes out of scope.
    Log::setPrintCallback([&](const std::string& line) { printed += line + "\n"; });
    registerPlayer("quiet");
    Outcome o;
    client->userLogin("quiet", "secret-pass", onResult(o), onFail(o));
    waitFor(o);
    // The reply breaks off inside a string after the token, so it cannot be parsed. That is the
    // case in which the raw text, token included, could end up in the log or in the error.
    server.replyNext(R"({"token":")" + client->getToken() + R"(", "oops)");
    Outcome broken;
    client->giftList(onResult(broken), onFail(broken));
    waitFor(broken);
    Log::setPrintCallback({});

    ASSERT_FALSE(client->getToken().empty());
    // Shows that replies were being logged at all; with nothing captured, the searches for the
    // token and the password would pass for no reason.
    EXPECT_NE(printed.find("Server response"), std::string::npos);
    EXPECT_EQ(printed.find(client->getToken()), std::string::npos) << printed;
    EXPECT_EQ(printed.find("secret-pass"), std::string::npos);
    ASSERT_TRUE(broken.error);
    EXPECT_EQ(broken.error->id, ServerError::PARSE_ERROR);
    EXPECT_EQ(broken.error->toString().find(client->getToken()), std::string::npos)
        << broken.error->toString();
}

// A new challenge carries its preview picture in Base64; the log keeps its start and its length,
// not the tens of thousands of characters that would crowd everything else out of the console.
TEST_F(ServerTest, ALongValueOfARequestIsLoggedAsItsStartAndLength) {
    registerPlayer("painter");
    std::string printed;
    // Set after the registration, so what is captured belongs to the creation alone.
    Log::setPrintCallback([&](const std::string& line) { printed += line + "\n"; });
    const std::string preview(60000, 'Q');
    Outcome o;
    client->challengesCreatePublic(ChallengeModel::generateDefaultChallengeModel(&user->userData()), preview,
                                   onResult(o), onFail(o));
    waitFor(o);
    Log::setPrintCallback({});

    const std::size_t logged = printed.find("screenshot=");
    ASSERT_NE(logged, std::string::npos) << printed.substr(0, 2000);
    // Expected are the first 40 characters, three dots and the full length of 60000.
    const std::string cut = "screenshot=" + std::string(40, 'Q') + "... (60000 characters)";
    EXPECT_EQ(printed.compare(logged, cut.size(), cut), 0) << printed.substr(logged, 100);
    // The comparison above looks at the first place the value appears. This bound also catches the
    // whole value being printed anywhere else, as that alone would exceed it.
    EXPECT_LT(printed.size(), 10000u);
}

// Claims one gift twice, first with a post that does not exist and then with a real one. The
// refused attempt must not use the gift up.
TEST_F(ServerTest, GiftIsClaimedWithAPostOnTheFeed) {
    registerPlayer("giftee");
    const int me = static_cast<int>(user->userData().userId);
    // The friend and the gift of 300 are put straight into the server's world, so this client
    // stays logged in as the receiver.
    server.withWorld([&](devserver::DevWorld& w) {
        const int friendId = w.addUser("friendly", "pw");
        return w.addGift(friendId, me, 300);
    });
    server.withFacebook([](devserver::DevFacebook& fb) {
        // The text "fb-giftee" ties the steps together: the same value is given to init() and to
        // both claims below.
        fb.addUser({"fb-giftee", "77", "Gift Ee", "gift.ee", ""});
        return 0;
    });
    Services::configure({.facebookGraphUrl = server.graphUrl(), .facebookAppId = "test-app"});

    Outcome list;
    client->giftList(onResult(list), onFail(list));
    waitFor(list);
    ASSERT_EQ(list.data->at("gifts").size(), 1u);
    const auto gift = list.data->at("gifts")[0];
    EXPECT_EQ(gift["senderName"], "friendly");
    EXPECT_EQ(gift["bananasAmount"], 300);

    Outcome refused;
    client->giftGet(gift["id"].get<std::uint32_t>(), "fb-giftee", "no-such-post", onResult(refused),
                    onFail(refused));
    waitFor(refused);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->id, ServerError::STATUS_ERROR);

    // Stays unset until the post is answered. A failed post stores an empty text, which ends the
    // wait and lets the claim fail instead of the test hanging.
    std::optional<std::string> postId;
    Services::facebook().init("fb-giftee", [](auto, auto) {});
    // Posting needs the access token, and that arrives some time after init() has returned.
    ASSERT_TRUE(runUntil([] { return !Services::facebook().accessToken().empty(); }));
    FacebookAPI::getInstance().post({{"message", "Who dares to play against me?"}}, [&](auto response, auto) {
        postId = response ? response->value("id", "") : "";
    });
    ASSERT_TRUE(runUntil([&] { return postId.has_value(); }));
    Outcome claimed;
    client->giftGet(gift["id"].get<std::uint32_t>(), "fb-giftee", *postId, onResult(claimed),
                    onFail(claimed));
    waitFor(claimed);
    ASSERT_TRUE(claimed.data) << claimed.error->toString();
    // The reply already holds the new balance, 1000 + 300 = 1300.
    EXPECT_EQ(claimed.data->at("userData")["bananas"], 1300);
    EXPECT_EQ(server.requests("/gift/get").back().fields.at("fbPostId"), *postId);
    Services::configure({});
}
