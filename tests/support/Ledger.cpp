/*
 * Judges what the player owns in two ways. The first half compares the game's live user record
 * with the dev server's, after adding to the server's side the journal changes it has not applied,
 * and then goes through the server's ledger for payments counted twice or lost. The second half
 * turns the record into flat name and number pairs, takes the difference of two such snapshots and
 * decides whether an input, perhaps with a second one, accounts for it. Expected differences have
 * a text form that is written and parsed here, so the two directions must change together.
 * Findings come back as sentences, and an empty result means that nothing was found.
 */
#include "support/Ledger.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "data/user/JournalContent.h"
#include "data/user/UserDataController.h"
#include "global/AppContext.h"

namespace {

using devserver::Cause;
using devserver::DevChallenge;
using devserver::DevUser;
using devserver::LedgerEntry;
using devserver::Side;
using nlohmann::json;

// A missing key or a value that is not an integer reads as 0, so a journal without a field leaves
// the server's figure as it is.
int intOf(const json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// What the journal holds that the server has not applied: all of it, but for a batch whose reply
// was lost after the server applied it. The game sends that batch again under its syncId and the
// server only confirms it; until then its changes stand on both sides already.
json notYetApplied(const UnsynchronizedUserData& journal, const std::vector<LedgerEntry>& ledger,
                   int userId) {
    // The file form is read here, not toVO(), for the batch number and the text of the batch still
    // awaiting confirmation.
    const json file = journal.fileVO();
    const auto id = file.find("journalId"), number = file.find("lastBatch"),
               batch = file.find("unconfirmedBatch");
    // With no batch waiting for its confirmation, nothing can stand on both sides, and the whole
    // journal is still to be added.
    if (id == file.end() || number == file.end() || batch == file.end() || !batch->is_string())
        return journal.toVO();
    // The id is rebuilt as journal id, colon, batch number, such as "abc:4", and must match letter
    // for letter what the ledger recorded.
    const std::string syncId = id->get<std::string>() + ":" + std::to_string(number->get<std::int64_t>());
    const bool applied = std::any_of(ledger.begin(), ledger.end(), [&](const LedgerEntry& e) {
        return e.userId == userId && e.cause == Cause::sync && e.applied && e.syncId == syncId;
    });
    // With exceptions turned off, unreadable text gives a discarded value that is not an object,
    // and the whole journal then counts as pending.
    const json carried = json::parse(batch->get<std::string>(), nullptr, false);
    if (!applied || !carried.is_object()) return journal.toVO();
    // Only the remainder is returned: if the journal holds 30 bananas and 20 of them went with the
    // applied batch, 10 are still to be added to the server's count.
    JournalContent all, taken;
    all.updateFromVO(journal.toVO());
    taken.updateFromVO(carried);
    return all.minus(taken).toVO();
}

// The game's record against the server's, with what the journal still carries laid on the
// server's side: a change the server has not seen yet is not a difference.
void compareRecords(const UserDataModel& game, const json& journal, const DevUser& server,
                    std::vector<std::string>& out) {
    const auto differ = [&out](const std::string& what, int mine, int theirs) {
        if (mine != theirs)
            out.push_back(what + ": the game holds " + std::to_string(mine) + ", the server " +
                          std::to_string(theirs));
    };
    // The sum is held at 0 from below: a server count of 5 with a journal of -8 is expected to
    // show as 0 in the game, not -3.
    differ("bananas", game.bananas, std::max(0, server.bananas + intOf(journal, "bananas")));
    differ("gems", game.gems, std::max(0, server.gems + intOf(journal, "gems")));
    differ("farming games", game.farmingGamesCount,
           std::max(0, server.farmingGamesCount + intOf(journal, "farmingGamesCount")));

    const json supplies = journal.value("projectileSupplyCount", json::array());
    // The longest of the three lists sets the range, so a weapon that just one side or the journal
    // knows is still compared; a list that ends earlier counts as 0 there.
    const std::size_t weapons =
        std::max({game.projectileSupplyCount.size(), server.projectileSupplyCount.size(),
                  supplies.is_array() ? supplies.size() : 0});
    // Ids 0 and 1 are left out of the comparison, though recordOfGame does list them.
    for (std::size_t id = 2; id < weapons; ++id) {
        int theirs = id < server.projectileSupplyCount.size() ? server.projectileSupplyCount[id] : 0;
        if (supplies.is_array() && id < supplies.size() && supplies[id].is_number_integer())
            theirs = std::max(0, theirs + supplies[id].get<int>());
        differ("shots of weapon " + std::to_string(id), game.supplyOf(static_cast<int>(id)), theirs);
    }

    // Sets make order and repeated ids irrelevant; what matters is whether a weapon is unlocked at
    // all.
    std::set<int> mine(game.unlockedProjectiles.begin(), game.unlockedProjectiles.end());
    std::set<int> theirs(server.unlockedProjectiles.begin(), server.unlockedProjectiles.end());
    for (const auto& id : journal.value("unlockedProjectiles", json::array()))
        if (id.is_number_integer()) theirs.insert(id.get<int>());
    for (const int id : mine)
        if (!theirs.count(id))
            out.push_back("weapon " + std::to_string(id) + ": unlocked in the game, not on the server");
    // The two loops are both needed, since each finds just the ids that its own side has and the
    // other lacks.
    for (const int id : theirs)
        if (!mine.count(id))
            out.push_back("weapon " + std::to_string(id) + ": unlocked on the server, not in the game");

    // A journal result replaces the server's stars and is neither added nor compared for the
    // better one: 3 stars on the server and a pending 2 give 2. If a level comes twice in the
    // journal, the later entry stands.
    std::map<int, int> stars = server.campaignStars;
    for (const auto& entry : journal.value("campaignResults", json::array()))
        if (entry.is_object()) stars[intOf(entry, "i")] = intOf(entry, "r");
    for (int i = 0; i < UserDataModel::CAMPAIGN_LEVELS; ++i) {
        // The two branches differ in type, so this yields a temporary optional, which the
        // reference keeps alive for the rest of the loop body. A list shorter than the level count
        // reads as levels without a result.
        const auto& entry =
            i < static_cast<int>(game.campaignData.size()) ? game.campaignData[i] : std::nullopt;
        // Levels are keyed from 0 but reported from 1. A level without an entry has 0 stars, so an
        // absent result and a stored 0 agree.
        const auto it = stars.find(i);
        differ("stars of level " + std::to_string(i + 1), entry ? static_cast<int>(entry->records.stars) : 0,
               it == stars.end() ? 0 : it->second);
    }
}

// Journals that the server took and the game was never told of, so that they come again, and
// journals that the game was told were taken and never were. A journal named by its "syncId"
// may come again after a lost reply: it counts twice only if the server applies it again.
void checkSyncs(const std::vector<LedgerEntry>& ledger, int userId, std::vector<std::string>& out) {
    std::set<std::string> applied;  // the syncIds of the batches applied
    for (const auto& e : ledger) {
        if (e.userId != userId || e.cause != Cause::sync) continue;
        // Without a syncId the server cannot recognise the journal when it comes again, so one
        // lost confirmation is enough to report it, before any second application is seen.
        if (e.confirmationLost && e.change.counts() && e.syncId.empty())
            out.push_back("counted twice after a lost reply: " + e.describe() +
                          "; the game never learnt it was taken and sends it again");
        // The order of the conditions matters: insert both tests and records the id, so it runs
        // before counts(). An application that changes nothing countable is thus still remembered
        // when the same batch is applied again.
        if (e.applied && !e.syncId.empty() && !applied.insert(e.syncId).second && e.change.counts())
            out.push_back("counted twice: " + e.describe() + "; a batch applied before, applied again");
        // An empty journal, "{}", has nothing to lose, so a wrong confirmation of it is passed
        // over.
        if (e.confirmedUnapplied && e.journal != "{}")
            out.push_back("lost: " + e.describe() + "; the game was told it was taken, and it never was");
    }
}

// Every bet, win, refund, reward and gift against what the rules of a challenge and a gift let
// happen once.
void checkBets(const std::vector<LedgerEntry>& ledger, const std::map<int, DevChallenge>& challenges,
               const UserDataModel& game, int userId, std::vector<std::string>& out) {
    // One tally is kept for each pair of challenge and player, over all users in the ledger and
    // not just the one being checked.
    struct Count {
        int bets = 0, wins = 0, refunds = 0, rewards = 0;
        bool player = false;  // a player of another's public game
    };
    std::map<std::pair<int, int>, Count> byPlayer;  // (challenge, player)
    std::map<int, int> defeats;                     // public games won by a player
    std::map<int, int> giftsSent, giftsClaimed;
    // The whole ledger is tallied before anything is judged, because the number of bets a creator
    // may pay depends on defeats that can stand anywhere in it.
    for (const auto& e : ledger) {
        if (e.cause == Cause::unexplained && !e.change.empty()) out.push_back("unexplained: " + e.describe());
        if (e.cause == Cause::giftSent) ++giftsSent[e.giftId];
        if (e.cause == Cause::giftClaimed) ++giftsClaimed[e.giftId];
        // Entries with challenge id 0 belong to no challenge. Gifts are counted above this line,
        // so they are not skipped with them.
        if (e.challengeId == 0) continue;
        Count& c = byPlayer[{e.challengeId, e.userId}];
        // The mark stays once set: a single entry on the player's side puts the whole pair under
        // the player's rules below.
        if (e.side == Side::player) c.player = true;
        if (e.cause == Cause::bet) ++c.bets;
        if (e.cause == Cause::win) ++c.wins;
        if (e.cause == Cause::refund) ++c.refunds;
        if (e.cause == Cause::reward) ++c.rewards;
        if (e.cause == Cause::win && e.side == Side::player) ++defeats[e.challengeId];
    }
    const auto named = [](int challenge, int player, const std::string& what) {
        return what + " of challenge " + std::to_string(challenge) + " by player " + std::to_string(player);
    };
    for (const auto& [key, c] : byPlayer) {
        const auto [id, player] = key;
        const auto it = challenges.find(id);
        // A challenge's kind, while the server still has it; a cancelled one is gone.
        const bool isPublic = c.player || (it != challenges.end() && it->second.type == DevChallenge::PUBLIC);
        if (c.player) {
            // A challenge that the server no longer has gives an empty list, so its players have
            // no unplayed bet and nothing is reported for them.
            const auto& paid = it != challenges.end() ? it->second.paidPlayers : std::vector<int>{};
            const auto unplayed = static_cast<int>(std::count(paid.begin(), paid.end(), player));
            const auto& unfinished = game.unfinishedChallengesIds;
            // The game gives up what it keeps registered as unfinished when it next can.
            const bool kept =
                player == userId && std::find(unfinished.begin(), unfinished.end(), id) != unfinished.end();
            // Another player's device may still give up its unfinished game: only two count there.
            const int allowedUnplayed = player != userId ? 1 : kept ? 1 : 0;
            // With no bet allowed to stay open, 2 bets and 1 of them unplayed read as counted
            // twice, paid 2 times for 1 game; 1 bet that is unplayed reads as lost, paid 1 time
            // for 0 games.
            if (unplayed > allowedUnplayed)
                out.push_back(std::string(c.bets > 1 ? "counted twice: " : "lost: ") +
                              named(id, player, "the bet") + ", paid " + std::to_string(c.bets) +
                              " times for " + std::to_string(c.bets - unplayed) + " games");
            continue;
        }
        // A creator pays once, and again for each reactivation after a defeat.
        const int allowed = isPublic ? 1 + defeats[id] : 1;
        // A public challenge that players have beaten twice allows its creator 3 bets; any other
        // kind allows 1.
        if (c.bets > allowed)
            out.push_back("counted twice: " + named(id, player, "the bet") + ", paid " +
                          std::to_string(c.bets) + " times");
        if (c.wins > 1)
            out.push_back("counted twice: " + named(id, player, "the win") + ", paid " +
                          std::to_string(c.wins) + " times");
        if (c.refunds > 1)
            out.push_back("counted twice: " + named(id, player, "the refund") + ", paid " +
                          std::to_string(c.refunds) + " times");
        // A win and a refund can each be within their own limit and still be wrong together, so
        // the pair is tested separately.
        if (c.wins > 0 && c.refunds > 0)
            out.push_back("counted twice: " + named(id, player, "the bet") + ", both won and given back");
    }
    // Gifts are counted by id alone, whoever sent or claimed them, so a second claim by another
    // user is found too.
    for (const auto& [gift, n] : giftsSent)
        if (n > 1)
            out.push_back("counted twice: gift " + std::to_string(gift) + " sent " + std::to_string(n) +
                          " times");
    for (const auto& [gift, n] : giftsClaimed)
        if (n > 1)
            out.push_back("counted twice: gift " + std::to_string(gift) + " claimed " + std::to_string(n) +
                          " times");
}

}  // namespace

namespace Ledger {

// Meant for a game at rest: it reads the live user data of the application context, so that must
// exist. A wrong player id or a journal in flight is reported without ending the check, and
// differences that follow from it may be listed as well.
std::vector<std::string> check(devserver::DevServer& server, int userId) {
    const UserDataController& user = *AppContext::singleton().userDataCtrl;
    const UserDataModel& game = user.userData();
    std::vector<std::string> out;
    if (game.userId != static_cast<std::uint32_t>(userId))
        out.push_back("the game's player is " + std::to_string(game.userId) + ", not " +
                      std::to_string(userId));
    if (user.unsynchedUserData().inFlight())
        out.push_back("a request carrying the journal is still in flight");
    server.withWorld([&](devserver::DevWorld& world) {
        const DevUser* known = world.user(userId);
        if (!known) {
            out.push_back("the server knows no player " + std::to_string(userId));
            // This leaves the lambda alone; without a server record there is nothing to compare,
            // and what was found so far is still returned.
            return;
        }
        const auto& ledger = world.ledger();
        compareRecords(game, notYetApplied(user.unsynchedUserData(), ledger, userId), *known, out);
        checkSyncs(ledger, userId, out);
        checkBets(ledger, world.challenges(), game, userId, out);
    });
    return out;
}

// Shots are listed even at 0, while levels without stars are left out. Delta::between reads a
// missing name as 0, so the two forms mean the same there.
Record recordOfGame() {
    const UserDataModel& game = AppContext::singleton().userDataCtrl->userData();
    Record r{{"bananas", game.bananas}, {"gems", game.gems}, {"farming-games", game.farmingGamesCount}};
    for (std::size_t id = 0; id < game.projectileSupplyCount.size(); ++id)
        r["shots#" + std::to_string(id)] = game.projectileSupplyCount[id];
    for (const int id : game.unlockedProjectiles) r["weapon#" + std::to_string(id)] = 1;
    for (std::size_t i = 0; i < game.campaignData.size(); ++i)
        if (game.campaignData[i] && game.campaignData[i]->records.stars > 0)
            r["stars#" + std::to_string(i + 1)] = static_cast<int>(game.campaignData[i]->records.stars);
    return r;
}

namespace {
// Values that say what is held rather than how much: given twice, they are given once.
bool held(const std::string& name) { return name.starts_with("weapon#") || name.starts_with("stars#"); }
}  // namespace

// Names missing on either side count as 0, and unchanged values are not stored: gems 10 and
// shots#3 4 before, gems 7 alone after, give gems-3 and shots#3-4.
Delta Delta::between(const Record& before, const Record& after) {
    Delta d;
    for (const auto& [name, value] : after) {
        const auto was = before.find(name);
        if (const int by = value - (was == before.end() ? 0 : was->second); by != 0) d.by[name] = by;
    }
    for (const auto& [name, value] : before)
        if (!after.contains(name) && value != 0) d.by[name] = -value;
    return d;
}

// Amounts add up, but held values take the larger one: weapon#4+1 twice stays weapon#4+1, while
// gems+5 twice becomes gems+10.
Delta Delta::plus(const Delta& other) const {
    Delta d = *this;
    for (const auto& [name, by] : other.by) {
        int& mine = d.by[name];
        mine = held(name) ? std::max(mine, by) : mine + by;
        // Changes that cancel out are removed, because a stored 0 would make the result differ
        // from a delta that never had the name. The erase comes last, as it ends the life of what
        // the reference points to.
        if (mine == 0) d.by.erase(name);
    }
    return d;
}

// Gives words such as gems+5 or bananas-20, divided by spaces; a negative number brings its own
// sign.
std::string Delta::text() const {
    if (by.empty()) return "none";
    std::string out;
    for (const auto& [name, n] : by)
        out += (out.empty() ? "" : " ") + name + (n > 0 ? "+" : "") + std::to_string(n);
    return out;
}

std::optional<Delta> Delta::parse(const std::string& text) {
    Delta d;
    if (text == "none") return d;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        // The last sign divides name from number, since a name may hold a hyphen itself:
        // farming-games+1 splits into farming-games and +1.
        const auto sign = word.find_last_of("+-");
        if (sign == std::string::npos || sign == 0 || sign + 1 == word.size()) return std::nullopt;
        try {
            std::size_t used = 0;
            const int n = std::stoi(word.substr(sign), &used);
            // Requiring the whole rest to be used refuses gems+5x, and a 0 is refused because a
            // delta stores no unchanged value.
            if (used != word.size() - sign || n == 0) return std::nullopt;
            d.by[word.substr(0, sign)] = n;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    // Blank text is an error, not an empty delta; no change has to be written as "none".
    if (d.by.empty()) return std::nullopt;
    return d;
}

std::string Expected::text() const {
    return "gives " + answered.text() + "; unanswered " + unanswered.text() + "; twice " + twice.text();
}

// The three labels are searched in turn, each from the end of the one before, so they must appear
// in this order and be spelled as text() writes them.
std::optional<Expected> Expected::parse(const std::string& text) {
    const std::string parts[] = {"gives ", "; unanswered ", "; twice "};
    std::size_t at[3];
    std::size_t from = 0;
    for (int i = 0; i < 3; ++i) {
        at[i] = text.find(parts[i], from);
        if (at[i] == std::string::npos) return std::nullopt;
        from = at[i] + parts[i].size();
    }
    if (at[0] != 0) return std::nullopt;
    // A piece runs from the end of its own label to the start of the next, and the last one to the
    // end of the text.
    const auto piece = [&](int i) {
        const std::size_t begin = at[i] + parts[i].size();
        return text.substr(begin, (i < 2 ? at[i + 1] : text.size()) - begin);
    };
    const auto answered = Delta::parse(piece(0)), unanswered = Delta::parse(piece(1)),
               twice = Delta::parse(piece(2));
    if (!answered || !unanswered || !twice) return std::nullopt;
    return Expected{*answered, *unanswered, *twice};
}

// Returns nothing when some allowed combination gives exactly the change seen, and otherwise a
// sentence naming the change and the candidates.
std::optional<std::string> unexplained(const Delta& seen, const Expected& action, const Second& second,
                                       bool replyFault) {
    // The action happened with its replies or without them; unless its reply was made to
    // suffer, it may not have happened at all (refused, cancelled by the second input).
    std::vector<Delta> made = {action.answered, action.unanswered};
    if (!replyFault) made.push_back({});
    // The list starts with one empty delta, for a second input that did nothing or never came;
    // with no element at all, the loops below would try no combination.
    std::vector<Delta> added = {{}};
    // If using the control twice gives the same as once, say gems+5 for both, a change of gems+10
    // stays unexplained. If twice gives gems+10, that passes, as do sums in which one of the two
    // uses went unanswered.
    if (second.again) {
        // Only a control that did more the second time can be used twice.
        if (action.twice != action.answered) added.insert(added.end(), {action.answered, action.unanswered});
        if (seen == action.twice) return std::nullopt;
    } else if (second.other) {
        added.insert(added.end(), {second.other->answered, second.other->unanswered});
    }
    for (const Delta& a : made)
        for (const Delta& b : added)
            if (a.plus(b) == seen) return std::nullopt;
    // An empty optional equals no delta, so this accepts nothing when no outcome for inputs made
    // one after the other was given.
    if (second.afterSettled == seen) return std::nullopt;
    std::string why = "the player's record moved by " + seen.text() + ", and the action gives " +
                      action.answered.text() + " (" + action.unanswered.text() + " with no reply, " +
                      action.twice.text() + " given twice)";
    if (second.other)
        why += ", the second input alone " + second.other->answered.text() + " (" +
               second.other->unanswered.text() + " with no reply)";
    if (second.afterSettled)
        why += ", both, the second once the first had settled, " + second.afterSettled->text();
    if (replyFault) why += "; its reply was made to suffer, so what the game pays on its own must stand";
    return why;
}

}  // namespace Ledger
