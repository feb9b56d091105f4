#pragma once
// Whether the game and the stand-in server agree on what the player holds, and whether the
// server's ledger shows anything counted twice or lost on the way; and whether what an action
// changed in the player's record is a change that the action can give at all.
//
//     EXPECT_EQ(Ledger::check(online.server, me), std::vector<std::string>{});

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/DevServer.h"

namespace Ledger {
// What breaks the agreement between the game's record and the stand-in server's for the
// player it knows by userId: bananas, gems, farming games, supplies, unlocks and campaign
// records that differ, and every bet, bonus, reward, purchase, gift or farming game that the
// server's ledger shows counted twice or lost. Call once no request is in flight. What the
// change journal still holds counts as not yet on the server, but for a batch whose reply was
// lost and which the server's ledger shows applied. Empty when all is well.
std::vector<std::string> check(devserver::DevServer& server, int userId);

// The player's record as the game holds it: "bananas", "gems", "farming-games", the shots of
// each weapon ("shots#3"), the weapons unlocked ("weapon#4", 1) and the stars of each level
// ("stars#21").
using Record = std::map<std::string, int>;
Record recordOfGame();

// How the record moved: each value that changed, by how much. Its text is "none", or the
// changes in the order of their names, as "gems+5 shots#3-1".
struct Delta {
    std::map<std::string, int> by;

    static Delta between(const Record& before, const Record& after);
    // Two changes from the same record, both made: counts add up; an unlock or a level's
    // stars, which only say what is held, take the larger.
    Delta plus(const Delta& other) const;
    std::string text() const;
    static std::optional<Delta> parse(const std::string& text);
    bool operator==(const Delta&) const = default;
};

// What one action changes, measured on its plain replay from the state: with every reply
// answered at once; with the server out of reach, which leaves what the game pays on its own;
// and with the action given again once the first has settled.
struct Expected {
    Delta answered, unanswered, twice;

    // "gives D; unanswered D; twice D"
    std::string text() const;
    static std::optional<Expected> parse(const std::string& text);
    bool operator==(const Expected&) const = default;
};

// Why the record's change after an action and a second input is not one they can give, or
// nothing when it is. Each of them either happened, as measured, or did not; the action given
// again may do what it did twice; and a second input may do what it does once the action has
// settled, as a buy button after the stepper of its amount. Under a fault of the action's reply
// the action has happened, so what the game pays on its own must stand.
struct Second {
    const Expected* other = nullptr;  // on its own, when it is another control or the back key
    bool again = false;               // the action's own control, or its spot
    // What the action and then the second input, given once it had settled, changed together;
    // measured only when the rest does not explain a change.
    std::optional<Delta> afterSettled;
};
std::optional<std::string> unexplained(const Delta& seen, const Expected& action, const Second& second,
                                       bool replyFault);
}  // namespace Ledger
