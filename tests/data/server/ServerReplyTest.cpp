// Every kind of reply, good and bad, over real HTTP: what reaches the caller and what becomes of
// the journal that the call carried.

#include <gtest/gtest.h>

#include "data/server/ServerTest.h"

namespace {

using Fault = devserver::DevServer::Fault;

// Both texts are compared whole with what errorsToMessage gives, so they must keep the client's
// exact spelling and line break.
const std::string GENERAL = "An error has occured. Please try again later";
const std::string NO_CONNECTION = "An error has occurred\nCheck your internet connection or try again later";

// One reply and what the caller must get from it. A set fault wins over the body, which is then
// never queued.
struct ReplyCase {
    std::string name;
    std::string body;  // the reply's bytes; empty with a fault
    std::optional<Fault> fault;
    int id;            // 0: the call succeeds
    std::string text;  // errorsToMessage, or the data's text on success
};

}  // namespace

// The registration is a finished exchange before a test body starts, so a reply or fault queued by
// a test meets the test's own call and not the registration.
class ServerReplyTest : public ServerTest {
protected:
    // The base comes first: registerPlayer needs its running server and its client.
    void SetUp() override {
        ServerTest::SetUp();
        registerPlayer("replies");
    }
    // One call that carries the journal, answered by the case.
    Outcome call(const ReplyCase& c) {
        // The answer has to be queued before the request goes out, because it is taken by the next
        // reply the server gives.
        if (c.fault)
            server.inject(*c.fault);
        else
            server.replyNext(c.body);
        // The callbacks write into this local by reference, so the wait has to end before it is
        // returned.
        Outcome o;
        client->challengesGetPersonalList(onResult(o), onFail(o));
        // On a timeout the assertion inside waitFor leaves only waitFor, so the outcome still
        // comes back, with calls at 0, and the checks of the test fail on it.
        [&] { waitFor(o); }();
        return o;
    }
};

