/*
 * Runs the controller through whole player lives: first start, restart, damaged files, offsets,
 * campaign wins, rewards, reset and grouped changes. A change goes to the user record and, where
 * the server must hear of it, to the journal of unsynchronised data, and both are saved to
 * storage. A restart is played by building a second controller on the same directory, which must
 * find what the first one left. Because a new player's journal isn't empty, tests that check its
 * exact content purge it first.
 */
#include "data/user/UserDataController.h"

#include <climits>

#include "data/DataTest.h"
#include "data/model/CampaignMapMeta.h"
#include "engine/storage/LocalStorage.h"
#include "platform/host/Files.h"

namespace {

using nlohmann::json;

class UserDataControllerTest : public DataTest {};

// Only the stars are set; the other fields keep their defaults.
ShootingGameResult withStars(unsigned stars) {
    ShootingGameResult result;
    result.stars = stars;
    return result;
}

TEST_F(UserDataControllerTest, FirstStartMakesANewPlayerWithTheStartingGift) {
    UserDataController user;
    EXPECT_EQ(user.getBananas(), 1000);
    EXPECT_EQ(user.getGems(), 30);
    EXPECT_EQ(user.userData().farmingGamesCount, 5);
    for (int weapon : {2, 4, 5, 7}) EXPECT_EQ(user.getProjectileSupplyCount(weapon), 5);
    // INT_MAX stands for a supply that never runs out.
    EXPECT_EQ(user.getProjectileSupplyCount(1), INT_MAX);
    EXPECT_FALSE(user.unsynchedUserData().empty());
    // The array is indexed by weapon, so the fives stand at 2, 4, 5 and 7. The starting bananas
    // and gems aren't journalled, only the supplies.
    EXPECT_EQ(user.unsynchedUserData().toJson(), R"({"projectileSupplyCount":[0,0,5,0,5,5,0,5]})");
    EXPECT_EQ(user.campaignProgress(), 1);
    EXPECT_EQ(user.userData().farmHighScore.size(), 6u);
    EXPECT_TRUE(errors.empty());

    // Everything is on disk at once: a second start reads the same player.
    UserDataController again;
    EXPECT_EQ(again.userData().toVO(), user.userData().toVO());
    EXPECT_EQ(again.unsynchedUserData().toJson(), user.unsynchedUserData().toJson());
}

TEST_F(UserDataControllerTest, TokensLiveInTheProtectedStoreNeverInTheFile) {
    {
        UserDataController user;
        user.setUserData({{"userId", 77}, {"userName", "monkey"}, {"facebookToken", "fb-secret"}});
        user.setToken("server-secret");
        EXPECT_TRUE(user.isLoggedIn());
    }
    EXPECT_EQ(readStorage("u.r").find("secret"), std::string::npos);
    EXPECT_EQ(SecretStore::get("token"), "server-secret");
    EXPECT_EQ(SecretStore::get("facebookToken"), "fb-secret");

    UserDataController again;
    EXPECT_TRUE(again.isLoggedIn());
    EXPECT_EQ(again.userData().facebookToken, "fb-secret");
    // Clearing the token also removes it from the secret store, not just from memory.
    again.setToken(std::nullopt);
    EXPECT_FALSE(SecretStore::get("token"));
    // Error texts must not carry the tokens either.
    for (const auto& e : errors) EXPECT_EQ(e.find("secret"), std::string::npos) << e;
}

TEST_F(UserDataControllerTest, AnOlderFileWithTokensOrAPasswordIsReadAndCleanedOnTheNextSave) {
    writeStorage("u.r", R"({"userId": 5, "token": "old-token", "pass": "hunter2", "bananas": 40})");
    UserDataController user;
    EXPECT_TRUE(user.isLoggedIn());
    EXPECT_EQ(user.getBananas(), 40);
    // Any change that saves will do: loading already took the token over, and the next write of
    // the record leaves out both it and the password.
    user.offsetBananas(1);
    const std::string file = readStorage("u.r");
    EXPECT_EQ(file.find("old-token"), std::string::npos);
    EXPECT_EQ(file.find("hunter2"), std::string::npos);
    EXPECT_EQ(SecretStore::get("token"), "old-token");
}

TEST_F(UserDataControllerTest, AnyBytesInTheFilesGiveANewPlayerOrTheDefaults) {
    for (const std::string& bytes : nastyBytes()) {
        SCOPED_TRACE(bytes.substr(0, 20));
        // Each pass gets its own storage, or the good record written by one would be read by the
        // next.
        TempDir fresh;
        TempDir::write(fresh.storage() / "u.r", bytes);
        UserDataController user;
        EXPECT_EQ(user.getBananas(), 1000);
        EXPECT_EQ(user.campaignProgress(), 1);
        // Content that is no record is kept beside for a look, and a good record replaces it.
        EXPECT_EQ(TempDir::read(fresh.storage() / "u.r.damaged"), bytes);
        // After the start the file parses as an object again, so the damage isn't met a second
        // time.
        EXPECT_TRUE(LocalStorage::load("u.r")->is_object());
    }
    for (const std::string& bytes : nastyBytes()) {
        SCOPED_TRACE(bytes.substr(0, 20));
        TempDir fresh;
        // The record is good here and only the journal and the preferences are broken: the player
        // keeps the 7 bananas, and the two others fall back to an empty journal and default
        // settings.
        TempDir::write(fresh.storage() / "u.r", R"({"bananas": 7})");
        TempDir::write(fresh.storage() / "un.snc", bytes);
        TempDir::write(fresh.storage() / "p.r", bytes);
        UserDataController user;
        EXPECT_EQ(user.getBananas(), 7);
        EXPECT_TRUE(user.unsynchedUserData().empty());
        EXPECT_TRUE(user.preferences().tutorialEnabled());
    }
}

TEST_F(UserDataControllerTest, OnlyAnUnreadableRecordIsKeptAsDamaged) {
    writeStorage("u.r", "{\"bananas\": 5000, \"gems\": ");
    // Valid JSON, so no damaged copy is made of it. Its 4000 bananas aren't added to the new
    // player's 1000 either: the journal reports changes and isn't replayed onto the record.
    writeStorage("un.snc", R"({"bananas": 4000})");
    UserDataController user;
    EXPECT_EQ(readStorage("u.r.damaged"), "{\"bananas\": 5000, \"gems\": ");
    EXPECT_TRUE(anyErrorContains("Couldn't load local data:  filename: u.r"));
    EXPECT_FALSE(std::filesystem::exists(dir.storage() / "un.snc.damaged"));
    EXPECT_EQ(user.getBananas(), 1000);
}

TEST_F(UserDataControllerTest, RecordsOfWrongTypesKeepEachFieldsDefault) {
    // Two kinds of fault are mixed: a value of the wrong type, such as "lots", keeps the default
    // 1000, while a number out of range is clamped, so -5 gems become 0 and 1e300 games INT_MAX.
    writeStorage("u.r", R"({"bananas": "lots", "gems": -5, "userId": -3, "farmingGamesCount": 1e300,
        "campaignData": {"levelNum": 4}, "projectileSupplyCount": [null, "x", 7, -3, 1e12],
        "farmHighScore": [1, null], "unlockedProjectiles": [1, "2", 4.9], "farmDailyBonusTime": "soon",
        "userName": 12, "confModD": "yesterday", "helpProgress": {"1": 2}})");
    UserDataController user;
    const UserDataModel& u = user.userData();
    EXPECT_EQ(u.bananas, 1000);
    EXPECT_EQ(u.gems, 0);
    EXPECT_EQ(u.userId, 0u);
    EXPECT_EQ(u.farmingGamesCount, INT_MAX);
    EXPECT_EQ(user.campaignProgress(), 1);
    // In a supply list an unusable entry becomes 0 rather than being dropped, since the position
    // is the weapon. In the list of unlocked weapons the string is dropped and 4.9 is cut to 4.
    EXPECT_EQ(u.projectileSupplyCount, (std::vector<int>{0, 0, 7, 0, INT_MAX}));
    EXPECT_TRUE(anyErrorContains("projectileSupplyCount for #3 < 0 (-3); resetting to 0"));
    EXPECT_EQ(u.farmHighScore, UserDataModel::defaultHighscore());
    EXPECT_EQ(u.unlockedProjectiles, (std::vector<int>{1, 4}));
    // The default is the time of the start, so a new player waits a day for the first bonus.
    EXPECT_EQ(u.farmDailyBonusTime, static_cast<std::int64_t>(WALL_START_MS));
    EXPECT_FALSE(u.userName);
    EXPECT_FALSE(u.confModD);
}

