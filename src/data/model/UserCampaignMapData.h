#pragma once
// The player's record of one campaign level: whether it is open and the most stars won on it.

#include <optional>

#include <nlohmann/json.hpp>

#include "data/model/ShootingGameResult.h"

struct UserCampaignMapData {
    int levelNum = 1;
    bool unlocked = false;
    ShootingGameResult records;  // only its stars are kept

    UserCampaignMapData() = default;
    UserCampaignMapData(bool unlocked_, int levelNum_) : levelNum(levelNum_), unlocked(unlocked_) {}

    bool beaten() const { return records.stars >= 1; }
    bool rebuildable() const { return unlocked && beaten(); }
    // Open and its rebuilt level file exists in the storage directory.
    bool rebuilt() const;

    // Raises the best stars to the game's when the game won more.
    void updateRecordResults(const ShootingGameResult& result);

    // {"levelNum", "unlocked", "records"}
    nlohmann::json toVO() const;
    // None for anything but an object; an entry without a usable "records" gets an empty result.
    static std::optional<UserCampaignMapData> fromVO(const nlohmann::json& object);
    bool operator==(const UserCampaignMapData&) const = default;
};
