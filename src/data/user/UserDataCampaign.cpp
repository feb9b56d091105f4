// The campaign and farming operations of the user-data controller: levels won, their rewards
// and the farming games.
#include <algorithm>

#include "data/Conf.h"
#include "data/user/UserDataController.h"
#include "global/Const.h"
#include "global/Log.h"
#include "platform/host/Clock.h"

// Level 1 sits at index 0. The lookup relies on campaignProgress() not exceeding the length of the
// list. A level beyond it, or a slot without a value, gives a fresh entry built with false. The
// caller gets a copy, so changing it does not touch the record.
UserCampaignMapData UserDataController::getCampaignMapData(int levelNum) const {
    const auto& list = userData_.campaignData;
    if (levelNum >= 1 && levelNum <= campaignProgress()) {
        if (const auto& entry = list[static_cast<std::size_t>(levelNum - 1)]) return *entry;
    }
    return UserCampaignMapData(false, levelNum);
}

void UserDataController::campaignLevelRebuilt(int /*levelNum*/) { saveAndNotify(); }

// The number is tested first because it both indexes the list and sets how far it grows. Gaps are
// then filled, the next level is opened, and the result is journalled and entered in the records.
void UserDataController::campaignLevelFinished(int levelNum, const ShootingGameResult& result) {
    constexpr int LAST = UserDataModel::CAMPAIGN_LEVELS;
    if (levelNum < 1 || levelNum > LAST) {
        error("campaignLevelFinished: no campaign level " + std::to_string(levelNum));
        return;
    }
    const Change change(*this);
    auto& list = userData_.campaignData;
    // Fills up to the level won. With one entry and level 3 won, entries for levels 2 and 3 are
    // added, numbered from the growing size.
    while (static_cast<int>(list.size()) < levelNum)
        list.emplace_back(UserCampaignMapData(true, static_cast<int>(list.size()) + 1));
    // The level number is also the index of the following level: winning level 3 opens index 3,
    // which is level 4. The last level has no follower.
    if (levelNum < LAST) {
        const auto next = static_cast<std::size_t>(levelNum);
        if (list.size() <= next) list.resize(next + 1);
        auto& nextEntry = list[next];
        if (!nextEntry) nextEntry = UserCampaignMapData(true, levelNum + 1);
        nextEntry->unlocked = true;
    }
    // Taken only after the list has reached its full length, since a resize may move the entries
    // and leave the reference dangling.
    auto& entry = list[static_cast<std::size_t>(levelNum - 1)];
    if (!entry) entry = UserCampaignMapData(true, levelNum);
    entry->unlocked = true;
    // Has to come before updateRecordResults(), while the entry still shows the old stars. With 2
    // on record, 3 are journalled and another 2 are not.
    if (result.stars > entry->records.stars)
        journal_.saveCampaignResult(levelNum, static_cast<int>(result.stars));
    entry->updateRecordResults(result);
    saveAndNotify();
    if (isLoggedIn() && onSyncRequested) onSyncRequested();
}

// `starsBefore` has to be the count from before this game, or new stars would be paid as old ones.
// Going from 1 star to 3 pays the old-star reward for the first and the offered amounts for the
// second and third. The base bananas are paid separately and not passed on to the returned
// rewards.
SiegeSingleplayerRewards UserDataController::processRewards(const SiegeSingleplayerRewards& offered,
                                                            unsigned starsBefore,
                                                            const ShootingGameResult& result) {
    const Change change(*this);
    if (offered.base_bananas > 0) offsetBananas(offered.base_bananas);
    int paid[3] = {0, 0, 0};
    for (unsigned star = 1; star <= 3; ++star) {
        if (result.stars < star) continue;
        paid[star - 1] =
            starsBefore >= star ? Conf::ig().REWARD_FOR_OLD_STAR : offered.forStar(static_cast<int>(star));
    }
    int farming = 0;
    // Farming games come only with the first win of a level, when it had no star before.
    if (result.stars >= 1 && starsBefore == 0) {
        farming = Const::FARMING_COUNT_PER_LEVEL;
        Log::print("Adding " + std::to_string(farming) + " Farming Games to user");
        offsetFarmingGames(farming);
    }
    // A negative reward from a strange configuration pays nothing rather than taking bananas.
    for (int& amount : paid) {
        // Written back through the reference, so the returned rewards show the corrected amount
        // too.
        amount = std::max(amount, 0);
        offsetBananas(amount);
    }
    return SiegeSingleplayerRewards::make(paid[0], paid[1], paid[2], farming);
}

// The bonus is due only when more than the interval has passed; exactly the interval is still too
// early. A stored time in the future gives a negative difference and also pays nothing.
bool UserDataController::farminfDailyReward() {
    const auto now = static_cast<std::int64_t>(Clock::wallMs());
    // Subtracted in a wider type: a time read from a file may be anything.
    const long double since =
        static_cast<long double>(now) - static_cast<long double>(userData_.farmDailyBonusTime);
    if (since <= static_cast<long double>(Const::FARMING_DAILY_BONUS_INTERVAL)) return false;
    // Set before the games are added, because offsetFarmingGames() saves: the new time and the
    // games reach the files together.
    userData_.farmDailyBonusTime = now;
    offsetFarmingGames(Const::FARMING_DAILY_BONUS_VALUE);
    return true;
}

bool UserDataController::farmingPlay() {
    if (userData_.farmingGamesCount <= 0) return false;
    offsetFarmingGames(-1);
    return true;
}

// Changes the record only; the journal gets no entry for it.
void UserDataController::farmingDouble(bool owned) {
    userData_.userDoubleFarming = owned;
    saveAndNotify();
}

// An equal score counts as no improvement and causes no save.
void UserDataController::farmingBestScore(int score) {
    if (score <= userData_.farmUserHighScore) return;
    userData_.farmUserHighScore = score;
    saveAndNotify();
}

void UserDataController::farmingHallOfFame(std::vector<FarmingHighscoreDataModel> rows) {
    userData_.farmHighScore = std::move(rows);
    saveAndNotify();
}