TEST_F(UserDataControllerTest, BalancesStopAtZeroAndAtTheLimitOfInt) {
    UserDataController user;
    user.offsetBananas(-900);
    // Clears what was logged so far, so the next check can count on a single message.
    errors.clear();
    EXPECT_EQ(user.offsetBananas(-150), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("tried to set offset user bananas to -50"), std::string::npos);
    // 1000 - 900 leaves 100, and taking 150 stops at 0. The journal holds what was really taken,
    // -900 and -100, not the -1050 asked for.
    EXPECT_EQ(user.unsynchedUserData().content().bananas, -1000);

    user.offsetBananas(INT_MAX);
    EXPECT_EQ(user.offsetBananas(INT_MAX), INT_MAX);
    // The second INT_MAX adds nothing, as the balance is already full, so the journal counts it
    // once.
    EXPECT_EQ(user.unsynchedUserData().content().bananas, -1000 + INT_MAX);
    user.offsetGems(INT_MAX);
    EXPECT_EQ(user.offsetGems(5), INT_MAX);
    user.offsetFarmingGames(INT_MAX);
    EXPECT_EQ(user.userData().farmingGamesCount, INT_MAX);
    // The temporary offset is added when the balance is read, and that sum must stop at INT_MAX as
    // well.
    user.temporaryBananasOffset = INT_MAX;
    EXPECT_EQ(user.getBananas(), INT_MAX);

    user.offsetProjectileSupplyCount(2, INT_MAX);
    // Stops one short of INT_MAX, because INT_MAX itself would turn the weapon into one that never
    // runs out.
    EXPECT_EQ(user.getProjectileSupplyCount(2), INT_MAX - 1);
    // Still an ordinary weapon, which can be spent.
    EXPECT_EQ(user.offsetProjectileSupplyCount(2, -1), INT_MAX - 2);
}

