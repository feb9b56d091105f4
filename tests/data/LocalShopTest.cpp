/*
 * Buys through a LocalShop wired to a real UserDataController and the price list of the fixture
 * config, then checks the answer, the balances, the supplies and the journal. A purchase answers
 * through one of two callbacks, which the fixture folds into one int that tests can compare. The
 * controller starts as a new player, so tests set the balance first, which also empties the
 * journal and leaves in it just what the purchase writes.
 */
#include "data/user/LocalShop.h"

#include "data/DataTest.h"
#include "data/model/JsonRead.h"
#include "data/user/UserDataController.h"

namespace {

using nlohmann::json;

class LocalShopTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // The controller is built before SetUp runs and has already journalled a new player's
        // starting supplies, so they are dropped here.
        user.unsynchedUserData().purge();
    }
    // What the shop answered: 0 for the result, else the failure code plus one.
    int answer(
        const std::function<void(LocalShop&, const LocalShop::Result&, const LocalShop::Failure&)>& buy) {
        // Stays -1 when neither callback runs, so a purchase that gives no answer matches none of
        // the expected codes. The callbacks write to this local, so the shop must answer before
        // buy returns.
        int got = -1;
        buy(
            shop, [&] { got = 0; }, [&](int code) { got = code + 1; });
        return got;
    }
    // Reaches the target by offsets: from a new player's 1000 bananas and 30 gems, (300, 0)
    // applies -700 and -30. The purge comes last because offsets are journalled too.
    void setBalance(int bananas, int gems) {
        user.offsetBananas(bananas - user.getBananas());
        user.offsetGems(gems - user.getGems());
        user.unsynchedUserData().purge();
    }

    // Members are built in the order they are declared, so prices and user must stand before the
    // shop made from them.
    PriceList prices{
        json::parse(TempDir::read(std::string(TARVOLIN_TEST_DATA_DIR) + "/fixtures/config.json"))["items"]};
    UserDataController user;
    LocalShop shop{user, prices};
};

// Shifted by one as in answer(): GENERAL is failure code 0, BANANAS 42 and GEMS 43.
constexpr int OK = 0, GENERAL = 1, BANANAS = 43, GEMS = 44;

