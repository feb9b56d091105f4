/*
 * Checks how a challenge record is read from server JSON, turned back into JSON for sending, and
 * decided between its two players. Reading and writing meet in the level under "mapData", which
 * supplies the target count and level number, and which may fail to build without costing the rest
 * of the record. The later tests fill a model by hand and ask the same questions for different
 * viewer ids, since names, results and the outcome all depend on who is looking. The fixture's
 * collected errors show which odd inputs are reported as well as tolerated.
 */
#include "data/challenges/ChallengeModel.h"

#include "data/DataTest.h"
#include "data/challenges/ChallengeResultSubjective.h"
#include "data/user/UserDataModel.h"

namespace {

using nlohmann::json;

class ChallengeModelTest : public DataTest {
protected:
    // Its two targets and its levelNum of 3 differ on purpose from the 9 and 7 that the first test
    // puts beside it in the record, so the expectations show which source counts.
    static json level() {
        return json::parse(R"({"blocks": [{"x": 600, "y": 0, "r": 5400, "mat": 9, "mdl": 2}],
            "targets": [{"x": 620, "y": 40, "r": 0}, {"x": 640, "y": 40, "r": 0}], "targetCount": 2, "levelNum": 3})");
    }
};

TEST_F(ChallengeModelTest, AServerObjectReadsIntoATypedRecord) {
    json o = {{"id", 42},
              {"type", 2},
              {"status", 4},
              {"bet", 600},
              {"senderUsername", "ann"},
              {"receiverUsername", "bob"},
              {"expiry", 0},
              {"levelNum", 7},
              {"mapData", level()},
              {"targets", 9},
              {"isPublic", true},
              {"timesPlayed", 4},
              {"played", 0},
              {"senderResultData", {{"time", 5000}}},
              {"receiverResultData", json::array()}};
    const auto c = ChallengeModel::fromVO(o);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->type, ChallengeType::PRIVATE);
    EXPECT_EQ(c->status, ChallengeStatus::WAITING);
    EXPECT_EQ(c->senderName, "ann");
    EXPECT_EQ(c->receiverName, "bob");
    // The record's 7 replaces the level's own 3, but the number lives with the level: once
    // "mapData" is erased below, levelNum() gives 0 although the record still says 7.
    EXPECT_EQ(c->levelNum(), 7);
    EXPECT_EQ(c->targets, 2);
    EXPECT_EQ(c->timesPlayed, 4);
    EXPECT_EQ(c->senderResultData->time, 5000);
    // An empty array in place of a result object reads as no result.
    EXPECT_FALSE(c->receiverResultData);
    EXPECT_FALSE(c->mapDataRefusal);
    EXPECT_TRUE(anyErrorContains("cannot set isPublic"));

    o["type"] = 5;
    o["status"] = 9;
    // A non-zero "played" takes precedence over "timesPlayed": with 0 the count above was 4, with
    // 3 it becomes 3.
    o["played"] = 3;
    o.erase("mapData");
    const auto other = ChallengeModel::fromVO(o);
    EXPECT_EQ(other->type, ChallengeType::UNKNOWN);
    EXPECT_EQ(other->status, ChallengeStatus::UNKNOWN);
    EXPECT_EQ(other->timesPlayed, 3);
    EXPECT_EQ(other->targets, 0);
    EXPECT_EQ(other->levelNum(), 0);
    EXPECT_FALSE(ChallengeModel::fromVO(json::array()));
    EXPECT_FALSE(ChallengeModel::fromVO(json()));
}

TEST_F(ChallengeModelTest, ALevelThatCannotBeBuiltIsKnownBeforeAnythingIsPaid) {
    json broken = level();
    broken["blocks"][0]["mat"] = 77;
    const auto c = ChallengeModel::fromVO({{"id", 3}, {"type", 1}, {"bet", 900}, {"mapData", broken}});
    ASSERT_TRUE(c);
    // The record itself survives a level that fails to build; callers must look at mapDataRefusal,
    // which is already set after reading.
    EXPECT_FALSE(c->mapData());
    ASSERT_TRUE(c->mapDataRefusal);
    EXPECT_EQ(c->mapDataRefusal->message, "An error has occured. Please try again later");
}