TEST_F(UserDataControllerTest, OffsetsOfZeroAndSupplyCuts) {
    UserDataController user;
    int saves = 0;
    user.onUserDataUpdatedCallback = [&] { ++saves; };
    user.unsynchedUserData().purge();
    user.offsetBananas(0);
    user.offsetGems(0);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(user.unsynchedUserData().empty());
    // Unlike bananas and gems, farming games are saved and journalled even for an offset of 0.
    user.offsetFarmingGames(0);
    EXPECT_FALSE(user.unsynchedUserData().empty());
    EXPECT_EQ(saves, 1);

    // Spending an unlimited supply leaves it as it was.
    EXPECT_EQ(user.offsetProjectileSupplyCount(1, -1), INT_MAX);
    user.offsetProjectileSupplyCount(9, 2);
    // 2 - 5 stops at 0 in the record, but the journal keeps the full sum of -3. This differs from
    // bananas, where the journal follows the clamped amount.
    EXPECT_EQ(user.offsetProjectileSupplyCount(9, -5), 0);
    EXPECT_TRUE(anyErrorContains("Over-offsetting user.projectileSupplyCount for #9: -3; resetting to 0"));
    EXPECT_EQ(user.unsynchedUserData().content().projectileSupplyCount[9], -3);
}

TEST_F(UserDataControllerTest, WinningACampaignLevelOpensTheLevelsUpToTheNext) {
    UserDataController user;
    user.unsynchedUserData().purge();
    int syncs = 0;
    user.onSyncRequested = [&] { ++syncs; };
    user.campaignLevelFinished(3, withStars(2));
    EXPECT_EQ(user.campaignProgress(), 4);
    // Levels count from 1 in the calls and from 0 in the journal, so level 3 is written as index
    // 2.
    EXPECT_EQ(user.unsynchedUserData().toJson(), R"({"campaignResults":[{"i":2,"r":2}]})");
    // Level 2 was never played; winning level 3 opens it on the way.
    EXPECT_TRUE(user.getCampaignMapData(2).unlocked);
    EXPECT_EQ(user.getCampaignMapData(3).records.stars, 2u);
    EXPECT_EQ(syncs, 0);  // not logged in

    // Fewer stars keep the best and journal nothing.
    user.unsynchedUserData().purge();
    user.campaignLevelFinished(3, withStars(1));
    EXPECT_EQ(user.getCampaignMapData(3).records.stars, 2u);
    EXPECT_TRUE(user.unsynchedUserData().empty());

    // With a token the player counts as logged in, so the next win asks for a sync.
    user.setUserData({{"userId", 3}, {"token", "t"}});
    user.campaignLevelFinished(100, withStars(3));
    // Level 100 is the last, so progress doesn't move past it.
    EXPECT_EQ(user.campaignProgress(), 100);
    EXPECT_EQ(syncs, 1);
    // Asking beyond the last level gives a locked entry with that number instead of failing.
    const UserCampaignMapData locked = user.getCampaignMapData(101);
    EXPECT_FALSE(locked.unlocked);
    EXPECT_EQ(locked.levelNum, 101);
}

