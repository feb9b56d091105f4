/*
 * Keeps the user record, the change journal and the preferences in step. An operation on balances,
 * supplies or unlocks opens a Change, updates record and journal, and asks for a save; saveFiles()
 * and saveAndNotify() only note the request while a Change is open, and the outermost one carries
 * it out when it ends. The three files are written together, then the tokens go to the secret
 * store and the update callback runs. The constructor loads in the same terms: record first, then
 * tokens, journal and preferences.
 */
#include "data/user/UserDataController.h"

#include <algorithm>

#include "data/Conf.h"
#include "data/model/JsonRead.h"
#include "engine/storage/LocalStorage.h"
#include "global/Const.h"
#include "global/Log.h"
#include "platform/host/Clock.h"
#include "platform/host/Files.h"
#include "platform/host/SecretStore.h"

using nlohmann::json;

namespace {

std::string joined(const std::vector<int>& ids) {
    std::string text;
    for (int id : ids) {
        if (!text.empty()) text += ',';
        text += std::to_string(id);
    }
    return text;
}

// Supplies stop one short of the mark of the unlimited weapon, so that no bought weapon becomes it.
constexpr int MAX_SUPPLY = UserDataController::INFINITE - 1;

}  // namespace

// Changes may nest, and only the last one to end acts. The counter must drop first, or the calls
// below would see an open change and put the work off again. Notifying includes saving, so one of
// the two calls is enough.
UserDataController::Change::~Change() {
    if (--user_.openChanges_ > 0) return;
    const bool notify = user_.notifyDue_;
    if (notify) {
        user_.saveAndNotify();
    } else if (user_.saveDue_) {
        user_.saveFiles();
    }
}

UserDataController::UserDataController() : preferences_([this] { saveAndNotify(); }) {
    LocalStorage::finish();
    // The journal's changes are saved with the record.
    journal_.saveWith([this] { saveFiles(); });
    const auto record = LocalStorage::load(USER_FILE);
    if (!record || !record->is_object()) {
        if (record) {
            error("Couldn't load local data:  filename: u.r e:the record is no object");
            // Must run before newPlayer(), whose save writes a new record under the same file
            // name.
            Files::keepDamaged(USER_FILE);
        }
        // The stored journal and preferences are not read on this path. The journal's sums belong
        // to a record that is gone, and newPlayer() purges the journal anyway.
        newPlayer();
        return;
    }
    userData_.updateFromVO(*record);
    // A file from an older version may still hold the tokens; the protected store wins.
    if (auto token = SecretStore::get(SECRET_TOKEN)) userData_.token = std::move(token);
    if (auto token = SecretStore::get(SECRET_FACEBOOK_TOKEN)) userData_.facebookToken = std::move(token);
    if (const auto journal = LocalStorage::load(UnsynchronizedUserData::FILE_NAME))
        journal_.updateFromVO(*journal);
    if (const auto prefs = LocalStorage::load(PREFERENCES_FILE)) preferences_.updateFromVO(*prefs);
}

void UserDataController::newPlayer() {
    // Encloses the reset and the four gifts, so that they make one save and one notification.
    const Change change(*this);
    // Has to come before the gifts: it purges the journal and would take their entries with it.
    resetUserData();
    // The starting gift, journalled like any other supply.
    for (int weapon : {2, 4, 7, 5}) offsetProjectileSupplyCount(weapon, 5);
}

// The journal also saves through here, by the saver set in the constructor. Its changes therefore
// wait for the same open change as the record's.
void UserDataController::saveFiles() {
    if (openChanges_ > 0) {
        saveDue_ = true;
        return;
    }
    saveDue_ = false;
    const json preferences = preferences_.toVO();
    const json record = userData_.toVO();
    const json journal = journal_.fileVO();
    // Record and journal have to match on the disk. A new balance stored without its journal entry
    // would be a change the server is not told of.
    LocalStorage::saveTogether(
        {{PREFERENCES_FILE, preferences}, {USER_FILE, record}, {UnsynchronizedUserData::FILE_NAME, journal}});
}