TEST_F(ChallengeModelTest, TheWireFormOfANewChallenge) {
    // Differs from the built-in 3, so the 600 expected in "bet" must come from the configuration.
    Conf::ig().BET_MIN = 600;
    UserDataModel me;
    me.userId = 12;
    me.userName = "me";
    ChallengeModel c = ChallengeModel::generateDefaultChallengeModel(&me);
    EXPECT_EQ(c.receiverName, "none");
    c.setMapData(MapData::fromVO(level()));
    const json priv = json::parse(c.toJson(ChallengeType::PRIVATE));
    EXPECT_FALSE(priv.contains("id"));
    EXPECT_EQ(priv["status"], 0);
    EXPECT_EQ(priv["type"], 2);
    EXPECT_EQ(priv["bet"], 600);
    EXPECT_EQ(priv["targets"], 2);
    EXPECT_EQ(priv["senderId"], 12);
    // The key has to be present with an explicit null, because operator[] on a const json must not
    // be given a missing key.
    EXPECT_TRUE(priv["senderResultData"].is_null());
    EXPECT_EQ(priv["mapData"]["blocks"][0]["r"], 5400);
    EXPECT_TRUE(priv.contains("receiverId"));
    EXPECT_FALSE(priv.contains("played"));

    c.age = 2;
    const json pub = c.toVO(ChallengeType::PUBLIC);
    EXPECT_EQ(pub["age"], 2);
    EXPECT_FALSE(pub.contains("reward"));
    EXPECT_FALSE(pub.contains("receiverId"));
    EXPECT_EQ(ChallengeModel::generateDefaultChallengeModel(nullptr).senderId, -1);
}

TEST_F(ChallengeModelTest, SidesByTheViewersId) {
    ChallengeModel c;
    c.senderId = 1;
    c.senderName = "ann";
    c.receiverId = 2;
    c.receiverName = "bob";
    EXPECT_EQ(c.getMyName(1), "ann");
    EXPECT_EQ(c.getOpponentName(1), "bob");
    ShootingGameResult mine;
    mine.shotsCount = 3;
    c.setMyResult(mine, 2);
    EXPECT_EQ(c.getMyResult(2)->shotsCount, 3u);
    EXPECT_FALSE(c.getMyName(3));
    EXPECT_TRUE(anyErrorContains("User is neither the receiver nor the sender of challenge"));
    // With the same id on both sides the sender's side is matched first.
    c.receiverId = 1;
    EXPECT_EQ(c.getMyName(1), "ann");
}

TEST_F(ChallengeModelTest, WhoWins) {
    struct Side {
        bool surrendered;
        std::uint32_t shots;
        std::int32_t time;
    };
    // Surrender decides first, then fewer shots, then less time: 2 shots in 90000 beat 3 shots in
    // 10000, and 41250 beats 41251. A full tie, or two surrenders, goes to the receiver.
    struct Case {
        Side sender, receiver;
        bool senderWins;
    } cases[] = {
        {{true, 1000, 0}, {true, 1000, 0}, false},    {{false, 5, 9000}, {true, 1000, 0}, true},
        {{false, 2, 500}, {false, 2, 500}, false},    {{false, 2, 41250}, {false, 2, 41251}, true},
        {{false, 2, 90000}, {false, 3, 10000}, true}, {{false, 4, 1}, {false, 3, 99999}, false},
    };
    for (const Case& k : cases) {
        ChallengeModel c;
        c.type = ChallengeType::PRIVATE;
        c.senderId = 1;
        c.receiverId = 2;
        // The result takes shots before the surrender flag, the reverse of Side's order.
        c.senderResultData = ShootingGameResult{k.sender.shots, k.sender.surrendered, k.sender.time, 0, {}};
        c.receiverResultData =
            ShootingGameResult{k.receiver.shots, k.receiver.surrendered, k.receiver.time, 0, {}};
        EXPECT_EQ(ChallengeOutcome::senderResultWins(c), k.senderWins);
        EXPECT_EQ(ChallengeOutcome::isVictory(ChallengeOutcome::determineResult(c, 1)), k.senderWins);
        EXPECT_EQ(ChallengeOutcome::isVictory(ChallengeOutcome::determineResult(c, 2)), !k.senderWins);
        EXPECT_EQ(ChallengeOutcome::determineResult(c, 3), ChallengeResultSubjective::UNKNOWN);
        // In a public challenge a viewer who is neither player gets the receiver's outcome; in the
        // private one above the same viewer got UNKNOWN.
        c.type = ChallengeType::PUBLIC;
        EXPECT_EQ(ChallengeOutcome::determineResult(c, 3), ChallengeOutcome::determineResult(c, 2));
        c.receiverResultData.reset();
        EXPECT_EQ(ChallengeOutcome::determineResult(c, 1), ChallengeResultSubjective::UNKNOWN);
    }
    EXPECT_TRUE(anyErrorContains("missing receiverResultData"));
}

}  // namespace