TEST_F(UserDataControllerTest, RewardsPayByStarsOldAndNew) {
    Conf::ig().REWARD_FOR_SINGLE = 200;
    struct Case {
        // Only stars above the earlier best are paid, on top of the base 200. For level 2, going
        // from 0 to 2 stars adds 600, and going from 2 to 3 adds another 600. Equal or fewer stars
        // earn just the base. The farming game comes with the step from 0 to 2 and not with later
        // improvement.
        unsigned before, stars;
        int bananas, farming;
    } cases[] = {{0, 0, 200, 0}, {0, 2, 800, 1}, {2, 3, 800, 0}, {3, 3, 200, 0}, {3, 1, 200, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " -> " + std::to_string(c.stars));
        UserDataController user;
        // The storage is shared by all rows, so each new controller starts with the balance the
        // last one left. That is why the checks compare differences.
        const int bananas = user.getBananas(), farming = user.userData().farmingGamesCount;
        const auto paid =
            user.processRewards(CampaignMapMetas::generate(2, false).rewards, c.before, withStars(c.stars));
        EXPECT_EQ(user.getBananas() - bananas, c.bananas);
        EXPECT_EQ(user.userData().farmingGamesCount - farming, c.farming);
        EXPECT_EQ(paid.farmingGames, c.farming);
        EXPECT_EQ(paid.base_bananas, 200);
        // The returned parts must add up to what the balance really gained.
        EXPECT_EQ(200 + paid.reward1 + paid.reward2 + paid.reward3, c.bananas);
    }
}

