/*
 * Carries a player's record between memory and JSON and mends what it reads. A new record starts
 * from playable defaults, and updateFromVO lays an object over it key by key, so what the object
 * leaves out stays as it was. The campaign is read in a fixed order: replace the list, merge
 * single results, repair, then open the next level, because that last step needs a list that is
 * not empty.
 */
#include "data/user/UserDataModel.h"

#include "data/model/JsonRead.h"
#include "global/Const.h"
#include "global/Log.h"
#include "platform/host/Clock.h"

using nlohmann::json;
using namespace JsonRead;

namespace {

// Weapon ids stop far below this; a longer list in a file is cut here.
constexpr std::size_t MAX_SUPPLY_ENTRIES = 1000;

}  // namespace

const std::array<FarmingHighscoreDataModel, 6> UserDataModel::FARM_DEFAULT_HIGHSCORE{{
    {0, "Crazy monkey", 50000},
    {0, "Greedy Parrot", 30000},
    {0, "Hungry Boar", 20000},
    {0, "Dancing Hippo", 10000},
    {0, "Gorilla Mamma", 5000},
    {0, "Snakey", 3000},
}};

// Copies the table into a new vector, so a record can change its rows without touching the
// defaults.
std::vector<FarmingHighscoreDataModel> UserDataModel::defaultHighscore() {
    return {FARM_DEFAULT_HIGHSCORE.begin(), FARM_DEFAULT_HIGHSCORE.end()};
}

// Level 1 is there and unlocked from the start, which gives campaignData the entry that
// updateFromVO relies on.
UserDataModel::UserDataModel()
    : bananas(Const::USER_INIT_BANANAS),
      gems(Const::USER_INIT_GEMS),
      farmingGamesCount(Const::USER_INIT_FARMING_GAMES_COUNT),
      farmHighScore(defaultHighscore()),
      unlockedProjectiles(UserInvertoryDefaults::getDefaultUnlockedProjectiles()),
      campaignData{UserCampaignMapData(true, 1)},
      farmDailyBonusTime(static_cast<std::int64_t>(Clock::wallMs())) {}

// A missing userId reads as 0, and 0 stands for no player, so {"userId": 0} and {} both give
// false.
bool UserDataModel::namesAPlayer(const nlohmann::json& object) {
    return object.is_object() && JsonRead::readUInt32(object, "userId", 0) > 0;
}

// Keys that are absent keep the constructor's defaults; anything but an object gives a plain new
// record.
UserDataModel UserDataModel::fromVO(const json& object) {
    UserDataModel model;
    model.updateFromVO(object);
    return model;
}

// The list reaches only as far as the highest id stored so far, so with 3 entries weapon 5 simply
// has 0.
int UserDataModel::supplyOf(int weaponId) const {
    if (weaponId < 0 || static_cast<std::size_t>(weaponId) >= projectileSupplyCount.size()) return 0;
    return projectileSupplyCount[static_cast<std::size_t>(weaponId)];
}

// Grows the list on demand: with 3 entries, setting weapon 5 to 10 makes 6 entries, with weapons 3
// and 4 at 0. Ids below 0 or from 1000 up are ignored.
void UserDataModel::setSupply(int weaponId, int count) {
    if (weaponId < 0 || static_cast<std::size_t>(weaponId) >= MAX_SUPPLY_ENTRIES) return;
    if (static_cast<std::size_t>(weaponId) >= projectileSupplyCount.size())
        projectileSupplyCount.resize(static_cast<std::size_t>(weaponId) + 1, 0);
    projectileSupplyCount[static_cast<std::size_t>(weaponId)] = count;
}

json UserDataModel::toVO() const {
    const auto text = [](const std::optional<std::string>& s) { return s ? json(*s) : json(); };
    json campaign = json::array();
    // A gap is written as null instead of being left out, since an entry's place is what tells its
    // level.
    for (const auto& entry : campaignData) campaign.push_back(entry ? entry->toVO() : json());
    json rows = json::array();
    for (const auto& row : farmHighScore) rows.push_back(row.toVO());
    return {
        {"userId", userId},
        {"userName", text(userName)},
        {"userEmail", text(userEmail)},
        {"facebookID", text(facebookID)},
        {"confModD", confModD ? json(*confModD) : json()},
        {"bananas", bananas},
        {"gems", gems},
        {"unlockedProjectiles", unlockedProjectiles},
        {"projectileSupplyCount", projectileSupplyCount},
        {"campaignData", campaign},
        {"farmUserHighScore", farmUserHighScore},
        {"farmHighScore", rows},
        {"farmingGamesCount", farmingGamesCount},
        {"farmDailyBonusTime", farmDailyBonusTime},
        {"userDoubleFarming", userDoubleFarming},
        {"unfinishedChallengesIds", unfinishedChallengesIds},
        {"helpProgress", helpProgress},
        {"pushID", text(pushID)},
        {"userBananaGift", userBananaGift},
    };
}

