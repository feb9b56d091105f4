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
// one that arrived late. A confirmed request takes its changes out; a request that ends
// unconfirmed gives them back for the next one. Until confirmed, everything stays in the file.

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

    // What one request carries: its "syncData" text and the handle to confirm or release it.
    struct Ticket {
        std::uint64_t id = 0;
        std::string syncData;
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

    // Merges a stored journal; saves nothing.
    void updateFromVO(const nlohmann::json& object);
    nlohmann::json toVO() const { return content_.toVO(); }
    std::string toJson() const;

    // None when the journal is empty, holds nothing new since the last request, or is on its way
    // with another request.
    std::optional<Ticket> takeForRequest();
    // The server accepted what the ticket carried ("syncResult" 1). A second answer, or one for
    // a request of before a purge, changes nothing.
    void confirm(const Ticket& ticket);
    // The request ended without a confirmation: its changes go with the next request.
    void release(const Ticket& ticket);
    // A request carrying the journal is on its way.
    bool inFlight() const { return inFlight_.has_value(); }

private:
    struct InFlight {
        std::uint64_t id;
        JournalContent carried;
    };
    void changed();
    void save() const;
    bool carries(const Ticket& ticket) const { return inFlight_ && inFlight_->id == ticket.id; }

    JournalContent content_;
    bool empty_ = true;
    // Changes that the request on its way, if any, does not carry.
    bool unsent_ = false;
    std::optional<InFlight> inFlight_;
    std::uint64_t nextTicket_ = 1;
    std::function<void()> saver_;
};