TEST_F(UserDataControllerTest, DailyFarmingBonusComesOnceAfterMoreThanADay) {
    UserDataController user;
    EXPECT_FALSE(user.farminfDailyReward());
    // Exactly 24 hours in milliseconds, which isn't enough yet; one millisecond more is.
    Clock::advance(86'400'000);
    EXPECT_FALSE(user.farminfDailyReward());
    Clock::advance(1);
    EXPECT_TRUE(user.farminfDailyReward());
    // The starting 5 plus a bonus of 2. Paying also restarts the wait, so the call after it gives
    // nothing.
    EXPECT_EQ(user.userData().farmingGamesCount, 7);
    EXPECT_FALSE(user.farminfDailyReward());

    // A time from a file that lies far in the past or the future does no harm.
    user.setUserData({{"farmDailyBonusTime", INT64_MIN}});
    EXPECT_TRUE(user.farminfDailyReward());
    user.setUserData({{"farmDailyBonusTime", INT64_MAX}});
    EXPECT_FALSE(user.farminfDailyReward());
}

TEST_F(UserDataControllerTest, ResetKeepsOnlyTheDeviceFieldsAndEmptiesTheJournal) {
    UserDataController user;
    user.setUserData({{"userId", 9},
                      {"userName", "x"},
                      {"farmHighScore", {{{"userName", "me"}, {"score", 1}}}},
                      {"confModD", 123.5},
                      {"pushID", "p"},
                      {"helpProgress", {1, 2}}});
    // Adds something to the record that the reset has to remove.
    user.registerUnfinishedChallenge(4);
    user.resetUserData();
    EXPECT_EQ(user.userData().userId, 0u);
    EXPECT_FALSE(user.userData().userName);
    EXPECT_EQ(user.userData().farmHighScore, UserDataModel::defaultHighscore());
    EXPECT_FALSE(user.hasUnfinishedChallenges());
    // The fields from here to helpProgress are the ones that outlive the reset.
    EXPECT_EQ(user.userData().confModD, 123.5);
    EXPECT_EQ(user.getPushID(), "p");
    EXPECT_EQ(user.userData().helpProgress, (std::vector<int>{1, 2}));
    EXPECT_TRUE(user.unsynchedUserData().empty());
    // The emptied journal is also on disk, so the old player's changes can't return at the next
    // start.
    EXPECT_EQ(readStorage("un.snc"), "{}");
}

TEST_F(UserDataControllerTest, UnfinishedChallengesAndUnlockThresholds) {
    UserDataController user;
    user.registerUnfinishedChallenge(5);
    user.registerUnfinishedChallenge(5);
    user.deregisterUnfinishedChallenge(5);
    // The same challenge can be registered twice, and one deregistration takes away just one of
    // the two.
    EXPECT_EQ(user.userData().unfinishedChallengesIds, (std::vector<int>{5}));
    user.deregisterUnfinishedChallenge(6);
    EXPECT_TRUE(anyErrorContains("Challenge #6 was never started."));

    user.campaignLevelFinished(7, withStars(1));
    // Progress 8 is still too low for multiplayer; winning level 8 moves it to 9 and opens it.
    EXPECT_EQ(user.campaignProgress(), 8);
    EXPECT_FALSE(user.isUnlockedMultiplayer());
    user.campaignLevelFinished(8, withStars(1));
    EXPECT_TRUE(user.isUnlockedMultiplayer());
    EXPECT_FALSE(user.isUnlockedPublicChallenges());
}

TEST_F(UserDataControllerTest, PushSettingsAndPreferencesSaveTogether) {
    // A static flag, so it is switched back below once the push data is written, or later tests
    // would run as iOS too.
    UserDataController::iOS = true;
    UserDataController user;
    user.setPushID("device-7");
    user.updatePushUnsynchedData();
    // One call writes to two places: the journal for the server and the player's own preferences.
    user.setPushEnabled(0);
    UserDataController::iOS = false;
    const json journal = user.unsynchedUserData().toVO();
    EXPECT_EQ(journal["os"], "iOS");
    EXPECT_EQ(journal["pushID"], "device-7");
    EXPECT_EQ(journal["pushEnabled"], 0);
    EXPECT_FALSE(user.preferences().pushNotificationsEnabled());

    int saves = 0;
    user.onUserDataUpdatedCallback = [&] { ++saves; };
    // Audio settings hang below the preferences, yet their change saves through the controller,
    // once.
    user.preferences().audio.setMzkEnabled(false);
    EXPECT_EQ(saves, 1);
    UserDataController again;
    EXPECT_FALSE(again.preferences().audio.mzkEnabled());
    EXPECT_FALSE(again.preferences().pushNotificationsEnabled());
}

}  // namespace

