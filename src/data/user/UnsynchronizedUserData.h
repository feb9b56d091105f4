#pragma once
// The change journal: what changed in the user record since the game server last confirmed it,
// as sums of differences, never balances. It saves itself to "un.snc" after every change, or
// hands the save to its owner, who keeps it together with the record it belongs to.
//
// One request carries the journal at a time. takeForRequest() hands everything the journal
// holds to one request; requests sent while it is on its way carry nothing, and the changes made
// meanwhile wait for its answer. So the server learns the changes in the order they were made,
// whatever order the replies come in: its balances pass through the same values as the
// player's, never below 0, and a later best score or setting is never overwritten by an older
// one that arrived late.
//
// What a request carries is a batch: everything the journal held when it went, numbered. A batch
// that is not confirmed goes again exactly as it was, under the same "syncId" (this journal's own
// id and the batch's number), so that a server that applied it and lost its reply knows it again;
// changes made meanwhile wait for the next batch. A confirmed batch takes its changes out. Until
// confirmed, everything stays in the file, the batch on its way and its number with it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/user/JournalContent.h"

class UnsynchronizedUserData {
public:
    static constexpr std::string_view FILE_NAME = "un.snc";

    // What one request carries: its "syncData" and "syncId" texts and the handle to confirm or
    // release it.
    struct Ticket {
        std::uint64_t id = 0;
        std::string syncData;
        std::string syncId;
    };

    // Called after each change instead of the journal's own save.
    void saveWith(std::function<void()> saver) { saver_ = std::move(saver); }

    bool empty() const { return empty_; }
    const JournalContent& content() const { return content_; }

    void purge();
    int offsetBananas(int amount);
    int offsetGems(int amount);
    int offsetFarmingGames(int amount);
    void saveCampaignResult(int levelNum, int stars);
    int offsetProjectileSupplyCount(int id, int amount);
    void unlockProjectile(int id);
    void pushIDSet(const std::string& pushID);
    void osSet(const std::string& os);
    void pushEnabledSet(int enabled);

    // Merges a stored journal, in the form of fileVO() or of the changes alone; saves nothing.
    void updateFromVO(const nlohmann::json& object);
    // The changes not yet confirmed, the wire object of "syncData".
    nlohmann::json toVO() const { return content_.toVO(); }
    std::string toJson() const;
    // What "un.snc" holds: the changes, and beside them the journal's id, the number of its last
    // batch and the batch not yet confirmed.
    nlohmann::json fileVO() const;

    // The batch not yet confirmed, again; else a new batch of everything the journal holds. None
    // when the journal is empty, holds nothing new since its last confirmed batch, or is on its
    // way with another request.
    std::optional<Ticket> takeForRequest();
    // The server accepted what the ticket carried ("syncResult" 1). A second answer, or one for
    // a request given up or of before a purge, changes nothing.
    void confirm(const Ticket& ticket);
    // The request ended without a confirmation: its batch goes again with the next request.
    void release(const Ticket& ticket);
    // A request carrying the journal is on its way.
    bool inFlight() const { return inFlight_.has_value(); }

private:
    struct Batch {
        std::int64_t number = 0;
        JournalContent carried;
        std::string syncData;
    };
    void changed();
    void save() const;
    bool carries(const Ticket& ticket) const { return batch_ && inFlight_ == ticket.id; }
    std::string syncId() const;

    // Everything not yet confirmed, the batch included.
    JournalContent content_;
    bool empty_ = true;
    // Changes that no batch carries.
    bool unsent_ = false;
    // Taken for a request and not yet confirmed.
    std::optional<Batch> batch_;
    // The ticket of the request that carries the batch now.
    std::optional<std::uint64_t> inFlight_;
    // Made when the first batch goes, and kept: a batch is known by this and its number.
    std::string journalId_;
    std::int64_t lastBatch_ = 0;
    std::uint64_t nextTicket_ = 1;
    std::function<void()> saver_;
};
