#pragma once
// The player's record: identity and server token, the two currencies, weapons unlocked and
// shots owned, campaign progress, farming counters and hall of fame, help progress, challenges
// started and not finished, and the push id. The same keys serve the file "u.r" and the user
// object of the server's replies. The two tokens never go into the file: they live in the
// protected store.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/model/FarmingHighscoreDataModel.h"
#include "data/model/UserCampaignMapData.h"

class UserInvertoryDefaults {
public:
    UserInvertoryDefaults() = delete;
    // A new list at every call, so that no two records share one.
    static std::vector<int> getDefaultUnlockedProjectiles() { return {1, 2, 4, 5, 7}; }
};

class UserDataModel {
public:
    static constexpr int CAMPAIGN_LEVELS = 100;
    static const std::array<FarmingHighscoreDataModel, 6> FARM_DEFAULT_HIGHSCORE;
    static std::vector<FarmingHighscoreDataModel> defaultHighscore();

    // Made with the defaults; the daily bonus time is the wall clock's now.
    UserDataModel();

    std::optional<std::string> token;
    std::uint32_t userId = 0;
    std::optional<std::string> userName;
    std::optional<std::string> userEmail;
    std::optional<std::string> facebookToken;
    std::optional<std::string> facebookID;
    int userBananaGift = 0;
    std::optional<double> confModD;  // ms since 1970 of the last write of the cached configuration
    std::optional<std::string> pushID;
    int bananas;
    int gems;
    int farmingGamesCount;
    bool userDoubleFarming = false;
    int farmUserHighScore = 0;
    std::vector<FarmingHighscoreDataModel> farmHighScore;
    std::vector<int> unlockedProjectiles;
    std::vector<int> projectileSupplyCount;  // indexed by weapon id; missing entries mean 0
    // Entry i is level i + 1; none is a gap, which counts as a locked level. Never empty.
    std::vector<std::optional<UserCampaignMapData>> campaignData;
    std::int64_t farmDailyBonusTime;
    std::vector<int> unfinishedChallengesIds;
    std::vector<int> helpProgress;

    static UserDataModel fromVO(const nlohmann::json& object);
    // A reply's record that the local one may take: an object that names a player.
    static bool namesAPlayer(const nlohmann::json& object);
    // The file object, without the tokens.
    nlohmann::json toVO() const;
    // Takes the keys that the object holds with a fitting type; saves nothing.
    void updateFromVO(const nlohmann::json& object);

    int supplyOf(int weaponId) const;
    void setSupply(int weaponId, int count);

private:
    void readCampaignData(const nlohmann::json& list);
    void mergeCampaignResults(const nlohmann::json& list);
    void repairCampaign();
};