namespace {

// A purchase is several operations; held in one change they reach the disk, and the screen,
// once and together, and a start after a joint save cut short finds all of it.
TEST_F(UserDataControllerTest, AChangeOfSeveralOperationsIsSavedOnceAndWhole) {
    UserDataController user;
    int notified = 0;
    user.onUserDataUpdatedCallback = [&] { ++notified; };
    // Reads the stored file again on each call, so it shows what has been saved and not what the
    // controller holds in memory.
    const auto onDisk = [] { return LocalStorage::load(UserDataController::USER_FILE)->at("bananas"); };
    const json before = onDisk();
    {
        // Holds back saving and notification until it goes out of scope, so the closing brace is
        // where both happen. Inside the block the file still shows the old balance.
        const UserDataController::Change change(user);
        user.offsetBananas(-600);
        user.offsetProjectileSupplyCount(2, 5);
        EXPECT_EQ(onDisk(), before);
        EXPECT_EQ(notified, 0);
    }
    EXPECT_EQ(notified, 1);
    // 1000 - 600 = 400, from the one save at the end of the scope.
    EXPECT_EQ(onDisk(), 400);
    EXPECT_EQ(LocalStorage::load(UnsynchronizedUserData::FILE_NAME)->dump(),
              user.unsynchedUserData().toJson());
    // The joint file isn't needed once the separate files are written; after this call it is gone.
    LocalStorage::update();
    EXPECT_FALSE(Files::exists(Files::Root::storage, LocalStorage::JOINT_FILE));

    // A kill once the next change's joint file is down but before the files are replaced: the
    // next start finds the change whole.
    const auto text = [this](std::string_view name) { return readStorage(std::string(name)); };
    // Taken before the second change, to be put back later as the files a kill would have left
    // unreplaced.
    const std::string oldRecord = text(UserDataController::USER_FILE);
    const std::string oldJournal = text(UnsynchronizedUserData::FILE_NAME);
    {
        const UserDataController::Change change(user);
        user.offsetBananas(-100);
        user.offsetProjectileSupplyCount(4, 3);
    }
    // The joint file maps each file name to its complete text. It gets the new state, and then the
    // old texts go back over the two files.
    json joint = json::object();
    joint[std::string(UserDataController::USER_FILE)] = text(UserDataController::USER_FILE);
    joint[std::string(UnsynchronizedUserData::FILE_NAME)] = text(UnsynchronizedUserData::FILE_NAME);
    ASSERT_TRUE(Files::save(LocalStorage::JOINT_FILE, joint.dump()).ok());
    ASSERT_TRUE(Files::save(UserDataController::USER_FILE, oldRecord).ok());
    ASSERT_TRUE(Files::save(UnsynchronizedUserData::FILE_NAME, oldJournal).ok());
    UserDataController again;
    // Only the joint file holds these values: 400 - 100 bananas, and 5 + 3 shots of weapon 4. The
    // 10 shots of weapon 2 come from the first change and must still be there.
    EXPECT_EQ(again.getBananas(), 300);
    EXPECT_EQ(again.getProjectileSupplyCount(2), 10);
    EXPECT_EQ(again.getProjectileSupplyCount(4), 8);
    EXPECT_EQ(again.unsynchedUserData().toJson(), user.unsynchedUserData().toJson());
    // The start has used up the joint file, so it can't overwrite newer data at a later start.
    EXPECT_FALSE(Files::exists(Files::Root::storage, LocalStorage::JOINT_FILE));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
