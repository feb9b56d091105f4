// The change journal held against the stand-in server's own reading of it, over many random
// histories: changes of every kind made by the player, requests that take the journal, replies
// that come in any order, confirm it, refuse it, are handled twice, or are lost on the way, before
// the server read the request or after it applied the journal. Whenever no request is on its way
// and the server has applied nothing that the game has not heard of, the player's record must be
// the server's record with what the journal still holds laid over it; once everything has gone,
// the two records are the same, with nothing counted twice.

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/DataTest.h"
#include "data/user/UserDataController.h"
#include "devserver/DevWorld.h"

namespace {

using nlohmann::json;

constexpr int HISTORIES = 150;
constexpr int STEPS = 60;
constexpr int LEVELS = 6;  // campaign levels the histories play
// Weapons whose supply the histories change: the common ones and a few far up the list.
constexpr int WEAPONS[] = {2, 3, 4, 5, 7, 9, 23, 64, 100};

// The player as the stand-in server knows them, fed by requests as the server answers them.
class Server {
public:
    Server() {
        id_ = world_.addUser("keeper", PASSWORD);
        token_ = world_.handle("/auth/token", {})->data.at("token").get<std::string>();
        world_.handle("/user/login", {{"token", token_}, {"userName", "keeper"}, {"userPassword", PASSWORD}});
    }
    // The "syncResult" of a request that reached the server with this journal.
    std::optional<int> answer(const UnsynchronizedUserData::Ticket& ticket) {
        return world_
            .handle("/user/get", {{"token", token_},
                                  {"userId", std::to_string(id_)},
                                  {"syncData", ticket.syncData},
                                  {"syncId", ticket.syncId}})
            ->syncResult;
    }
    const devserver::DevUser& record() { return *world_.user(id_); }

private:
    static constexpr const char* PASSWORD = "secret-pass";
    devserver::DevWorld world_;
    std::string token_;
    int id_ = 0;
};

// What one mismatch between the player's record and the server's with the journal over it says;
// empty when they agree.
std::string compare(UserDataController& user, Server& server) {
    const UserDataModel& client = user.userData();
    const devserver::DevUser& s = server.record();
    const JournalContent& j = user.unsynchedUserData().content();
    std::ostringstream out;
    const auto sum = [&](const char* what, int mine, int theirs, int journalled) {
        if (mine != theirs + journalled)
            out << what << ": player " << mine << ", server " << theirs << " + journal " << journalled
                << "\n";
    };
    sum("bananas", client.bananas, s.bananas, j.bananas);
    sum("gems", client.gems, s.gems, j.gems);
    sum("farming games", client.farmingGamesCount, s.farmingGamesCount, j.farmingGamesCount);
    const auto at = [](const std::vector<int>& list, int id) {
        return id < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(id)] : 0;
    };
    for (int id = JournalContent::MIN_SUPPLY_ID; id <= JournalContent::MAX_SUPPLY_ID; ++id) {
        const std::string what = "supply of weapon " + std::to_string(id);
        sum(what.c_str(), client.supplyOf(id), at(s.projectileSupplyCount, id),
            at(j.projectileSupplyCount, id));
    }
    std::set<int> unlocked(s.unlockedProjectiles.begin(), s.unlockedProjectiles.end());
    unlocked.insert(j.unlockedProjectiles.begin(), j.unlockedProjectiles.end());
    if (unlocked != std::set<int>(client.unlockedProjectiles.begin(), client.unlockedProjectiles.end()))
        out << "unlocked weapons differ\n";
    for (int index = 0; index < LEVELS; ++index) {
        const auto journalled = std::find_if(j.campaignResults.begin(), j.campaignResults.end(),
                                             [&](const CampaignResult& c) { return c.i == index; });
        const auto kept = s.campaignStars.find(index);
        const int expected = journalled != j.campaignResults.end() ? journalled->r
                             : kept != s.campaignStars.end()       ? kept->second
                                                                   : 0;
        const auto mine = static_cast<int>(user.getCampaignMapData(index + 1).records.stars);
        if (mine != expected)
            out << "stars of level " << index + 1 << ": player " << mine << ", expected " << expected << "\n";
    }
    const int push = j.pushEnabled != -1 ? j.pushEnabled : s.pushEnabled;
    if (push != -1 && (push == 1) != user.preferences().pushNotificationsEnabled())
        out << "push setting differs\n";
    return out.str();
}

// One history, played from a record that the server and the player agree on.
class History {
public:
    History(UserDataController& user, unsigned seed) : user_(user), random_(seed) {
        user_.resetUserData();
        log_ << "seed " << seed << ":";
    }