TEST_F(LocalShopTest, UnlockingTestsThenPaysOnce) {
    struct Case {
        int weapon, bananas, gems;
        Price price;
        int expected, bananasAfter, gemsAfter;
    } cases[] = {
        {8, 299, 30, {300, 0}, BANANAS, 299, 30},
        {8, 300, 30, {300, 0}, OK, 0, 30},
        {8, 5000, 10, {3000, 15}, GEMS, 5000, 10},
        {8, 5000, 20, {3000, 15}, OK, 2000, 20},
        {10, 0, 75, {0, 75}, OK, 0, 0},
        {2, 1000, 30, {300, 0}, OK, 1000, 30},        // unlocked already: costs nothing
        {99, 5000, 50, {300, 0}, GENERAL, 5000, 50},  // not in the price list
        {8, 5000, 50, {-300, 0}, GENERAL, 5000, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        // A storage directory for this row alone, so its controller starts as a new player and not
        // from the row before.
        TempDir own;
        UserDataController fresh;
        LocalShop freshShop{fresh, prices};
        fresh.offsetBananas(c.bananas - fresh.getBananas());
        fresh.offsetGems(c.gems - fresh.getGems());
        int got = -1;
        freshShop.shopUnlockProjectile(
            c.weapon, c.price, [&] { got = 0; }, [&](int code) { got = code + 1; });
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(fresh.getBananas(), c.bananasAfter);
        EXPECT_EQ(fresh.getGems(), c.gemsAfter);
        // Weapon 2 is unlocked from the start, whatever the purchase answers.
        EXPECT_EQ(fresh.isProjectileUnlocked(c.weapon), c.weapon == 2 || c.expected == OK);
    }
}

TEST_F(LocalShopTest, UnlockJournalsTheUnlockAndThePayment) {
    setBalance(300, 0);
    EXPECT_EQ(answer([](auto& s, auto& r, auto& f) { s.shopUnlockProjectile(8, {300, 0}, r, f); }), OK);
    EXPECT_EQ(json::parse(user.unsynchedUserData().toJson()),
              json::parse(R"({"bananas":-300,"unlockedProjectiles":[8]})"));
}

TEST_F(LocalShopTest, HeldBackBetCountsAsSpent) {
    setBalance(1000, 0);
    // Leaves 1000 - 800 = 200 to spend, less than the 600 asked, so the supply stays at the
    // starting 5.
    user.temporaryBananasOffset = -800;
    EXPECT_EQ(answer([](auto& s, auto& r, auto& f) { s.shopBuyProjectile(2, 1, 600, r, f); }), BANANAS);
    EXPECT_EQ(user.getProjectileSupplyCount(2), 5);
}

TEST_F(LocalShopTest, ShotsAndPacksAddSupplies) {
    setBalance(10000, 30);
    EXPECT_EQ(answer([](auto& s, auto& r, auto& f) { s.shopBuyProjectile(4, 3, 3000, r, f); }), OK);
    EXPECT_EQ(user.getProjectileSupplyCount(4), 8);
    // The price passed in covers the whole purchase: 2000 is taken once, not three times.
    EXPECT_EQ(answer([](auto& s, auto& r, auto& f) { s.shopBuyProjectilePack(1, 3, {2000, 0}, r, f); }), OK);
    EXPECT_EQ(user.getProjectileSupplyCount(2), 5 + 15);
    EXPECT_EQ(user.getProjectileSupplyCount(4), 8 + 6);
    EXPECT_EQ(user.getBananas(), 10000 - 3000 - 2000);
    EXPECT_FALSE(user.isProjectileUnlocked(8));
    EXPECT_EQ(answer([](auto& s, auto& r, auto& f) { s.shopBuyProjectilePack(2, 1, {0, 20}, r, f); }), OK);
    EXPECT_EQ(user.getProjectileSupplyCount(8), 3);
    // Owning shots of a weapon doesn't unlock it.
    EXPECT_FALSE(user.isProjectileUnlocked(8));
    EXPECT_EQ(user.getGems(), 10);
}

TEST_F(LocalShopTest, ItemsThePriceListDoesNotHoldFailBeforeAnythingIsPaid) {
    setBalance(10000, 100);
    const std::function<void(LocalShop&, const LocalShop::Result&, const LocalShop::Failure&)> buys[] = {
        [](auto& s, auto& r, auto& f) { s.shopBuyProjectile(3, 1, 500, r, f); },
        [](auto& s, auto& r, auto& f) { s.shopBuyProjectile(2, -5, 0, r, f); },
        [](auto& s, auto& r, auto& f) { s.shopBuyProjectile(2, 1, -500, r, f); },
        [](auto& s, auto& r, auto& f) {
            s.shopBuyProjectilePack(7, 1, {500, 0}, r, f);
        },
        [](auto& s, auto& r, auto& f) {
            s.shopBuyFarmingPack(3, {500, 0}, r, f);
        },
        [](auto& s, auto& r, auto& f) {
            s.shopBuyFarmingPack(0, {500, 0}, r, f);
        },
        [](auto& s, auto& r, auto& f) {
            s.shopBuyFarmingPack(5, {0, 5}, r, f);
        },
        [](auto& s, auto& r, auto& f) {
            s.shopBuyBananas(BananaPackVO(json{{"amount", 5}, {"price", -5}}), r, f);
        },
    };
    for (const auto& buy : buys) EXPECT_EQ(answer(buy), GENERAL);
    // Nothing is reset between the purchases, so one check at the end covers them all. A negative
    // price taken at its word would have raised a balance.
    EXPECT_EQ(user.getBananas(), 10000);
    EXPECT_EQ(user.getGems(), 100);
    EXPECT_TRUE(user.unsynchedUserData().empty());
}

TEST_F(LocalShopTest, FarmingPacksAndDoubleFarming) {
    setBalance(500, 30);
    EXPECT_EQ(answer([](auto& s, auto& r, auto& f) { s.shopBuyFarmingPack(1, {500, 0}, r, f); }), OK);
    EXPECT_EQ(user.userData().farmingGamesCount, 8);
    EXPECT_EQ(answer([](auto& s, auto& r, auto& f) { s.shopBuyFarmingPack(4, {0, 31}, r, f); }), GEMS);
    // Empties the journal so that the last check sees the second pack alone. Double farming itself
    // leaves no entry there, only the gems paid.
    user.unsynchedUserData().purge();
    EXPECT_EQ(answer([](auto& s, auto& r, auto& f) { s.shopBuyFarmingPack(4, {0, 25}, r, f); }), OK);
    EXPECT_TRUE(user.userData().userDoubleFarming);
    EXPECT_EQ(user.unsynchedUserData().toJson(), R"({"gems":-25})");
}

TEST_F(LocalShopTest, BananaPacksCostGems) {
    setBalance(0, 4);
    const BananaPackVO bunch = prices.bananaPacks[0];
    EXPECT_EQ(answer([&](auto& s, auto& r, auto& f) { s.shopBuyBananas(bunch, r, f); }), GEMS);
    // The pack costs 5 gems: 4 are refused, and the fifth lets it through and leaves 0.
    user.offsetGems(1);
    EXPECT_EQ(answer([&](auto& s, auto& r, auto& f) { s.shopBuyBananas(bunch, r, f); }), OK);
    EXPECT_EQ(user.getBananas(), 5000);
    EXPECT_EQ(user.getGems(), 0);
}

}  // namespace