// Both marks are set while a change is open, since a notification also needs the save. Outside a
// change the files are written before the callback runs, so a listener reacts to a stored state.
void UserDataController::saveAndNotify() {
    if (openChanges_ > 0) {
        saveDue_ = notifyDue_ = true;
        return;
    }
    // Cleared before the callback, so that a change made by the listener can set the mark anew.
    notifyDue_ = false;
    saveFiles();
    // The store remembers what it holds, so only a changed token costs it any work, and that off
    // the frame.
    const auto keep = [this](std::string_view name, const std::optional<std::string>& value) {
        // The name is copied into a string because a view may not outlive this call, while the
        // failure handler is handed over to the store.
        auto failed = [name = std::string(name)](const std::string& why) {
            error("Couldn't keep a secret: " + name + " e:" + why);
        };
        // A missing and an empty token are treated alike: the stored secret is removed.
        if (value && !value->empty()) {
            SecretStore::set(name, *value, std::move(failed), life_.guard());
        } else {
            SecretStore::remove(name, std::move(failed), life_.guard());
        }
    };
    keep(SECRET_TOKEN, userData_.token);
    keep(SECRET_FACEBOOK_TOKEN, userData_.facebookToken);
    if (onUserDataUpdatedCallback) onUserDataUpdatedCallback();
}

// Both parts are needed: a token that is not empty and a user id above 0.
bool UserDataController::isLoggedIn() const {
    return userData_.token && !userData_.token->empty() && userData_.userId > 0;
}

void UserDataController::setToken(std::optional<std::string> token) {
    userData_.token = std::move(token);
    saveAndNotify();
}

// The id is cleared first, so the save inside setToken() covers both. The empty token also makes
// that save remove the stored secret. The Facebook token stays.
void UserDataController::clearLogin() {
    userData_.userId = 0;
    setToken(std::string());
}

// Merges the object straight into the record, past the offset methods, so nothing of it is
// journalled as a change by the player.
void UserDataController::setUserData(const json& object) {
    if (!object.is_object()) return;
    userData_.updateFromVO(object);
    saveAndNotify();
}

// Only the three fields copied here survive. Changes not yet confirmed are dropped with the old
// record, because as differences they would be wrong against the new one.
void UserDataController::resetUserData() {
    const Change change(*this);
    UserDataModel fresh;
    fresh.confModD = userData_.confModD;
    fresh.pushID = userData_.pushID;
    fresh.helpProgress = userData_.helpProgress;
    userData_ = std::move(fresh);
    journal_.purge();
    saveAndNotify();
}

void UserDataController::setConfModD(double ms) {
    userData_.confModD = ms;
    saveAndNotify();
}

// Only the record learns the id here; updatePushUnsynchedData() puts it into the journal.
void UserDataController::setPushID(std::optional<std::string> id) {
    userData_.pushID = std::move(id);
    saveAndNotify();
}

void UserDataController::setPushEnabled(int enabled) {
    const Change change(*this);
    journal_.pushEnabledSet(enabled);
    // The preference saves and notifies through its change callback.
    preferences_.setPushNotificationsEnabled(enabled == 1);
}

// The journal asks for a save but not for a notification, so closing this change writes the files
// without calling the update callback.
void UserDataController::updatePushUnsynchedData() {
    const Change change(*this);
    journal_.osSet(iOS ? "iOS" : "Android");
    if (userData_.pushID) journal_.pushIDSet(*userData_.pushID);
}

int UserDataController::getProjectileSupplyCount(int id) const {
    return id == 1 ? INFINITE : userData_.supplyOf(id);
}

// Returns the resulting supply. An amount of 0 and the unlimited weapon 1 change nothing and cause
// no save. Taking 5 from a supply of 3 gives -2, which is logged and stored as 0.
int UserDataController::offsetProjectileSupplyCount(int id, int amount) {
    const int current = getProjectileSupplyCount(id);
    if (amount == 0 || current == INFINITE) return current;
    const Change change(*this);
    int next = JsonRead::addClamped(current, amount);
    if (next < 0) {
        error("Over-offsetting user.projectileSupplyCount for #" + std::to_string(id) + ": " +
              std::to_string(next) + "; resetting to 0");
        next = 0;
    }
    userData_.setSupply(id, std::min(next, MAX_SUPPLY));
    journal_.offsetProjectileSupplyCount(id, amount);
    Log::print("Offset " + std::to_string(amount) + " projectiles with ID=" + std::to_string(id) +
               " for a new total of " + std::to_string(getProjectileSupplyCount(id)));
    saveAndNotify();
    return getProjectileSupplyCount(id);
}

