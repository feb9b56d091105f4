#pragma once
// Owner of the player's local state: the user record, the preferences and the change journal,
// with their files "u.r", "p.r" and "un.snc". Every change goes through one of its operations,
// which changes the record, journals what the server must learn, saves at once and tells the
// active screen. The three files are saved together, so that a kill or a full disk leaves the
// whole change or none of it; a change made of several operations (a purchase, the rewards of a
// won level) holds a Change open around them. Balances, supplies and counts never go below 0 and
// stop at the limits of int.

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/model/ShootingGameResult.h"
#include "data/model/SiegeSingleplayerRewards.h"
#include "data/model/UserCampaignMapData.h"
#include "data/user/UnsynchronizedUserData.h"
#include "data/user/UserDataModel.h"
#include "data/user/UserPreferences.h"
#include "platform/core/Lifetime.h"

class UserDataController {
public:
    static constexpr int INFINITE = INT_MAX;  // the supply of weapon 1, never used up
    static constexpr std::string_view USER_FILE = "u.r";
    static constexpr std::string_view PREFERENCES_FILE = "p.r";
    static constexpr std::string_view SECRET_TOKEN = "token";
    static constexpr std::string_view SECRET_FACEBOOK_TOKEN = "facebookToken";

    // Set once at start-up by the native root: the device reports "iOS" to the server.
    static inline bool iOS = false;

    // While one is open, the operations save and notify nothing; when the last one closes, what
    // they changed is saved together and the screen is told once.
    class [[nodiscard]] Change {
    public:
        explicit Change(UserDataController& user) : user_(user) { ++user_.openChanges_; }
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

    private:
        UserDataController& user_;
    };

    // Finishes a save that a kill interrupted, then loads the three files; a missing or
    // unreadable "u.r" makes a new player. Notifies nobody.
    UserDataController();
    UserDataController(const UserDataController&) = delete;
    UserDataController& operator=(const UserDataController&) = delete;

    // Called after every save, to refresh the active screen.
    std::function<void()> onUserDataUpdatedCallback;
    // The application's sync, asked for when the server may know more than the record: a
    // campaign level won by a logged-in player, an answer about a bet lost on the way.
    std::function<void()> onSyncRequested;
    // Shown by getBananas only: minus a bet held back while a public game is prepared.
    int temporaryBananasOffset = 0;

    const UserDataModel& userData() const { return userData_; }
    UnsynchronizedUserData& unsynchedUserData() { return journal_; }
    const UnsynchronizedUserData& unsynchedUserData() const { return journal_; }
    UserPreferences& preferences() { return preferences_; }

    bool isLoggedIn() const;
    void setToken(std::optional<std::string> token);
    // The server no longer knows the player's token: no user id and an empty token, saved once.
    void clearLogin();
    // Merges a server's user object; null and non-objects are ignored. Not journalled.
    void setUserData(const nlohmann::json& object);
    void resetUserData();
    void setConfModD(double ms);
    std::optional<std::string> getPushID() const { return userData_.pushID; }
    void setPushID(std::optional<std::string> id);
    void setPushEnabled(int enabled);
    void updatePushUnsynchedData();

    int getProjectileSupplyCount(int id) const;
    int offsetProjectileSupplyCount(int id, int amount = 1);
    bool isProjectileUnlocked(int id) const;
    bool unlockProjectile(int id);

    int getBananas() const;
    int offsetBananas(int amount);
    int getGems() const { return userData_.gems; }
    int offsetGems(int amount);
    int offsetFarmingGames(int amount);

    int campaignProgress() const { return static_cast<int>(userData_.campaignData.size()); }
    UserCampaignMapData getCampaignMapData(int levelNum) const;
    void campaignLevelRebuilt(int levelNum);
    void campaignLevelFinished(int levelNum, const ShootingGameResult& result);
    SiegeSingleplayerRewards processRewards(const SiegeSingleplayerRewards& offered, unsigned starsBefore,
                                            const ShootingGameResult& result);

    void registerUnfinishedChallenge(int id);
    void deregisterUnfinishedChallenge(int id);
    bool hasUnfinishedChallenges() const { return !userData_.unfinishedChallengesIds.empty(); }

    bool isUnlockedMultiplayer() const;
    bool isUnlockedBetChanging() const;
    bool isUnlockedPublicChallenges() const;

    void onHelpUpdated(std::vector<int> helpProgress);
    bool farminfDailyReward();
    bool farmingPlay();
    void farmingDouble(bool owned);
    // A farming score above the personal best becomes it; save. Not journalled.
    void farmingBestScore(int score);
    // The hall of fame with the rows of a game that entered it; save. Not journalled.
    void farmingHallOfFame(std::vector<FarmingHighscoreDataModel> rows);

    // Writes "p.r", "u.r", "un.snc" and the tokens, then notifies.
    void saveAndNotify();

private:
    void newPlayer();
    // Writes the three files together.
    void saveFiles();
    int offsetCurrency(int& balance, int amount, std::string_view what);

    UserDataModel userData_;
    UnsynchronizedUserData journal_;
    // Binds the reports of the secrets' changes, which the keyring answers later, to this controller.
    Lifetime life_;
    UserPreferences preferences_;
    int openChanges_ = 0;
    bool saveDue_ = false;
    bool notifyDue_ = false;
};
