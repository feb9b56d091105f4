#include "data/user/UnsynchronizedUserData.h"

#include <algorithm>

#include "data/model/JsonRead.h"
#include "engine/storage/LocalStorage.h"
#include "global/Log.h"

using nlohmann::json;

void UnsynchronizedUserData::changed() {
    empty_ = false;
    unsent_ = true;
    save();
}

void UnsynchronizedUserData::save() const {
    if (saver_) {
        saver_();
    } else {
        LocalStorage::save(content_.toVO(), FILE_NAME);
    }
}

void UnsynchronizedUserData::purge() {
    content_ = {};
    empty_ = true;
    unsent_ = false;
    // What the request on its way carried is gone with the rest; its answer changes nothing now.
    inFlight_.reset();
    save();
}

int UnsynchronizedUserData::offsetBananas(int amount) {
    content_.bananas = JsonRead::addClamped(content_.bananas, amount);
    changed();
    return content_.bananas;
}

int UnsynchronizedUserData::offsetGems(int amount) {
    content_.gems = JsonRead::addClamped(content_.gems, amount);
    changed();
    return content_.gems;
}

int UnsynchronizedUserData::offsetFarmingGames(int amount) {
    content_.farmingGamesCount = JsonRead::addClamped(content_.farmingGamesCount, amount);
    changed();
    return content_.farmingGamesCount;
}

void UnsynchronizedUserData::saveCampaignResult(int levelNum, int stars) {
    const int index = levelNum - 1;
    auto& results = content_.campaignResults;
    const auto found =
        std::find_if(results.begin(), results.end(), [&](const CampaignResult& c) { return c.i == index; });
    if (found != results.end()) {
        found->r = stars;
    } else {
        results.push_back({index, stars});
    }
    changed();
}

int UnsynchronizedUserData::offsetProjectileSupplyCount(int id, int amount) {
    auto& supply = content_.projectileSupplyCount;
    if (id < JournalContent::MIN_SUPPLY_ID || id > JournalContent::MAX_SUPPLY_ID) {
        error("Could not offset your supply of projectiles with ID=" + std::to_string(id) + ". Invalid ID.");
        return 0;
    }
    const auto place = static_cast<std::size_t>(id);
    if (amount == 0) return place < supply.size() ? supply[place] : 0;
    if (place >= supply.size()) supply.resize(place + 1, 0);
    supply[place] = JsonRead::addClamped(supply[place], amount);
    changed();
    return supply[place];
}

void UnsynchronizedUserData::unlockProjectile(int id) {
    content_.unlockedProjectiles.push_back(id);
    changed();
}

void UnsynchronizedUserData::pushIDSet(const std::string& pushID) {
    content_.pushID = pushID;
    changed();
}

void UnsynchronizedUserData::osSet(const std::string& os) {
    content_.os = os;
    changed();
}

void UnsynchronizedUserData::pushEnabledSet(int enabled) {
    content_.pushEnabled = enabled != 0 ? 1 : 0;
    changed();
}

void UnsynchronizedUserData::updateFromVO(const json& object) {
    content_.updateFromVO(object);
    empty_ = content_.unset();
    unsent_ = !empty_;
}

std::string UnsynchronizedUserData::toJson() const {
    return toVO().dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<UnsynchronizedUserData::Ticket> UnsynchronizedUserData::takeForRequest() {
    if (empty_ || !unsent_ || inFlight_) return std::nullopt;
    unsent_ = false;
    Ticket ticket{nextTicket_++, content_.toVO().dump(-1, ' ', false, json::error_handler_t::replace)};
    inFlight_ = InFlight{ticket.id, content_};
    Log::print("\nSynching data with server: \n\n" + ticket.syncData + "\n", Log::CND_SYNCHING);
    return ticket;
}

void UnsynchronizedUserData::confirm(const Ticket& ticket) {
    if (!carries(ticket)) return;  // purged meanwhile, or confirmed already
    content_.remove(inFlight_->carried);
    inFlight_.reset();
    // Nothing left and nothing journalled since: the journal is empty again.
    if (content_.unset() && !unsent_) empty_ = true;
    save();
}

void UnsynchronizedUserData::release(const Ticket& ticket) {
    if (!carries(ticket)) return;
    inFlight_.reset();
    unsent_ = true;
}
