/*
 * Works out what differs between two copies of a player's record and puts ledger entries into
 * words. Change::between builds the difference, Change::text lists it, and LedgerEntry::describe
 * wraps that list in the cause, side, player and request. Nothing here changes a player or keeps
 * state between calls.
 */
#include "devserver/DevLedger.h"

#include <algorithm>

#include "devserver/DevWorld.h"

namespace devserver {

// Counters are subtracted, after minus before, but unlocks only show what was added: going from
// weapons {1, 2} to {2, 3} yields {3}, and the loss of 1 leaves no trace.
Change Change::between(const DevUser& before, const DevUser& after) {
    Change c;
    c.bananas = after.bananas - before.bananas;
    c.gems = after.gems - before.gems;
    c.farmingGames = after.farmingGamesCount - before.farmingGamesCount;
    // The two lists may differ in length, so an id beyond the end counts as 0: growing from {5} to
    // {5, 3} gives +3 for weapon 1.
    const auto supply = [](const DevUser& u, std::size_t id) {
        return id < u.projectileSupplyCount.size() ? u.projectileSupplyCount[id] : 0;
    };
    const std::size_t weapons =
        std::max(before.projectileSupplyCount.size(), after.projectileSupplyCount.size());
    for (std::size_t id = 0; id < weapons; ++id) {
        if (const int d = supply(after, id) - supply(before, id); d != 0)
            c.supplies[static_cast<int>(id)] = d;
    }
    for (const int id : after.unlockedProjectiles) {
        const auto& was = before.unlockedProjectiles;
        if (std::find(was.begin(), was.end(), id) == was.end()) c.unlocked.push_back(id);
    }
    for (const auto& [index, stars] : after.campaignStars) {
        // A level counts when it is new or its stars differ in either direction; the new value is
        // stored, not the difference.
        const auto was = before.campaignStars.find(index);
        if (was == before.campaignStars.end() || was->second != stars) c.campaign[index] = stars;
    }
    return c;
}

bool Change::empty() const { return !counts() && unlocked.empty() && campaign.empty(); }

// Testing supplies for emptiness is enough, because between() stores no zero differences.
bool Change::counts() const { return bananas != 0 || gems != 0 || farmingGames != 0 || !supplies.empty(); }

std::string Change::text() const {
    std::string out;
    const auto add = [&out](const std::string& part) { out += (out.empty() ? "" : ", ") + part; };
    const auto signedNumber = [](int n) {
        // Only the plus is added by hand, since to_string writes the minus itself: 3 becomes "+3"
        // and -3 stays "-3".
        std::string s = n > 0 ? "+" : "";
        return s.append(std::to_string(n));
    };
    if (bananas != 0) add(signedNumber(bananas) + " bananas");
    if (gems != 0) add(signedNumber(gems) + " gems");
    if (farmingGames != 0) add(signedNumber(farmingGames) + " farming games");
    for (const auto& [id, d] : supplies) add(signedNumber(d) + " shots of weapon " + std::to_string(id));
    for (const int id : unlocked) add("weapon " + std::to_string(id) + " unlocked");
    // Indexes start at 0 but are shown from 1, so index 2 reads "level 3".
    for (const auto& [index, stars] : campaign)
        add("level " + std::to_string(index + 1) + " at " + std::to_string(stars) + " stars");
    return out.empty() ? "nothing" : out;
}

const char* causeName(Cause cause) {
    switch (cause) {
        case Cause::outside: return "a change outside any request";
        case Cause::registration: return "a registration";
        case Cause::sync: return "a sync";
        case Cause::bet: return "a bet";
        case Cause::win: return "a win";
        case Cause::refund: return "a refund";
        case Cause::reward: return "a reward";
        case Cause::giftSent: return "a gift sent";
        case Cause::giftClaimed: return "a gift claimed";
        case Cause::unexplained: return "a change no rule explains";
    }
    // Reached only by a value outside the enum; a cause added without a case would end up here
    // too.
    return "?";
}

const char* sideName(Side side) {
    switch (side) {
        case Side::none: return "";
        case Side::sender: return "its sender";
        case Side::receiver: return "its receiver";
        case Side::player: return "a player";
    }
    return "?";
}

// Ids of 0 and Side::none leave their parts out. A bet on challenge 4 by its sender, player 2, in
// request 9, reads "a bet of challenge 4 by its sender (player 2, request 9 to ...): -10 bananas".
std::string LedgerEntry::describe() const {
    std::string out = causeName(cause);
    if (challengeId > 0) out += " of challenge " + std::to_string(challengeId);
    if (giftId > 0) out += " of gift " + std::to_string(giftId);
    if (side != Side::none) out += std::string(" by ") + sideName(side);
    out += " (player " + std::to_string(userId);
    if (request > 0) out += ", request " + std::to_string(request) + " to " + path;
    out += "): " + change.text();
    if (cause == Cause::sync) {
        out += ", journal " + journal;
        if (!syncId.empty()) out += " as " + syncId;
        if (repeated) out += ", applied before";
    }
    return out;
}

}  // namespace devserver
