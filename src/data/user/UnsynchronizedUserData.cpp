#include "data/user/UnsynchronizedUserData.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "data/model/JsonRead.h"
#include "engine/storage/LocalStorage.h"
#include "global/Log.h"
#include "platform/host/Random.h"

using nlohmann::json;

namespace {

// Keys of "un.snc" beside the changes, which the wire never carries.
constexpr const char* JOURNAL_ID = "journalId";
constexpr const char* LAST_BATCH = "lastBatch";
constexpr const char* UNCONFIRMED_BATCH = "unconfirmedBatch";
constexpr std::size_t MAX_JOURNAL_ID = 64;

std::string dump(const json& object) { return object.dump(-1, ' ', false, json::error_handler_t::replace); }

std::string newJournalId() {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(Random::unique()));
    return text;
}

bool validJournalId(const std::string& id) {
    return !id.empty() && id.size() <= MAX_JOURNAL_ID && id.find(':') == std::string::npos;
}

}  // namespace

void UnsynchronizedUserData::changed() {
    empty_ = false;
    unsent_ = true;
    save();
}

void UnsynchronizedUserData::save() const {
    if (saver_) {
        saver_();
    } else {
        LocalStorage::save(fileVO(), FILE_NAME);
    }
}

void UnsynchronizedUserData::purge() {
    content_ = {};
    empty_ = true;
    unsent_ = false;
    // What the batch carried is gone with the rest; an answer to it changes nothing now. The id
    // and the numbering go on, so no later batch is mistaken for one sent before.
    batch_.reset();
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
    batch_.reset();
    const auto id = JsonRead::readOptionalString(object, JOURNAL_ID);
    const json* last = JsonRead::find(object, LAST_BATCH);
    const auto number =
        last ? JsonRead::toExactInt(*last, 1, std::numeric_limits<std::int64_t>::max()) : std::nullopt;
    // A batch is known by the id and its number together: without both, the next batch starts a
    // journal of a new id rather than repeat a number the server may have seen.
    if (id && validJournalId(*id) && number) {
        journalId_ = *id;
        lastBatch_ = *number;
        const auto sent = JsonRead::readOptionalString(object, UNCONFIRMED_BATCH);
        const auto carried = sent ? JsonRead::parse(*sent) : std::nullopt;
        if (sent && carried && carried->is_object()) {
            Batch batch{lastBatch_, {}, *sent};
            batch.carried.updateFromVO(*carried);
            // A batch that carries nothing can be neither lost nor counted twice.
            if (!batch.carried.unset()) batch_ = std::move(batch);
        }
    }
    empty_ = content_.unset() && !batch_;
    unsent_ = batch_ ? !content_.minus(batch_->carried).unset() : !empty_;
}

std::string UnsynchronizedUserData::toJson() const { return dump(toVO()); }

json UnsynchronizedUserData::fileVO() const {
    json vo = content_.toVO();
    if (!journalId_.empty()) {
        vo[JOURNAL_ID] = journalId_;
        vo[LAST_BATCH] = lastBatch_;
    }
    if (batch_) vo[UNCONFIRMED_BATCH] = batch_->syncData;
    return vo;
}

std::string UnsynchronizedUserData::syncId() const {
    return journalId_ + ":" + std::to_string(batch_ ? batch_->number : lastBatch_);
}

std::optional<UnsynchronizedUserData::Ticket> UnsynchronizedUserData::takeForRequest() {
    if (inFlight_) return std::nullopt;
    if (!batch_) {
        if (empty_ || !unsent_) return std::nullopt;
        if (journalId_.empty()) journalId_ = newJournalId();
        batch_ = Batch{++lastBatch_, content_, dump(content_.toVO())};
        unsent_ = false;
        // The batch and its number are on the disk before the request leaves: after a restart it
        // goes again under the same id, never as a new batch that a server would apply again.
        save();
    }
    Ticket ticket{nextTicket_++, batch_->syncData, syncId()};
    inFlight_ = ticket.id;
    Log::print("\nSynching data with server: \n\n" + ticket.syncData + "\n", Log::CND_SYNCHING);
    return ticket;
}

void UnsynchronizedUserData::confirm(const Ticket& ticket) {
    if (!carries(ticket) || !batch_) return;  // purged meanwhile, given up, or confirmed already
    content_.remove(batch_->carried);
    batch_.reset();
    inFlight_.reset();
    // Nothing left and nothing journalled since: the journal is empty again.
    if (content_.unset() && !unsent_) empty_ = true;
    save();
}

void UnsynchronizedUserData::release(const Ticket& ticket) {
    if (!carries(ticket)) return;
    inFlight_.reset();
}
