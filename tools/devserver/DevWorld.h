#pragma once
// The stand-in server's game: players and their tokens, challenges with their bets, public
// games, gifts and the journal of changes that comes with requests, and the ledger of every change
// to what the players hold. It lives in memory, keeps its rules simple and checks what it is
// sent; it is not thread-safe, the server locks it.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/DevLedger.h"
#include "devserver/Wire.h"

namespace devserver {

struct DevUser {
    int id = 0;
    std::string userName, password, email, facebookId;
    int bananas = 1000, gems = 30, farmingGamesCount = 5, userBananaGift = 0;
    std::vector<int> unlockedProjectiles{1, 2, 4, 5, 7};
    std::vector<int> projectileSupplyCount;  // by weapon id
    std::map<int, int> campaignStars;        // level index from 0 -> best stars
    std::string pushID, os;
    int pushEnabled = -1;
    // The number of the last batch applied of each journal that names its batches ("syncId").
    std::map<std::string, std::int64_t> journalBatches;

    json toJson() const;
};

// NOLINTNEXTLINE(bugprone-exception-escape): json's default constructor is noexcept; its throw is unreachable
struct DevChallenge {
    static constexpr int PUBLIC = 1, PRIVATE = 2;
    int id = 0, type = PRIVATE, bet = 0, senderId = 0, receiverId = 0, levelNum = 0;
    json mapData, senderResult, receiverResult;  // null while there is none
    bool accepted = false, declined = false, senderViewed = false, receiverViewed = false;
    int reward = 0, totalReward = 0, newPlayed = 0, played = 0;
    std::int64_t createdMs = 0;
    std::vector<int> paidPlayers;  // public: who paid with "/challenge/play" and has not finished
};

struct DevGift {
    int id = 0, senderId = 0, receiverId = 0, bananas = 0;
    bool claimed = false;
};

// NOLINTNEXTLINE(bugprone-exception-escape): json's default constructor is noexcept; its throw is unreachable
class DevWorld {
public:
    // Answers one game path; none for a path that the game does not have. The request's number
    // names it in the ledger.
    std::optional<GameReply> handle(const std::string& path, const Form& form, int request = 0);

    // Every change to what the players hold, first first. What was changed by hand since the
    // last request is entered first, as changed outside.
    const std::vector<LedgerEntry>& ledger();
    // The reply of that request, which the server carried out, never reached the game whole, or
    // came after the game had given up on it: the game does not know its journal was taken.
    void replyLost(int request);
    // A reply made up in place of that request, which the server never carried out, told the
    // game that the journal it carried was taken.
    void replyConfirmedUnapplied(int request, const std::string& path, const Form& form);

    int addUser(const std::string& name, const std::string& password, const std::string& email = "",
                const std::string& facebookId = "");
    DevUser* user(int id);
    DevUser* userByName(const std::string& name);
    const std::map<int, DevChallenge>& challenges() const { return challenges_; }
    DevChallenge* challenge(int id) {
        const auto it = challenges_.find(id);
        return it == challenges_.end() ? nullptr : &it->second;
    }
    const std::vector<DevGift>& gifts() const { return gifts_; }
    int addChallenge(DevChallenge challenge);
    int addGift(int senderId, int receiverId, int bananas);
    // Every token the server gave out stops being known, as after a restart of a real server.
    void forgetTokens() { tokens_.clear(); }
    // The user that a token stands for: none for an unknown token, 0 for one not logged in.
    std::optional<int> tokenUser(const std::string& token) const;
    void setConfig(json config) { config_ = std::move(config); }
    // A server that reads no "syncId" applies every journal that comes, a batch sent again too.
    bool readsSyncIds = true;
    // A server that forgets who has paid for a public game charges a second play before the
    // finish too.
    bool remembersPayments = true;
    // Says whether a Facebook access token and post id name a post on the feed; set by the server.
    std::function<bool(const std::string& fbToken, const std::string& postId)> postExists;
    std::int64_t nowMs() const;

private:
    struct Call {
        const Form& form;
        int userId;  // 0 when the token has no player
        std::string token;
    };
    using Handler = GameReply (DevWorld::*)(Call&);

    bool applyJournal(DevUser& user, const std::string& syncData);
    // Whether the player has had that batch of its journal applied already.
    bool appliedBefore(const DevUser& user, const std::string& syncId) const;
    // Enters what changed for the player since the ledger last looked, with its cause.
    LedgerEntry* record(const DevUser& user, Cause cause, Side side = Side::none, int challengeId = 0,
                        int giftId = 0);
    // Enters every player's changes since the ledger last looked, under one cause.
    void recordAll(Cause cause);
    json challengeView(const DevChallenge& c, int viewerId) const;
    bool expired(const DevChallenge& c) const;
    void settlePrivate(DevChallenge& c);
    DevChallenge* ownChallenge(Call& call, bool asSender);

    GameReply authToken(Call&);
    GameReply configGet(Call&);
    GameReply userRegister(Call&);
    GameReply userLogin(Call&);
    GameReply userGet(Call&);
    GameReply giftList(Call&);
    GameReply giftCreate(Call&);
    GameReply giftGet(Call&);
    GameReply challengeGet(Call&);
    GameReply challengePersonalList(Call&);
    GameReply challengePublicList(Call&);
    GameReply challengeCreate(Call&);
    GameReply challengeAccept(Call&);
    GameReply challengeDecline(Call&);
    GameReply challengeFinish(Call&);
    GameReply challengeView(Call&);
    GameReply challengeCancel(Call&);
    GameReply challengeReactivate(Call&);
    GameReply challengePlay(Call&);

    std::map<int, DevUser> users_;
    std::map<std::string, int> tokens_;
    std::map<int, DevChallenge> challenges_;
    std::vector<DevGift> gifts_;
    json config_;
    int nextUserId_ = 1, nextChallengeId_ = 1, nextGiftId_ = 1;
    std::uint64_t tokenCounter_ = 0;
    std::vector<LedgerEntry> ledger_;
    std::map<int, DevUser> ledgerSeen_;  // each player as the ledger last saw them
    int request_ = 0;
    std::string path_;

public:
    // Pictures uploaded with "/challenge/create", by challenge id.
    std::map<int, std::vector<std::uint8_t>> screenshots;
};

}  // namespace devserver
