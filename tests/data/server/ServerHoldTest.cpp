// Replies that the stand-in server holds back: the request is carried out when it comes, and the
// reply goes only when the test lets it go, in any order and with any fault.

#include <gtest/gtest.h>

#include "data/server/ServerTest.h"

namespace {

using Fault = devserver::DevServer::Fault;

// Runs frames for a while, as the frame loop would, whatever happens.
void runFor(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        Http::update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

TEST_F(ServerTest, HeldRepliesAreCarriedOutAtOnceAndGoOnlyWhenReleasedInTheOrderReleased) {
    registerPlayer("holder");
    server.hold(1, "/challenge/getPersonalList");

    // A request to a path that no hold names passes while a hold of that path waits.
    Outcome gifts;
    client->giftList(onResult(gifts), onFail(gifts));
    waitFor(gifts);
    ASSERT_TRUE(gifts.data);
    EXPECT_TRUE(server.held().empty());
    server.hold(1);

    user->offsetBananas(100);
    Outcome personal, publicList;
    client->challengesGetPersonalList(onResult(personal), onFail(personal));
    ASSERT_TRUE(runUntil([&] { return server.held().size() == 1; }));
    user->offsetGems(3);
    client->challengesGetPublicList(onResult(publicList), onFail(publicList));
    ASSERT_TRUE(runUntil([&] { return server.held().size() == 2; }));
    EXPECT_EQ(server.held(),
              (std::vector<std::string>{"/challenge/getPersonalList", "/challenge/getPublicList"}));
    EXPECT_EQ(serverUser("holder").bananas, 1100)
        << "the server counted the journal before holding the reply";
    EXPECT_EQ(serverUser("holder").gems, 30)
        << "a request sent while another carries the journal carries none";

    runFor(std::chrono::milliseconds(300));
    EXPECT_FALSE(personal.done());
    EXPECT_FALSE(publicList.done());

    server.release(1);
    ASSERT_TRUE(runUntil([&] { return publicList.done(); }));
    EXPECT_TRUE(publicList.data);
    EXPECT_FALSE(personal.done()) << "the first held is still held";
    EXPECT_EQ(server.held(), (std::vector<std::string>{"/challenge/getPersonalList"}));
    server.release(5);  // no such reply: nothing happens
    EXPECT_EQ(server.held().size(), 1u);

    server.releaseAll();
    waitFor(personal);
    EXPECT_TRUE(personal.data);
    EXPECT_TRUE(server.held().empty());
    EXPECT_FALSE(user->unsynchedUserData().empty()) << "the gems wait for the next request";

    // The holds are used up: the next request is answered at once, and takes the gems along.
    Outcome after;
    client->challengesGetPublicList(onResult(after), onFail(after));
    waitFor(after);
    EXPECT_TRUE(after.data);
    EXPECT_EQ(serverUser("holder").gems, 33);
    EXPECT_TRUE(user->unsynchedUserData().empty());
}

TEST_F(ServerTest, AHeldReplyGoesAsItIsOrWithTheFaultItIsReleasedWith) {
    registerPlayer("faults");
    struct Case {
        const char* name;
        std::function<void()> release;
        int id;  // 0: the call succeeds
    };
    const std::vector<Case> cases = {
        {"as it is", [&] { server.release(0); }, 0},
        {"a delay is no fault", [&] { server.release(0, Fault::delay); }, 0},
        {"dropped", [&] { server.release(0, Fault::drop); }, ServerError::IO_ERROR},
        {"HTTP 500", [&] { server.release(0, Fault::error500); }, ServerError::IO_ERROR},
        {"garbled", [&] { server.release(0, Fault::garble); }, ServerError::PARSE_ERROR},
        {"replaced",
         [&] { server.release(0, std::string(R"({"status":1,"data":{"error":[{"code":42}]}})")); },
         ServerError::STATUS_ERROR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.hold();
        server.inject(Fault::error500);  // taken by the next reply that is not held
        Outcome o;
        client->challengesGetPublicList(onResult(o), onFail(o));
        ASSERT_TRUE(runUntil([&] { return server.held().size() == 1; }));
        c.release();
        waitFor(o);
        EXPECT_EQ(o.error ? o.error->id : 0, c.id);

        Outcome next;
        client->challengesGetPublicList(onResult(next), onFail(next));
        waitFor(next);
        ASSERT_TRUE(next.error);
        EXPECT_EQ(next.error->id, ServerError::IO_ERROR) << "the injected fault waited for a reply not held";
    }

    // A reply still held when the server stops is broken off, and the stop does not wait for it.
    server.hold();
    Outcome lost;
    client->challengesGetPublicList(onResult(lost), onFail(lost));
    ASSERT_TRUE(runUntil([&] { return server.held().size() == 1; }));
    server.stop();
    waitFor(lost);
    ASSERT_TRUE(lost.error);
    EXPECT_EQ(lost.error->id, ServerError::IO_ERROR);
}

TEST_F(ServerTest, ARequestHeldWholeIsCarriedOutOnlyWhenReleasedAsItIs) {
    registerPlayer("slow");
    using Carry = devserver::DevServer::Carry;
    struct Case {
        const char* name;
        std::function<void()> release;
        int bananas;  // what the server holds after the release
    };
    const std::vector<Case> cases = {
        {"refused", [&] { server.release(0, std::string(R"({"status":1,"data":{"error":[{"code":1}]}})")); },
         1000},
        {"HTTP 500", [&] { server.release(0, Fault::error500); }, 1000},
        {"as it is", [&] { server.release(0); }, 1100},
    };
    user->offsetBananas(100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.hold(1, {}, Carry::onRelease);
        Outcome o;
        client->challengesGetPublicList(onResult(o), onFail(o));
        ASSERT_TRUE(runUntil([&] { return server.held().size() == 1; }));
        EXPECT_EQ(serverUser("slow").bananas, 1000) << "nothing is carried out while the request waits";
        c.release();
        waitFor(o);
        EXPECT_EQ(serverUser("slow").bananas, c.bananas);
    }
    EXPECT_TRUE(user->unsynchedUserData().empty());
}
