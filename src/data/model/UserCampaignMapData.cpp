/*
 * Keeps a level's best stars and converts the record to and from JSON, leaving the game result's
 * part to ShootingGameResult.
 */
#include "data/model/UserCampaignMapData.h"

#include "data/model/JsonRead.h"
#include "data/model/LevelFiles.h"

using nlohmann::json;

// A locked level answers false without a look for the rebuilt file.
bool UserCampaignMapData::rebuilt() const { return unlocked && LevelFiles::rebuildExists(levelNum); }

void UserCampaignMapData::updateRecordResults(const ShootingGameResult& result) {
    // 2 stars after 3 leave 3; shots and time are not taken over.
    if (result.stars > records.stars) records.stars = result.stars;
}

json UserCampaignMapData::toVO() const {
    return {{"levelNum", levelNum}, {"unlocked", unlocked}, {"records", records.toStoredVO()}};
}

std::optional<UserCampaignMapData> UserCampaignMapData::fromVO(const json& object) {
    if (!object.is_object()) return std::nullopt;
    UserCampaignMapData entry;
    entry.levelNum = JsonRead::readInt(object, "levelNum", 1);
    entry.unlocked = JsonRead::readBool(object, "unlocked", false);
    if (const json* records = JsonRead::find(object, "records")) {
        if (auto result = ShootingGameResult::fromVO(*records)) entry.records = *result;
    }
    return entry;
}