void UserDataModel::updateFromVO(const json& o) {
    if (!o.is_object()) return;
    bananas = readInt(o, "bananas", bananas, 0);
    gems = readInt(o, "gems", gems, 0);

    if (const json* rows = find(o, "farmHighScore"); rows && rows->is_array()) {
        farmHighScore.clear();
        for (const json& row : *rows)
            if (row.is_object()) farmHighScore.push_back(FarmingHighscoreDataModel::fromVO(row));
    }
    // Also catches a list that arrived empty or held no objects: the six default rows return.
    if (farmHighScore.empty()) farmHighScore = defaultHighscore();

    if (auto ids = readIntList(o, "unfinishedChallengesIds")) unfinishedChallengesIds = std::move(*ids);
    if (const json* list = find(o, "campaignData")) readCampaignData(*list);
    // Comes after campaignData, so when an object holds both, the single results win.
    if (const json* list = find(o, "campaignResults")) mergeCampaignResults(*list);
    repairCampaign();
    // The frontier: a starred last level opens the next one.
    if (campaignData.size() < CAMPAIGN_LEVELS) {
        // With levels 1 to 3 stored and 2 stars on level 3, level 4 is added unlocked. One call
        // opens at most one level. The reference must not be used after emplace_back, which may
        // move the entries.
        const auto& last = campaignData.back();
        if (last && last->records.stars > 0)
            campaignData.emplace_back(UserCampaignMapData(true, static_cast<int>(campaignData.size()) + 1));
    }

    // An empty result leaves the old text, so these reads can replace a text but never turn it
    // back to none.
    if (auto v = readOptionalString(o, "token")) token = std::move(v);
    userId = readUInt32(o, "userId", userId);
    if (auto v = readOptionalString(o, "userName")) userName = std::move(v);
    if (auto v = readOptionalString(o, "userEmail")) userEmail = std::move(v);
    if (auto v = readOptionalString(o, "facebookToken")) facebookToken = std::move(v);
    if (auto v = readOptionalString(o, "facebookID")) facebookID = std::move(v);
    if (const json* v = find(o, "confModD"); v && toFiniteDouble(*v)) confModD = toFiniteDouble(*v);
    if (auto list = readIntList(o, "unlockedProjectiles")) unlockedProjectiles = std::move(*list);
    if (const json* list = find(o, "projectileSupplyCount"); list && list->is_array()) {
        projectileSupplyCount.clear();
        for (const json& count : *list) {
            if (projectileSupplyCount.size() >= MAX_SUPPLY_ENTRIES) break;
            // A count that can't be read becomes 0 and is not skipped, because skipping would
            // shift every later count to the wrong weapon.
            projectileSupplyCount.push_back(toInt(count).value_or(0));
        }
    }
    farmUserHighScore = readInt(o, "farmUserHighScore", farmUserHighScore, 0);
    farmingGamesCount = readInt(o, "farmingGamesCount", farmingGamesCount, 0);
    farmDailyBonusTime = readInt64(o, "farmDailyBonusTime", farmDailyBonusTime);
    userDoubleFarming = readBool(o, "userDoubleFarming", userDoubleFarming);
    if (auto list = readIntList(o, "helpProgress")) helpProgress = std::move(*list);
    if (auto v = readOptionalString(o, "pushID")) pushID = std::move(v);
    userBananaGift = readInt(o, "userBananaGift", userBananaGift);

    // Checks the whole list, even when this object brought no supplies. The old count is logged
    // before it is overwritten.
    for (std::size_t id = 0; id < projectileSupplyCount.size(); ++id) {
        if (projectileSupplyCount[id] >= 0) continue;
        error("projectileSupplyCount for #" + std::to_string(id) + " < 0 (" +
              std::to_string(projectileSupplyCount[id]) + "); resetting to 0");
        projectileSupplyCount[id] = 0;
    }
}

void UserDataModel::readCampaignData(const json& list) {
    if (!list.is_array()) {
        error("campaignData is no list; the campaign stays as it was");
        return;
    }
    campaignData.clear();
    // Each element takes one place, so places and levels stay in step; elements after the
    // hundredth are dropped.
    for (const json& element : list) {
        if (campaignData.size() >= CAMPAIGN_LEVELS) break;
        campaignData.push_back(UserCampaignMapData::fromVO(element));
    }
}

// Each element carries a level index from 0 in "i" and its stars in "r". For example, {"i": 4,
// "r": 2} on a list of 2 grows it to 5, leaves places 2 and 3 as gaps and makes level 5 with 2
// stars; updateFromVO then opens level 6.
void UserDataModel::mergeCampaignResults(const json& list) {
    if (!list.is_array()) return;
    for (const json& element : list) {
        const json* index = find(element, "i");
        const json* stars = find(element, "r");
        const auto i = index ? toExactInt(*index, 0, CAMPAIGN_LEVELS - 1) : std::nullopt;
        const auto r = stars ? toInt64(*stars, 0, 3) : std::nullopt;
        if (!i || !r) {
            error("campaignResults: skipping an element whose level index is not 0 to 99");
            continue;
        }
        const auto place = static_cast<std::size_t>(*i);
        // The list must grow before the reference below is taken, as resizing may move the
        // entries.
        if (campaignData.size() <= place) campaignData.resize(place + 1);
        auto& entry = campaignData[place];
        if (!entry) entry = UserCampaignMapData(true, static_cast<int>(place) + 1);
        // Overwrites the stars, even with a lower count; the rest of an existing entry stays.
        entry->records.stars = static_cast<std::uint32_t>(*r);
    }
}

void UserDataModel::repairCampaign() {
    // Each entry is the level of its place; trailing gaps carry nothing; level 1 is always open.
    for (std::size_t i = 0; i < campaignData.size(); ++i) {
        auto& entry = campaignData[i];
        if (!entry) continue;
        // The place wins over the number stored in the entry.
        entry->levelNum = static_cast<int>(i) + 1;
        entry->records.stars = std::min<std::uint32_t>(entry->records.stars, 3);
    }
    while (!campaignData.empty() && !campaignData.back()) campaignData.pop_back();
    // Adds a gap, not a level; the lines below turn it into level 1, just as they do for a list
    // that starts with a gap.
    if (campaignData.empty()) campaignData.emplace_back();
    auto& first = campaignData.front();
    if (!first) first = UserCampaignMapData(true, 1);
    first->unlocked = true;
}