bool UserDataController::isProjectileUnlocked(int id) const {
    const auto& list = userData_.unlockedProjectiles;
    return std::find(list.begin(), list.end(), id) != list.end();
}

// False tells the caller that nothing changed; LocalShop uses it to avoid charging for a weapon
// already owned.
bool UserDataController::unlockProjectile(int id) {
    if (isProjectileUnlocked(id)) return false;
    const Change change(*this);
    journal_.unlockProjectile(id);
    userData_.unlockedProjectiles.push_back(id);
    saveAndNotify();
    return true;
}

int UserDataController::getBananas() const {
    return JsonRead::addClamped(userData_.bananas, temporaryBananasOffset);
}

// Changes the balance and returns the difference really applied, which the callers journal, so
// that the journal's sums follow the record. With a balance of 30, an offset of -50 is logged, cut
// to -30 and leaves 0. Relies on a balance that is not negative.
int UserDataController::offsetCurrency(int& balance, int amount, std::string_view what) {
    // Compared with the negated balance instead of testing the sum, which could overflow an int.
    if (amount < -balance) {
        error("tried to set offset user " + std::string(what) + " to " +
              std::to_string(static_cast<long long>(balance) + amount));
        amount = -balance;
    }
    // A gain stops at the limit of int; the journal gets what was really added.
    const int next = JsonRead::addClamped(balance, amount);
    // Works out what was really added: 100 on a balance of 2147483600 stops at 2147483647 and
    // returns 47.
    amount = next - balance;
    balance = next;
    return amount;
}

// Returns the stored balance, without the temporary offset that getBananas() adds.
int UserDataController::offsetBananas(int amount) {
    if (amount == 0) return userData_.bananas;
    const Change change(*this);
    // The journal asks for its save at once, but the open change holds it back until record and
    // journal are both updated.
    journal_.offsetBananas(offsetCurrency(userData_.bananas, amount, "bananas"));
    saveAndNotify();
    return userData_.bananas;
}

int UserDataController::offsetGems(int amount) {
    if (amount == 0) return userData_.gems;
    const Change change(*this);
    journal_.offsetGems(offsetCurrency(userData_.gems, amount, "gems"));
    saveAndNotify();
    return userData_.gems;
}

int UserDataController::offsetFarmingGames(int amount) {
    const Change change(*this);
    Log::print(std::to_string(amount) + " farming games " + (amount > 0 ? "added" : "subtracted"));
    journal_.offsetFarmingGames(offsetCurrency(userData_.farmingGamesCount, amount, "farmingGamesCount"));
    saveAndNotify();
    return userData_.farmingGamesCount;
}

void UserDataController::registerUnfinishedChallenge(int id) {
    userData_.unfinishedChallengesIds.push_back(id);
    saveAndNotify();
    Log::print("REGISTERED NEW UNFINISHED CH#" + std::to_string(id) +
                   "\nCurrent Unf.Ch.: " + joined(userData_.unfinishedChallengesIds),
               Log::CNF_UNFINISHED_CH);
}

void UserDataController::deregisterUnfinishedChallenge(int id) {
    auto& ids = userData_.unfinishedChallengesIds;
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end()) {
        error("Challenge #" + std::to_string(id) + " was never started.");
        return;
    }
    // Removes one entry only: an id registered twice has to be deregistered twice.
    ids.erase(found);
    saveAndNotify();
    Log::print("DEREGISTERED NEW UNFINISHED CH#" + std::to_string(id) + "\nCurrent Unf.Ch.: " + joined(ids),
               Log::CNF_UNFINISHED_CH);
}

// The comparison is strict, here and in the two tests below: with a limit of 5, a progress of 5 is
// still locked and 6 unlocks.
bool UserDataController::isUnlockedMultiplayer() const {
    return campaignProgress() > Conf::ig().LVL_UNLOCK_MULTIPLAYER;
}
bool UserDataController::isUnlockedBetChanging() const {
    return campaignProgress() > Conf::ig().LVL_UNLOCK_BET_CHANGING;
}
bool UserDataController::isUnlockedPublicChallenges() const {
    return campaignProgress() > Conf::ig().LVL_UNLOCK_PUBLIC_CHALLENGES;
}

// Replaces the whole list; resetUserData() carries it over to the fresh record.
void UserDataController::onHelpUpdated(std::vector<int> helpProgress) {
    userData_.helpProgress = std::move(helpProgress);
    saveAndNotify();
}
