#pragma once
// The change journal: what changed in the user record since the game server last confirmed it,
// as sums of differences, never balances. It saves itself to "un.snc" after every change, or
// hands the save to its owner, who keeps it together with the record it belongs to.
//
// A change rides on one request at a time. takeForRequest() hands the changes that no request
// is carrying to one request and marks them in flight; a request sent meanwhile carries only
// what came after, or nothing. A confirmed request takes its changes out; a request that ends
// unconfirmed releases them for a later one. Until confirmed, everything stays in the file.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

    // None when the journal is empty or every change is already on a request in flight.
    std::optional<Ticket> takeForRequest();
    // The server accepted what the ticket carried ("syncResult" 1).
    void confirm(const Ticket& ticket);
    // The request ended without a confirmation: its changes go with a later request.
    void release(const Ticket& ticket);
    std::size_t inFlight() const { return tickets_.size(); }

private:
    struct InFlight {
        std::uint64_t id;
        JournalContent carried;
    };
    void changed();
    void save() const;
    JournalContent carriedTotal() const;

    JournalContent content_;
    bool empty_ = true;
    // Changes that no request in flight carries.
    bool unsent_ = false;
    std::vector<InFlight> tickets_;
    std::uint64_t nextTicket_ = 1;
    std::function<void()> saver_;
};