TEST_F(ServerReplyTest, EveryReplyGivesItsDataOrItsFailure) {
    // The brackets balance, so this is well-formed JSON; the expected PARSE_ERROR comes from the
    // depth of 100,000 arrays alone.
    const std::string deep =
        R"({"status":0,"data":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // A reply that cannot be read is a PARSE_ERROR, and so is a bare null; one that reads but
    // lacks its object, status or data is a DATA_ERROR. The status must be the number zero: 0.0
    // succeeds, the text "0" is a refusal. In a refusal each list entry gives one line, so three
    // unreadable codes give GENERAL three times and an empty list gives an empty text, while a
    // missing list gives GENERAL once.
    const std::vector<ReplyCase> cases = {
        {"array data", R"({"status":0,"data":[1,2]})", {}, 0, "[1,2]"},
        {"status zero as a real", R"({"status":0.0,"data":{}})", {}, 0, "{}"},
        {"no data", R"({"status":0})", {}, ServerError::DATA_ERROR, GENERAL},
        {"null data", R"({"status":0,"data":null})", {}, ServerError::DATA_ERROR, GENERAL},
        {"no status", R"({"data":{}})", {}, ServerError::DATA_ERROR, GENERAL},
        {"no object", R"([{"status":0}])", {}, ServerError::DATA_ERROR, GENERAL},
        {"null", "null", {}, ServerError::PARSE_ERROR, GENERAL},
        {"empty", "", {}, ServerError::PARSE_ERROR, GENERAL},
        {"a page", "<html><body>Welcome</body></html>", {}, ServerError::PARSE_ERROR, GENERAL},
        {"cut short", R"({"status":0,"data":{"challenges":[{"id":)", {}, ServerError::PARSE_ERROR, GENERAL},
        {"number beyond a double",
         R"({"status":0,"data":{"id":1e999}})",
         {},
         ServerError::PARSE_ERROR,
         GENERAL},
        {"invalid UTF-8",
         "{\"status\":0,\"data\":{\"name\":\"\xff\xfe\"}}",
         {},
         ServerError::PARSE_ERROR,
         GENERAL},
        {"deep nesting", deep, {}, ServerError::PARSE_ERROR, GENERAL},
        {"two codes",
         R"({"status":1,"data":{"error":[{"code":814502},{"code":916202}]}})",
         {},
         ServerError::STATUS_ERROR,
         "Username too short!\nPassword too short!"},
        {"empty list", R"({"status":1,"data":{"error":[]}})", {}, ServerError::STATUS_ERROR, ""},
        {"no list", R"({"status":1,"data":{}})", {}, ServerError::STATUS_ERROR, GENERAL},
        {"status as text", R"({"status":"0","data":{}})", {}, ServerError::STATUS_ERROR, GENERAL},
        {"unreadable codes",
         R"({"status":7,"data":{"error":[{"code":"38"},{"code":99999999999},{}]}})",
         {},
         ServerError::STATUS_ERROR,
         GENERAL + "\n" + GENERAL + "\n" + GENERAL},
        {"code without a text",
         R"({"status":1,"data":{"error":[{"code":615811}]}})",
         {},
         ServerError::STATUS_ERROR,
         GENERAL},
        {"garbled", "", Fault::garble, ServerError::PARSE_ERROR, GENERAL},
        {"HTTP 500", "", Fault::error500, ServerError::IO_ERROR, NO_CONNECTION},
        {"dropped", "", Fault::drop, ServerError::IO_ERROR, NO_CONNECTION},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives every round something in the journal, so that the call has a batch to carry and
        // the check at the end of the round means something.
        user->offsetBananas(1);
        const Outcome o = call(c);
        // Both callbacks raise the same counter, so a success and a failure reported for one call
        // in the same frame would show as 2.
        EXPECT_EQ(o.calls, 1);
        if (c.id == 0) {
            ASSERT_TRUE(o.data);
            // dump() without arguments writes no spaces, so the expected texts are compact, as in
            // [1,2].
            EXPECT_EQ(o.data->dump(), c.text);
        } else {
            ASSERT_TRUE(o.error);
            EXPECT_EQ(o.error->id, c.id);
            EXPECT_EQ(o.error->errorsToMessage(), c.text);
        }
        // None of these bodies has a syncResult, and the faults deliver none either, so the batch
        // has to stay for a later request, even after a success.
        EXPECT_FALSE(user->unsynchedUserData().empty()) << "no case confirms the journal";
    }
    // Failed replies go to the caller and are not logged as errors. front() is evaluated only when
    // the expectation fails, so it never reads an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The confirmation is read apart from the status: a syncResult of 1 empties the journal even when
// the call is refused or the reply has no status at all.
TEST_F(ServerReplyTest, OnlyAWholeOneConfirmsTheJournalWhateverTheStatus) {
    struct SyncCase {
        std::string body;
        bool confirmed;
        bool reported;  // "invalid SYNCH_RESULT response"
        int id;
    };
    // 0 and null decline quietly, while other values that are not a whole 1 are also logged. 1.5
    // and 4294967297 guard against careless conversion: the first would become 1 if its fraction
    // were cut, the second, being 2 to the 32nd plus 1, if it were cut to 32 bits.
    const std::vector<SyncCase> cases = {
        {R"({"status":1,"data":{"error":[{"code":42}]},"syncResult":1})", true, false,
         ServerError::STATUS_ERROR},
        {R"({"status":0,"data":{},"syncResult":0})", false, false, 0},
        {R"({"status":0,"data":{},"syncResult":null})", false, false, 0},
        {R"({"status":0,"data":{},"syncResult":"1"})", false, true, 0},
        {R"({"status":1,"data":{},"syncResult":1.5})", false, true, ServerError::STATUS_ERROR},
        {R"({"status":0,"data":{},"syncResult":4294967297})", false, true, 0},
        {R"({"data":{},"syncResult":1})", true, false, ServerError::DATA_ERROR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // The listener collects over the whole test; without this the reports of the middle cases
        // would still be found in the last one, which expects none.
        errors.clear();
        // An unconfirmed batch of an earlier case would go again instead of this one's.
        user->unsynchedUserData().purge();
        user->offsetBananas(1);
        // call() reads only the body and the fault, so the other fields are left blank.
        const Outcome o = call({"", c.body, {}, 0, ""});
        EXPECT_EQ(user->unsynchedUserData().empty(), c.confirmed);
        EXPECT_EQ(anyErrorContains("invalid SYNCH_RESULT response"), c.reported);
        EXPECT_EQ(o.error ? o.error->id : 0, c.id);
        // The file must agree with the journal in memory as soon as the reply has been handled.
        // parse() throws on an empty text, so a confirmed journal must also leave valid JSON
        // behind.
        const auto onDisk = nlohmann::json::parse(TempDir::read(dir.storage() / "un.snc"));
        EXPECT_EQ(onDisk.contains("bananas"), !c.confirmed) << onDisk.dump();
    }
}

TEST(ServerErrorTest, TextsCodesAndDescription) {
    // nlohmann turns a braced list of pairs that start with a string into an object and other
    // lists into arrays, so this is an object with an "error" array of two code objects and a
    // "token".
    const ServerError refused(ServerError::STATUS_ERROR,
                              nlohmann::json{{"error", {{{"code", 2}}, {{"code", 38}}}}, {"token", "abc"}});
    EXPECT_TRUE(refused.hasErrorCode(ServerError::ERR_NOT_LOGGED_IN));
    EXPECT_TRUE(refused.hasErrorCode(38));
    EXPECT_FALSE(refused.hasErrorCode(ServerError::STATUS_ERROR)) << "with a list only its codes count";
    EXPECT_EQ(refused.errorsToMessage(),
              "You are not logged in\nThis public challenge has already been defeated!");
    // The codes stay readable in the description, but the token's value is masked.
    EXPECT_EQ(refused.toString(), R"(ServerError #-40)"
                                  "\n"
                                  R"(optionalData={"error":[{"code":2},{"code":38}],"token":"***"})");

    // The quoted value has no end, as in a reply cut short, so the masking cannot rely on valid
    // JSON. It covers the rest of the text and closes the quote itself.
    const ServerError parse(ServerError::PARSE_ERROR, std::nullopt,
                            R"(Error parsing {"userPassword": "hunter2)");
    EXPECT_EQ(parse.toString(), R"(ServerError #-30: Error parsing {"userPassword": "***")");
    // Without a list the error's own id counts as its code, for the lookup here and for the texts
    // below: 43 has a text of its own, SECURITY_ERROR falls back to the general one.
    EXPECT_TRUE(ServerError(ServerError::STATUS_ERROR).hasErrorCode(ServerError::STATUS_ERROR));
    EXPECT_EQ(ServerError(ServerError::SECURITY_ERROR).errorsToMessage(), GENERAL);
    EXPECT_EQ(ServerError(43).errorsToMessage(), "Not enough gems!");
    EXPECT_EQ(ServerError::getMessageFromErrorCode(12345), GENERAL);
}
