#pragma once
// The stand-in server's ledger: every change of a player's bananas, gems, farming games, weapon
// supplies, unlocks and campaign records, each with what caused it and the request that made it.
// It records what happened, including what no rule of the server explains, so that a test can
// see a bet, a gift or a journal that was counted twice or lost.

#include <map>
#include <string>
#include <vector>

namespace devserver {

struct DevUser;

// What one step changed for one player. Sums for the counters; for unlocks and campaign
// records, what was added or raised, since applying those twice does nothing more.
struct Change {
    int bananas = 0, gems = 0, farmingGames = 0;
    std::map<int, int> supplies;  // weapon id -> change of its count
    std::vector<int> unlocked;    // weapon ids
    std::map<int, int> campaign;  // level index from 0 -> the new best stars

    static Change between(const DevUser& before, const DevUser& after);
    bool empty() const;
    // Whether it changes a counter, which counts again when the step is done again.
    bool counts() const;
    std::string text() const;
};

enum class Cause {
    outside,       // changed between requests, by whoever runs the server
    registration,  // the record a new player starts with
    sync,          // the game's change journal, applied
    bet,           // a challenge's bet paid
    win,           // both bets of a challenge won
    refund,        // a bet given back: a challenge cancelled or expired
    reward,        // the bets that players lost on a public game, collected by its creator
    giftSent,
    giftClaimed,
    unexplained,  // a change that a request made without any rule of the server saying so
};
enum class Side { none, sender, receiver, player };

const char* causeName(Cause cause);
const char* sideName(Side side);

struct LedgerEntry {
    int userId = 0;
    Cause cause = Cause::outside;
    Side side = Side::none;
    int challengeId = 0, giftId = 0;
    int request = 0;  // the server's number of the request that made it; 0 between requests
    std::string path;
    Change change;
    // For a sync: the journal and its "syncId" as they came, whether the server applied it (a
    // token without a player cannot take one, and a batch applied before is not applied again),
    // and whether the game failed to learn that it was applied.
    std::string journal, syncId;
    bool applied = true;
    bool repeated = false;  // a batch applied before, confirmed again
    bool confirmationLost = false;
    // For a sync that was never applied: the game was told it was.
    bool confirmedUnapplied = false;

    std::string describe() const;
};

}  // namespace devserver
