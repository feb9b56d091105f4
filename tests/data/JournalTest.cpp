#include "data/user/UnsynchronizedUserData.h"

#include "data/DataTest.h"
#include "engine/storage/LocalStorage.h"

namespace {

using nlohmann::json;

class JournalTest : public DataTest {
protected:
    json onDisk() const { return json::parse(readStorage("un.snc")); }
    UnsynchronizedUserData journal;
};

TEST_F(JournalTest, SumsUnlocksAndStarsInTheirWireForm) {
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(journal.toJson(), "{}");
    for (int id : {2, 4, 7, 5}) journal.offsetProjectileSupplyCount(id, 5);
    EXPECT_EQ(journal.toJson(), R"({"projectileSupplyCount":[0,0,5,0,5,5,0,5]})");
    journal.saveCampaignResult(7, 2);
    journal.saveCampaignResult(7, 3);
    journal.unlockProjectile(8);
    journal.offsetGems(-15);
    EXPECT_EQ(onDisk()["campaignResults"], json::parse(R"([{"i": 6, "r": 3}])"));
    EXPECT_EQ(onDisk()["unlockedProjectiles"], json::array({8}));
    EXPECT_EQ(onDisk()["gems"], -15);
}

TEST_F(JournalTest, InvalidSupplyIdsAndZeroChangesLeaveItAsItWas) {
    EXPECT_EQ(journal.offsetProjectileSupplyCount(1, 3), 0);
    EXPECT_EQ(journal.offsetProjectileSupplyCount(101, 3), 0);
    EXPECT_EQ(journal.offsetProjectileSupplyCount(5, 0), 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(anyErrorContains("Could not offset your supply of projectiles with ID=101. Invalid ID."));
}

TEST_F(JournalTest, ChangesThatCancelStillGoOnceAndAreGoneAfterARestart) {
    journal.offsetBananas(100);
    journal.offsetBananas(-100);
    EXPECT_FALSE(journal.empty());
    EXPECT_EQ(journal.toJson(), "{}");
    const auto ticket = journal.takeForRequest();
    ASSERT_TRUE(ticket);
    EXPECT_EQ(ticket->syncData, "{}");

    UnsynchronizedUserData restarted;
    restarted.updateFromVO(*LocalStorage::load("un.snc"));
    EXPECT_TRUE(restarted.empty());
    EXPECT_EQ(restarted.toJson(), "{}");
}

TEST_F(JournalTest, TheJournalGoesWithOneRequestAtATime) {
    journal.offsetBananas(100);
    journal.offsetProjectileSupplyCount(4, 2);
    const auto first = journal.takeForRequest();
    ASSERT_TRUE(first);
    EXPECT_EQ(json::parse(first->syncData),
              json::parse(R"({"bananas":100,"projectileSupplyCount":[0,0,0,0,2]})"));

    // Sent meanwhile: nothing new, so nothing goes.
    EXPECT_FALSE(journal.takeForRequest());

    // Journalled while the first is on its way: it waits for the first one's answer.
    journal.offsetBananas(-30);
    journal.saveCampaignResult(3, 1);
    EXPECT_FALSE(journal.takeForRequest());

    // Everything stays on disk until it is confirmed.
    EXPECT_EQ(onDisk()["bananas"], 70);
    journal.confirm(*first);
    EXPECT_EQ(json::parse(journal.toJson()),
              json::parse(R"({"bananas":-30,"campaignResults":[{"i":2,"r":1}]})"));
    EXPECT_EQ(onDisk(), journal.fileVO());
    journal.confirm(*first);  // a second answer to the same request counts nothing twice
    EXPECT_EQ(json::parse(journal.toJson()),
              json::parse(R"({"bananas":-30,"campaignResults":[{"i":2,"r":1}]})"));

    const auto second = journal.takeForRequest();
    ASSERT_TRUE(second);
    EXPECT_EQ(json::parse(second->syncData),
              json::parse(R"({"bananas":-30,"campaignResults":[{"i":2,"r":1}]})"));
    journal.confirm(*second);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(journal.toJson(), "{}");
    EXPECT_EQ(onDisk(), journal.fileVO());
}

// A server may have applied a batch whose reply was lost: it goes again exactly as it was, under
// its own id, and what was journalled meanwhile goes in the next batch.
TEST_F(JournalTest, AnUnconfirmedBatchGoesAgainAsItWasAndLaterChangesAfterIt) {
    journal.offsetGems(5);
    journal.unlockProjectile(9);
    const auto lost = journal.takeForRequest();
    ASSERT_TRUE(lost);
    EXPECT_EQ(json::parse(lost->syncData), json::parse(R"({"gems":5,"unlockedProjectiles":[9]})"));
    journal.offsetGems(1);
    EXPECT_FALSE(journal.takeForRequest());

    journal.release(*lost);
    journal.confirm(*lost);  // a late answer to a request given up counts nothing
    const auto retry = journal.takeForRequest();
    ASSERT_TRUE(retry);
    EXPECT_EQ(retry->syncData, lost->syncData);
    EXPECT_EQ(retry->syncId, lost->syncId);
    journal.confirm(*retry);
    EXPECT_FALSE(journal.empty());

    const auto next = journal.takeForRequest();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->syncData, R"({"gems":1})");
    const auto id = lost->syncId.substr(0, lost->syncId.find(':'));
    EXPECT_EQ(lost->syncId, id + ":1");
    EXPECT_EQ(next->syncId, id + ":2");
    journal.confirm(*next);
    EXPECT_TRUE(journal.empty());
}

// After a restart the batch on its way goes again as it was, the later changes after it; a file
// of before the batches had ids holds only changes, and they all go in a first batch of a new id.
TEST_F(JournalTest, TheUnconfirmedBatchOutlivesARestartAndAnOlderFileLosesNothing) {
    journal.offsetBananas(-300);
    journal.offsetProjectileSupplyCount(2, 5);
    const auto lost = journal.takeForRequest();
    ASSERT_TRUE(lost);
    journal.offsetGems(2);

    UnsynchronizedUserData restarted;
    restarted.updateFromVO(onDisk());
    EXPECT_FALSE(restarted.empty());
    EXPECT_EQ(restarted.toVO(), journal.toVO());
    const auto again = restarted.takeForRequest();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->syncData, lost->syncData);
    EXPECT_EQ(again->syncId, lost->syncId);
    restarted.confirm(*again);
    const auto later = restarted.takeForRequest();
    ASSERT_TRUE(later);
    EXPECT_EQ(later->syncData, R"({"gems":2})");
    EXPECT_NE(later->syncId, lost->syncId);
    restarted.confirm(*later);
    EXPECT_TRUE(restarted.empty());

