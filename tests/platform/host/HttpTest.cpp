/*
 * Runs the HTTP client against a small server on the loopback address, so real sockets are used
 * without a network. Requests proceed on their own, but callbacks run only inside update(), which
 * the tests call in place of the frame loop. Requests are shared static state, so the fixture
 * cancels what is left after each test. A result keeps two questions apart: whether the transport
 * worked and which status the server gave.
 */
#include "platform/host/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/host/LoopbackServer.h"

namespace {

using Mode = LoopbackServer::Mode;

// Runs frames until the condition holds, as the frame loop would.
template <class Condition>
bool runFramesUntil(Condition done, double seconds = 10) {
    // The steady clock is not moved by changes of the system time, and the limit turns a reply
    // that never comes into a failed test instead of a hang.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Http::update();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class HttpTest : public ::testing::Test {
protected:
    // A proxy of the machine must not stand between the test and its own server.
    void SetUp() override { ::setenv("no_proxy", "127.0.0.1", 1); }
    // Callbacks capture locals of their test by reference; one left pending could otherwise run in
    // a later test's update, after those locals are gone.
    void TearDown() override { Http::cancelAll(); }
};

TEST_F(HttpTest, PostSendsEscapedFormAndRepliesOnlyOnUpdate) {
    LoopbackServer server(Mode::answer, 200, R"({"status":0})");
    std::optional<HttpResult> result;
    Http::post(server.url("/user/login"),
               {{"userName", "a b&c=d"}, {"pass", "\xC3\xBC+/%"}, {"token", "-._~"}, {"empty", ""}},
               [&](const HttpResult& r) { result = r; });

    // Long enough for a loopback reply to arrive, yet no update has run, so it must not have been
    // handed out.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(result) << "a reply may only arrive in a frame";
    ASSERT_TRUE(runFramesUntil([&] { return result.has_value(); }));

    EXPECT_TRUE(result->ok()) << result->errorText;
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->text(), R"({"status":0})");
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(seen[0].head.rfind("POST /user/login HTTP/1.1\r\n", 0), 0u) << seen[0].head;
    EXPECT_NE(seen[0].head.find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    // A blank becomes "+", so a real plus has to be sent as %2B; the two UTF-8 bytes are escaped
    // one by one, "-._~" stays as it is, and the empty field keeps its name.
    EXPECT_EQ(seen[0].body, "userName=a+b%26c%3Dd&pass=%C3%BC%2B%2F%25&token=-._~&empty=");
    EXPECT_EQ(Http::pending(), 0u);
}

TEST_F(HttpTest, GetHandsBackStatusAndBytesOfAnErrorPage) {
    // The length is given because the first byte is zero and would end a C string at once: 2 bytes
    // and the 6 of the tag make 8.
    const std::string bytes("\x00\xFF<html>", 8);
    LoopbackServer server(Mode::answer, 404, bytes);
    std::optional<HttpResult> result;
    Http::get(server.url("/previews/7.jpg"), [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(runFramesUntil([&] { return result.has_value(); }));
    // A 404 is still a delivered reply, so ok() holds and the caller has to look at the status.
    EXPECT_TRUE(result->ok());
    EXPECT_EQ(result->status, 404);
    EXPECT_EQ(result->text(), bytes);
    EXPECT_EQ(server.seen().at(0).head.rfind("GET /previews/7.jpg ", 0), 0u);
}

TEST_F(HttpTest, SettleWaitsForEveryReplyButLeavesHandingThemOutToTheNextUpdate) {
    LoopbackServer server(Mode::answer, 200, R"({"status":0})");
    int replies = 0;
    for (int i = 0; i < 3; ++i) Http::get(server.url("/a"), [&](const HttpResult& r) { replies += r.ok(); });
    Http::settle(10);
    EXPECT_EQ(replies, 0);
    Http::update();
    EXPECT_EQ(replies, 3) << "one update hands out all that settled";
    EXPECT_EQ(Http::pending(), 0u);
}

TEST_F(HttpTest, EndedOwnersAndCancelledRequestsAreNeverCalledBack) {
    LoopbackServer server;
    std::vector<std::string> calls;
    // Both end at once and go out in the same frame, the first cancelling the second.
    HttpRequest second;
    // The handle is declared before both requests so that this callback can reach it; it is filled
    // in below, before the first update runs.
    Http::get("", [&](const HttpResult&) {
        calls.push_back("first");
        second.cancel();
    });
    second = Http::get("", [&](const HttpResult&) { calls.push_back("second"); });
    auto screen = std::make_unique<Lifetime>();
    Http::get(
        server.url(), [&](const HttpResult&) { calls.push_back("gone screen"); }, screen->guard());
    const HttpRequest cancelled =
        Http::get(server.url(), [&](const HttpResult&) { calls.push_back("cancelled"); });
    Http::get(server.url(), [&](const HttpResult&) { calls.push_back("kept"); });
    screen.reset();
    EXPECT_TRUE(cancelled.active());
    // Cancelled before an update, this request never reaches the server, which leaves the ended
    // owner's and the kept one as the two it sees.
    cancelled.cancel();
    EXPECT_FALSE(cancelled.active());

    ASSERT_TRUE(runFramesUntil([&] { return Http::pending() == 0; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "kept"}));
    EXPECT_EQ(server.seen().size(), 2u) << "the ended owner's request still went out";
}

TEST_F(HttpTest, SilentServerTimesOut) {
    LoopbackServer server(Mode::silent);
    std::optional<HttpResult> result;
    const auto start = std::chrono::steady_clock::now();
    // The last argument is the time limit in seconds, and the empty braces before it mean no
    // owner.
    Http::post(
        server.url("/challenge/get"), {{"id", "1"}}, [&](const HttpResult& r) { result = r; }, {}, 0.3);
    ASSERT_TRUE(runFramesUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result->error, HttpError::timeout) << result->errorText;
    EXPECT_FALSE(result->errorText.empty());
    // Tighter than the 10 s of the frame loop above, so a timeout that came much too late would
    // fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(HttpTest, TransportFailuresAreNamed) {
    LoopbackServer hangsUp(Mode::hangUp);
    const std::pair<std::string, HttpError> cases[] = {
        {"", HttpError::noConnection},
        {"http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/", HttpError::noConnection},
        {hangsUp.url(), HttpError::refused},
        {"ftp://127.0.0.1/file", HttpError::other},
    };
    for (const auto& [url, expected] : cases) {
        SCOPED_TRACE(url);
        std::optional<HttpResult> result;
        Http::post(url, {{"a", "b"}}, [&](const HttpResult& r) { result = r; });
        // Even an empty URL, which can fail at once, is not reported from within post(); the
        // callback waits for an update like the others.
        EXPECT_FALSE(result);
        ASSERT_TRUE(runFramesUntil([&] { return result.has_value(); }));
        EXPECT_EQ(result->error, expected) << result->errorText;
        EXPECT_FALSE(result->ok());
        EXPECT_FALSE(result->errorText.empty());
        // No server answered, so there is no status to hand on and it stays 0.
        EXPECT_EQ(result->status, 0);
    }
}

}  // namespace
