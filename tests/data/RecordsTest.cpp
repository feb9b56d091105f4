/*
 * Builds the data records from JSON, merges into them, writes them out and compares the results,
 * covering user data, game results, prices, campaign metadata, preferences and game modes. Readers
 * are expected to take what is usable and fall back to defaults or clamped values for the rest.
 * Most tests therefore feed in partial or wrong input and check field by field. Where a record has
 * more than one output form, the tests pin down which fields each form leaves out.
 */
#include "data/DataTest.h"
#include "data/model/CampaignMapMeta.h"
#include "data/model/GameMode.h"
#include "data/model/PriceList.h"
#include "data/model/ShootingGameResult.h"
#include "data/user/UserDataModel.h"
#include "data/user/UserPreferences.h"

namespace {

using nlohmann::json;

class RecordsTest : public DataTest {};

// One number per level slot, with -1 for an empty slot, so that a whole campaign compares as a
// plain vector.
std::vector<int> starsOf(const UserDataModel& u) {
    std::vector<int> out;
    for (const auto& e : u.campaignData) out.push_back(e ? static_cast<int>(e->records.stars) : -1);
    return out;
}

TEST_F(RecordsTest, CampaignMergesFillGapsAndOpenTheFrontier) {
    struct Case {
        const char* object;
        std::vector<int> stars;  // -1 for a gap
    } cases[] = {
        {R"({})", {0}},
        {R"({"campaignResults": [{"i": 4, "r": 2}]})", {0, -1, -1, -1, 2, 0}},
        {R"({"campaignResults": [{"i": 100, "r": 2}, {"i": -1, "r": 1}, {"i": 1.5, "r": 1}]})", {0}},
        {R"({"campaignData": []})", {0}},
        {R"({"campaignData": [{"levelNum": 9, "unlocked": true, "records": {"stars": 3}}, null, null]})",
         {3, 0}},
        {R"({"campaignData": [null, {"unlocked": true}, null, {"unlocked": false}]})", {0, 0, -1, 0}},
        {R"({"campaignData": "broken", "campaignResults": [{"i": 0, "r": 1}]})", {1, 0}},
        {R"({"campaignData": [{"records": {"stars": 99}}]})", {3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        const UserDataModel u = UserDataModel::fromVO(json::parse(c.object));
        EXPECT_EQ(starsOf(u), c.stars);
        for (std::size_t i = 0; i < u.campaignData.size(); ++i) {
            if (u.campaignData[i]) {
                EXPECT_EQ(u.campaignData[i]->levelNum, static_cast<int>(i) + 1);
            }
        }
    }
    EXPECT_TRUE(anyErrorContains("campaignResults: skipping"));

    json full = json::array();
    // 120 entries are cut to 100, and the stars on the last one open no level beyond it.
    for (int i = 0; i < 120; ++i) full.push_back({{"unlocked", true}, {"records", {{"stars", 1}}}});
    EXPECT_EQ(UserDataModel::fromVO({{"campaignData", full}}).campaignData.size(), 100u);
}

TEST_F(RecordsTest, UserRecordRoundTripsThroughItsFileForm) {
    UserDataModel u;
    // Past the range of a signed 32-bit int, so a signed field anywhere on the way would show. The
    // half in confModD does the same for a conversion to whole numbers.
    u.userId = 4000000000u;
    u.userName = "Zoë";
    u.confModD = 1.7e12 + 0.5;
    u.bananas = 12;
    u.projectileSupplyCount = {0, 0, 3, 0, 9};
    u.campaignData = {UserCampaignMapData(true, 1), std::nullopt, UserCampaignMapData(true, 3)};
    u.campaignData[2]->records.stars = 2;
    u.unfinishedChallengesIds = {7, 7};
    u.farmHighScore.push_back({0, "YOU", 100});
    u.token = "never-written";
    const json vo = u.toVO();
    EXPECT_FALSE(vo.contains("token"));
    EXPECT_EQ(vo["campaignData"][2]["records"]["collateral"], 0);
    // Goes through real text, as a file would, and not just from one json value to another.
    const UserDataModel back = UserDataModel::fromVO(json::parse(vo.dump()));
    json expected = vo;
    // Level 3 has stars, so reading opens level 4, which the written form did not hold.
    expected["campaignData"].push_back(
        UserCampaignMapData(true, 4).toVO());  // frontier after a starred last level
    EXPECT_EQ(back.toVO(), expected);
    EXPECT_FALSE(back.token);

    UserDataModel a, b;
    // Adding to one record must not reach the defaults another record starts from.
    a.unlockedProjectiles.push_back(9);
    EXPECT_EQ(b.unlockedProjectiles, UserInvertoryDefaults::getDefaultUnlockedProjectiles());
}

TEST_F(RecordsTest, MergesLeaveAbsentAndNullKeysAlone) {
    UserDataModel u;
    // An empty high score list counts like an absent one and keeps the default table.
    u.updateFromVO({{"bananas", nullptr}, {"farmHighScore", json::array()}, {"pass", "x"}});
    EXPECT_EQ(u.bananas, 1000);
    EXPECT_EQ(u.farmHighScore, UserDataModel::defaultHighscore());
    EXPECT_EQ(u.toVO().count("pass"), 0u);
}

TEST_F(RecordsTest, GameResultFormsAndReset) {
    const auto r =
        ShootingGameResult::fromVO(json::parse(R"({"shotsList": [4, 4, 9], "time": null, "stars": 2})"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->shotsList, (std::vector<std::uint32_t>{4, 4, 9}));
    // The count isn't derived from the list: three shots are listed, but shotsCount is absent and
    // stays 0.
    EXPECT_EQ(r->shotsCount, 0u);
    EXPECT_EQ(r->time, 0);
    EXPECT_FALSE(ShootingGameResult::fromVO(json::array()));
    EXPECT_FALSE(ShootingGameResult::fromVO(json()));

    ShootingGameResult game{3, false, 12345, 2, {1, 2, 1}};
    // This form leaves out the stars; toStoredVO keeps them, which the round trip below relies on.
    EXPECT_EQ(game.toJson(), R"({"shotsCount":3,"shotsList":[1,2,1],"surrendered":false,"time":12345})");
    EXPECT_EQ(ShootingGameResult::fromVO(game.toStoredVO()), game);
    game.surrendered = true;
    game.reset();
    EXPECT_EQ(game, ShootingGameResult{});
    EXPECT_EQ(ShootingGameResult::fromVO(json::parse(R"({"shotsCount": -4, "time": 1e40})"))->time,
              INT32_MAX);
}

TEST_F(RecordsTest, PriceListReadsWhatIsThere) {
    const PriceList prices(
        json::parse(R"({"projectiles": [{"id": 2, "name": "Wood", "unlockPrice": {"bananas": 300}},
        {"id": 8, "unlockPrice": {"gem": 15, "bananas": 3000}}, {"id": 9, "unlockPrice": {}}, {"id": 2, "name": "Late"}],
        "farmingPacks": [{"id": 1, "amount": 3, "price": {"gem": 2}}], "projectilesPacks": "no list"})"));
    EXPECT_EQ(prices.getProjectile(2)->unlockPrice, Price(300, 0));
    EXPECT_EQ(prices.getProjectile(8)->unlockPrice, Price(3000, 15));
    EXPECT_EQ(prices.getProjectile(9)->unlockPrice, Price(0, 0));
    EXPECT_EQ(prices.getProjectileName(2), "Wood");
    // An unknown projectile gives the text "0" as its name, not an empty string.
    EXPECT_EQ(prices.getProjectileName(5), "0");
    EXPECT_TRUE(prices.bananaPacks.empty());
    EXPECT_TRUE(prices.projectilesPacks.empty());
    EXPECT_EQ(prices.getFarmingPackPriceGems(1), 2);
    // An unknown pack also reports a price of 0, so a caller must ask getFarmingPack whether it
    // exists before trusting the price.
    EXPECT_EQ(prices.getFarmingPackPriceGems(4), 0);
    EXPECT_FALSE(prices.getFarmingPack(4));
}

TEST_F(RecordsTest, CampaignMetadataStarsAndTips) {
    const CampaignMapMeta level65 = CampaignMapMetas::generate(65, false);
    // Level 65 allows three shots for full stars, and each further shot costs one star until none
    // are left at six.
    EXPECT_EQ(level65.starsFor(3), 3u);
    EXPECT_EQ(level65.starsFor(4), 2u);
    EXPECT_EQ(level65.starsFor(5), 1u);
    EXPECT_EQ(level65.starsFor(6), 0u);
    EXPECT_EQ(level65.rewards.reward3, 65 * 300);
    // Levels outside 1-100 still give usable metadata instead of failing.
    EXPECT_EQ(CampaignMapMetas::generate(0, false).perfectShots, 1u);
    EXPECT_EQ(CampaignMapMetas::generate(101, false).goodShots, 2u);
    EXPECT_EQ(CampaignMapMetas::generate(1, false).tip, "");
    EXPECT_EQ(CampaignMapMetas::generate(7, false).tip, "Reach level 8 to unlock the multiplayer!");
    // The tip belongs to level 7 alone and disappears when the second argument is true.
    EXPECT_EQ(CampaignMapMetas::generate(7, true).tip, "");
    EXPECT_EQ(CampaignMapMetas::generate(8, false).tip, "");
    // A checksum over the table: exactly half of the hundred levels are meant to be solved with
    // one shot.
    int oneShot = 0;
    for (int level = 1; level <= 100; ++level) oneShot += CampaignMapMetas::perfectShots(level) == 1;
    EXPECT_EQ(oneShot, 50);
}

TEST_F(RecordsTest, PreferencesMergeQuietlyAndCallOnChange) {
    int calls = 0;
    UserPreferences prefs([&] { ++calls; });
    prefs.updateFromVO(json::parse(R"({"audio": {"mzkEnabled": false}, "tutorialEnabled": 0,
                                       "dontShowHelpFarming": false, "pushNotificationsEnabled": "yes"})"));
    EXPECT_FALSE(prefs.audio.mzkEnabled());
    EXPECT_TRUE(prefs.audio.sfxEnabled());
    EXPECT_FALSE(prefs.tutorialEnabled());
    EXPECT_FALSE(prefs.dontShowHelpFarming());
    EXPECT_TRUE(prefs.pushNotificationsEnabled());
    // Merging loaded values must not report a change, or every load would trigger a save.
    EXPECT_EQ(calls, 0);
    // Already false after the merge, where the 0 was read as false, so nothing changes and nothing
    // is reported.
    prefs.setTutorialEnabled(false);
    EXPECT_EQ(calls, 0);
    // This counts as a change although the setting already reads true. The audio settings report
    // through the same callback, which makes two calls.
    prefs.setPushNotificationsEnabled(true);
    prefs.audio.setSfxEnabled(false);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(prefs.toVO(), json::parse(R"({"tutorialEnabled": false, "dontShowHelpFarming": false,
        "pushNotificationsEnabled": true, "audio": {"sfxEnabled": false, "mzkEnabled": false}})"));
}

TEST_F(RecordsTest, GameModeFlags) {
    // Walks the table itself, so a mode added there is checked as well.
    for (const auto& info : GameModes::TABLE) {
        SCOPED_TRACE(info.name);
        EXPECT_EQ(GameModes::showShopBtn(info.mode),
                  info.mode != GameMode::TEST && info.mode != GameMode::REBUILDING);
        EXPECT_EQ(GameModes::pauseMenu(info.mode),
                  info.mode == GameMode::PUBLIC || info.mode == GameMode::CHALLENGE);
    }
    EXPECT_TRUE(GameModes::skipExitConfirmation(GameMode::UNDEFINED));
    EXPECT_EQ(GameModes::toString(GameMode::REBUILDING), "Rebuild");
}

}  // namespace