    UnsynchronizedUserData older;
    older.updateFromVO(json::parse(R"({"bananas":-300,"gems":2,"projectileSupplyCount":[0,0,5]})"));
    const auto first = older.takeForRequest();
    ASSERT_TRUE(first);
    EXPECT_EQ(json::parse(first->syncData),
              json::parse(R"({"bananas":-300,"gems":2,"projectileSupplyCount":[0,0,5]})"));
    EXPECT_TRUE(first->syncId.ends_with(":1")) << first->syncId;
    EXPECT_NE(first->syncId, lost->syncId) << "every journal has an id of its own";
}

// Taking a confirmed request's changes out of the journal: a supply list on either side may be
// the longer one, and a sum that has come back to 0 since still owes the opposite of what went.
TEST(JournalContentTest, TakingOutWhatARequestCarriedKeepsEveryLaterSupplyChange) {
    struct Case {
        std::vector<int> held, carried;
        json left;  // "projectileSupplyCount" of what stays, null for nothing
    };
    const Case cases[] = {
        {{}, {0, 0, 5}, {0, 0, -5}},
        {{0, 0, 0}, {0, 0, 5}, {0, 0, -5}},
        {{0, 0, 2}, {0, 0, 0, 0, 4}, {0, 0, 2, 0, -4}},
        {{0, 0, 5, 0, 3}, {0, 0, 5}, {0, 0, 0, 0, 3}},
        {{0, 0, 5}, {0, 0, 5}, nullptr},
    };
    for (const Case& c : cases) {
        JournalContent held, carried;
        held.projectileSupplyCount = c.held;
        carried.projectileSupplyCount = c.carried;
        held.remove(carried);
        const json vo = held.toVO();
        EXPECT_EQ(vo.contains("projectileSupplyCount") ? vo["projectileSupplyCount"] : json(), c.left)
            << json(c.held) << " less " << json(c.carried);
    }
}

TEST_F(JournalTest, StarsImprovedInFlightSurviveTheOlderConfirmation) {
    journal.saveCampaignResult(6, 2);
    const auto first = journal.takeForRequest();
    journal.saveCampaignResult(6, 3);
    journal.pushEnabledSet(1);
    journal.confirm(*first);
    EXPECT_EQ(json::parse(journal.toJson()),
              json::parse(R"({"campaignResults":[{"i":5,"r":3}],"pushEnabled":1})"));
    EXPECT_FALSE(journal.empty());
}

TEST_F(JournalTest, APurgeMakesAnswersInFlightHarmless) {
    journal.offsetBananas(50);
    const auto ticket = journal.takeForRequest();
    journal.purge();
    journal.offsetBananas(10);
    journal.confirm(*ticket);
    EXPECT_EQ(journal.toJson(), R"({"bananas":10})");
}

TEST_F(JournalTest, StoredJournalsTakeOnlyFittingValues) {
    journal.updateFromVO(json::parse(R"({"bananas": 1.5, "gems": 7, "farmingGamesCount": 99999999999,
        "pushEnabled": true, "os": 3, "pushID": "id", "unlockedProjectiles": "8",
        "projectileSupplyCount": [4, 4, 1, "x"], "campaignResults": [{"i": 200, "r": 1}, {"i": 1, "r": 9}]})"));
    EXPECT_EQ(json::parse(journal.toJson()),
              json::parse(R"({"gems":7,"pushEnabled":1,"pushID":"id","projectileSupplyCount":[0,0,1,0],
                              "campaignResults":[{"i":1,"r":3}]})"));
    EXPECT_FALSE(journal.empty());

    UnsynchronizedUserData blank;
    blank.updateFromVO(json::object());
    EXPECT_TRUE(blank.empty());
    EXPECT_FALSE(blank.takeForRequest());
}

TEST_F(JournalTest, SumsStopAtTheLimitsOfInt) {
    journal.offsetBananas(INT_MAX);
    EXPECT_EQ(journal.offsetBananas(INT_MAX), INT_MAX);
    journal.offsetGems(INT_MIN);
    EXPECT_EQ(journal.offsetGems(-1), INT_MIN);
}

}  // namespace