    // Empty when every check held; else what went wrong and the history up to it.
    std::string play() {
        // The files are written once, when the history ends: every change would flush three
        // files to the disk, and the round trip through them is not what this is about.
        const UserDataController::Change unsaved(user_);
        for (int step = 0; step < STEPS; ++step) {
            const int roll = pick(0, 9);
            if (roll < 5) {
                change();
            } else if (roll < 7) {
                send();
            } else if (!onTheirWay_.empty()) {
                answer(pick(0, static_cast<int>(onTheirWay_.size()) - 1));
            }
            if (onTheirWay_.empty() && !appliedUnheard_) {
                if (std::string wrong = compare(user_, server_); !wrong.empty()) return fail(wrong);
            }
        }
        while (!onTheirWay_.empty()) answer(pick(0, static_cast<int>(onTheirWay_.size()) - 1));
        if (!appliedUnheard_) {
            if (std::string wrong = compare(user_, server_); !wrong.empty()) return fail(wrong);
        }

        // Whatever is left goes with the requests that follow, and the two records meet.
        for (int i = 0; i < 3 && !user_.unsynchedUserData().empty(); ++i) {
            send();
            if (!onTheirWay_.empty()) answer(0, Fate::confirmed);
        }
        if (!user_.unsynchedUserData().empty()) return fail("the journal never empties\n");
        if (std::string wrong = compare(user_, server_); !wrong.empty()) return fail(wrong);
        return {};
    }

private:
    enum class Fate { confirmed, confirmedTwice, refused, lost, appliedAndLost };

    int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }
    std::string fail(const std::string& wrong) const { return wrong + log_.str() + "\n"; }

    // A change the game can make: nothing is taken that the player does not have.
    void change() {
        switch (pick(0, 7)) {
            case 0: {
                const int amount = pick(-std::min(user_.getBananas(), 400), 400);
                user_.offsetBananas(amount);
                log_ << " bananas" << amount;
                break;
            }
            case 1: {
                const int amount = pick(-std::min(user_.getGems(), 20), 20);
                user_.offsetGems(amount);
                log_ << " gems" << amount;
                break;
            }
            case 2:
                if (pick(0, 1) == 0) {
                    user_.offsetFarmingGames(pick(1, 3));
                    log_ << " farming+";
                } else {
                    user_.farmingPlay();
                    log_ << " farmingPlay";
                }
                break;
            case 3:
            case 4: {
                const int id = WEAPONS[pick(0, static_cast<int>(std::size(WEAPONS)) - 1)];
                const int amount = pick(-user_.getProjectileSupplyCount(id), 6);
                user_.offsetProjectileSupplyCount(id, amount);
                log_ << " supply" << id << ":" << amount;
                break;
            }
            case 5: {
                const int id = pick(2, 30);
                user_.unlockProjectile(id);
                log_ << " unlock" << id;
                break;
            }
            case 6: {
                ShootingGameResult result;
                result.stars = static_cast<std::uint32_t>(pick(1, 3));
                const int level = pick(1, LEVELS);
                user_.campaignLevelFinished(level, result);
                log_ << " level" << level << ":" << result.stars;
                break;
            }
            case 7: {
                const int enabled = pick(0, 1);
                user_.setPushEnabled(enabled);
                log_ << " push" << enabled;
                break;
            }
        }
    }

    // A request goes out; it carries the journal when the journal gives it something.
    void send() {
        auto ticket = user_.unsynchedUserData().takeForRequest();
        log_ << (ticket ? " send(" + ticket->syncData + " as " + ticket->syncId + ")#" +
                              std::to_string(ticket->id)
                        : " send()");
        if (ticket) onTheirWay_.push_back(std::move(*ticket));
    }

    void answer(std::size_t which) {
        const Fate fates[] = {Fate::confirmed, Fate::confirmed, Fate::confirmedTwice,
                              Fate::refused,   Fate::lost,      Fate::appliedAndLost};
        answer(which, fates[pick(0, static_cast<int>(std::size(fates)) - 1)]);
    }

    void answer(std::size_t which, Fate fate) {
        const UnsynchronizedUserData::Ticket ticket = onTheirWay_[which];
        onTheirWay_.erase(onTheirWay_.begin() + static_cast<std::ptrdiff_t>(which));
        UnsynchronizedUserData& journal = user_.unsynchedUserData();
        switch (fate) {
            case Fate::confirmed:
            case Fate::confirmedTwice: {
                const std::optional<int> result = server_.answer(ticket);
                ASSERT_EQ(result, 1) << ticket.syncData;
                journal.confirm(ticket);
                appliedUnheard_ = false;
                if (fate == Fate::confirmedTwice) journal.confirm(ticket);
                log_ << (fate == Fate::confirmed ? " ok#" : " ok-twice#") << ticket.id;
                break;
            }
            case Fate::refused:  // answered without taking the journal ("syncResult" 0 or none)
                journal.release(ticket);
                log_ << " refused#" << ticket.id;
                break;
            case Fate::lost:  // the line broke before the server read the request
                journal.release(ticket);
                log_ << " lost#" << ticket.id;
                break;
            case Fate::appliedAndLost:  // the server applied the journal, and its reply broke
                ASSERT_EQ(server_.answer(ticket), 1) << ticket.syncData;
                journal.release(ticket);
                appliedUnheard_ = true;
                log_ << " applied-lost#" << ticket.id;
                break;
        }
    }

    UserDataController& user_;
    Server server_;
    std::mt19937 random_;
    std::vector<UnsynchronizedUserData::Ticket> onTheirWay_;
    // The server applied a batch whose reply never came; the game sends it again.
    bool appliedUnheard_ = false;
    std::ostringstream log_;
};

class JournalHistoriesTest : public DataTest {};

TEST_F(JournalHistoriesTest, TheServerWithWhatTheJournalHoldsIsAlwaysThePlayersRecord) {
    UserDataController user;
    for (unsigned seed = 1; seed <= HISTORIES; ++seed) {
        const std::string wrong = History(user, seed).play();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(wrong.empty()) << wrong;
    }
}

}  // namespace
