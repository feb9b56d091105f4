// Private challenges and public games. A private challenge: the sender pays the bet on
// creation, the receiver on acceptance; when both have played, the winner takes both bets. A
// public game: the creator pays on publication; each player pays with "/challenge/play"; a
// player who wins takes both bets and defeats the game, a player who loses leaves the bet as
// the creator's reward, which the creator collects with "/challenge/view". A player pays once for
// each result: until the finish comes, a second play charges nothing. A cancelled game gives back
// the bets of the players who were still on it.

#include <algorithm>

#include "devserver/DevWorld.h"

namespace devserver {

namespace {

constexpr int STATUS_NEW = 1, STATUS_DECLINED = 2, STATUS_PLAYABLE = 3, STATUS_WAITING = 4,
              STATUS_FINISHED = 5;
constexpr int EXPIRY_DAYS = 7;
constexpr std::int64_t DAY_MS = 86400000;
constexpr int MAX_LIST = 1000;

// Whether the challenger, who played second, beats the level's sender: a surrendering sender
// loses even to a challenger who surrendered too; else a surrender loses, then fewer shots win,
// then less time, and the challenger takes a full tie.
bool beats(const json& challenger, const json& defender) {
    const auto surrendered = [](const json& r) {
        const auto it = r.find("surrendered");
        return it != r.end() && it->is_boolean() && it->get<bool>();
    };
    if (surrendered(defender)) return true;
    if (surrendered(challenger)) return false;
    const int shots = intAt(challenger, "shotsCount").value_or(0),
              theirShots = intAt(defender, "shotsCount").value_or(0);
    if (shots != theirShots) return shots < theirShots;
    return intAt(challenger, "time").value_or(0) <= intAt(defender, "time").value_or(0);
}

}  // namespace

// A private challenge that a side has not played within its days; whoever paid gets the bet back
// on viewing it.
bool DevWorld::expired(const DevChallenge& c) const {
    const bool finished = !c.senderResult.is_null() && !c.receiverResult.is_null();
    return c.type == DevChallenge::PRIVATE && !finished && !c.declined &&
           nowMs() - c.createdMs >= EXPIRY_DAYS * DAY_MS;
}

int DevWorld::addChallenge(DevChallenge challenge) {
    challenge.id = nextChallengeId_++;
    if (challenge.createdMs == 0) challenge.createdMs = nowMs();
    challenges_[challenge.id] = challenge;
    return challenge.id;
}

json DevWorld::challengeView(const DevChallenge& c, int viewerId) const {
    const bool finished = !c.senderResult.is_null() && !c.receiverResult.is_null();
    int status = STATUS_WAITING;
    if (c.type == DevChallenge::PUBLIC) {
        status = viewerId != c.senderId ? STATUS_PLAYABLE
                 : c.receiverId > 0     ? STATUS_FINISHED
                                        : STATUS_WAITING;
    } else if (c.declined) {
        status = STATUS_DECLINED;
    } else if (finished) {
        status = STATUS_FINISHED;
    } else if (viewerId == c.receiverId && !c.accepted) {
        status = STATUS_NEW;
    }
    const auto name = [this](int id) {
        const auto it = users_.find(id);
        return it == users_.end() ? std::string() : it->second.userName;
    };
    const int age = static_cast<int>((nowMs() - c.createdMs) / DAY_MS);
    return {{"id", c.id},
            {"type", c.type},
            {"status", status},
            {"bet", c.bet},
            {"senderId", c.senderId},
            {"senderUsername", name(c.senderId)},
            {"receiverId", c.receiverId},
            {"receiverUsername", name(c.receiverId)},
            {"mapData", c.mapData},
            {"levelNum", c.levelNum},
            {"senderResultData", c.senderResult},
            {"receiverResultData", c.receiverResult},
            {"expiry", std::max(0, EXPIRY_DAYS - age)},
            {"expired", expired(c)},
            {"age", age},
            {"reward", c.reward},
            {"totalReward", c.totalReward},
            {"newPlayed", c.newPlayed},
            {"played", c.played}};
}

DevChallenge* DevWorld::ownChallenge(Call& call, bool asSender) {
    const auto id = intField(call.form, "challengeId");
    const auto it = id ? challenges_.find(*id) : challenges_.end();
    if (it == challenges_.end()) return nullptr;
    if (asSender && it->second.senderId != call.userId) return nullptr;
    return &it->second;
}

GameReply DevWorld::challengeGet(Call& call) {
    const DevChallenge* c = ownChallenge(call, false);
    if (!c ||
        (c->type == DevChallenge::PRIVATE && c->senderId != call.userId && c->receiverId != call.userId))
        return GameReply::refuse({Code::GENERIC});
    return GameReply::ok({{"challengeData", challengeView(*c, call.userId)}});
}

GameReply DevWorld::challengePersonalList(Call& call) {
    json list = json::array();
    for (const auto& [id, c] : challenges_) {
        const bool mine = c.senderId == call.userId && !c.senderViewed;
        const bool theirs = c.type == DevChallenge::PRIVATE && c.receiverId == call.userId && !c.declined &&
                            !c.receiverViewed;
        if (mine || theirs) list.push_back(challengeView(c, call.userId));
    }
    return GameReply::ok({{"challenges", list}});
}

GameReply DevWorld::challengePublicList(Call& call) {
    const int count = std::clamp(intField(call.form, "count").value_or(200), 0, MAX_LIST);
    int skip = std::max(0, intField(call.form, "offset").value_or(0));
    json list = json::array();
    for (auto it = challenges_.rbegin(); it != challenges_.rend(); ++it) {
        const DevChallenge& c = it->second;
        if (c.type != DevChallenge::PUBLIC || c.receiverId > 0 || c.senderId == call.userId) continue;
        if (static_cast<int>(list.size()) >= count) break;
        if (skip > 0 && skip--) continue;
        list.push_back(challengeView(c, call.userId));
    }
    return GameReply::ok({{"challenges", list}});
}

GameReply DevWorld::challengeCreate(Call& call) {
    DevUser& sender = users_[call.userId];
    const auto data = parseObject(field(call.form, "challengeData"));
    if (!data || !data->contains("mapData") || !(*data)["mapData"].is_object())
        return GameReply::refuse({Code::GENERIC});
    DevChallenge c;
    c.type = intAt(*data, "type").value_or(0);
    c.bet = intAt(*data, "bet").value_or(-1);
    c.senderId = call.userId;
    c.mapData = (*data)["mapData"];
    c.levelNum = intAt(*data, "levelNum").value_or(0);
    if (c.bet < 0 || (c.type != DevChallenge::PUBLIC && c.type != DevChallenge::PRIVATE))
        return GameReply::refuse({Code::GENERIC});
    if (c.type == DevChallenge::PRIVATE) {
        c.receiverId = intAt(*data, "receiverId").value_or(0);
        if (!user(c.receiverId) || c.receiverId == c.senderId) return GameReply::refuse({Code::GENERIC});
    } else {
        // A public game is published after its creator has played it.
        const auto result = data->find("senderResultData");
        if (result == data->end() || !result->is_object()) return GameReply::refuse({Code::GENERIC});
        c.senderResult = *result;
    }
    if (sender.bananas < c.bet) return GameReply::refuse({Code::BET_NOT_COVERED});
    sender.bananas -= c.bet;
    const int id = addChallenge(c);
    record(sender, Cause::bet, Side::sender, id);
    if (const auto picture = decodeBase64(field(call.form, "screenshot")); picture && !picture->empty())
        screenshots[id] = *picture;
    return GameReply::ok({{"challengeId", id}, {"userData", sender.toJson()}});
}

GameReply DevWorld::challengeAccept(Call& call) {
    DevChallenge* c = ownChallenge(call, false);
    if (!c) return GameReply::refuse({Code::CHALLENGE_CANCELLED});
    if (c->type != DevChallenge::PRIVATE || c->receiverId != call.userId || c->accepted || c->declined ||
        expired(*c))
        return GameReply::refuse({Code::GENERIC});
    DevUser& receiver = users_[call.userId];
    if (receiver.bananas < c->bet) return GameReply::refuse({Code::BET_NOT_COVERED});
    receiver.bananas -= c->bet;
    record(receiver, Cause::bet, Side::receiver, c->id);
    c->accepted = true;
    return GameReply::ok({{"userData", receiver.toJson()}});
}

GameReply DevWorld::challengeDecline(Call& call) {
    DevChallenge* c = ownChallenge(call, false);
    if (!c || c->type != DevChallenge::PRIVATE || c->receiverId != call.userId || c->accepted || c->declined)
        return GameReply::refuse({Code::GENERIC});
    c->declined = true;
    return GameReply::ok({{"userData", users_[call.userId].toJson()}});
}

void DevWorld::settlePrivate(DevChallenge& c) {
    if (c.senderResult.is_null() || c.receiverResult.is_null()) return;
    const int winner = beats(c.receiverResult, c.senderResult) ? c.receiverId : c.senderId;
    if (DevUser* u = user(winner)) {
        u->bananas += 2 * c.bet;
        record(*u, Cause::win, winner == c.senderId ? Side::sender : Side::receiver, c.id);
    }
}

GameReply DevWorld::challengeFinish(Call& call) {
    DevChallenge* c = ownChallenge(call, false);
    const auto result = parseObject(field(call.form, "gameResultData"));
    if (!c || !result) return GameReply::refuse({Code::GENERIC});
    DevUser& player = users_[call.userId];
    if (c->type == DevChallenge::PRIVATE) {
        json* side = call.userId == c->senderId                    ? &c->senderResult
                     : call.userId == c->receiverId && c->accepted ? &c->receiverResult
                                                                   : nullptr;
        if (!side || !side->is_null() || expired(*c)) return GameReply::refuse({Code::GENERIC});
        *side = *result;
        settlePrivate(*c);
        return GameReply::ok({{"userData", player.toJson()}});
    }
    const auto paid = std::find(c->paidPlayers.begin(), c->paidPlayers.end(), call.userId);
    if (paid == c->paidPlayers.end()) return GameReply::refuse({Code::GENERIC});
    c->paidPlayers.erase(paid);
    ++c->played;
    ++c->newPlayed;
    if (c->receiverId == 0 && beats(*result, c->senderResult)) {
        player.bananas += 2 * c->bet;
        record(player, Cause::win, Side::player, c->id);
        c->receiverId = call.userId;
        c->receiverResult = *result;
    } else {
        c->reward += c->bet;
        c->totalReward += c->bet;
    }
    return GameReply::ok({{"userData", player.toJson()}});
}

GameReply DevWorld::challengeView(Call& call) {
    DevChallenge* c = ownChallenge(call, false);
    if (!c) return GameReply::refuse({Code::GENERIC});
    DevUser& viewer = users_[call.userId];
    if (c->type == DevChallenge::PUBLIC && c->senderId == call.userId) {
        viewer.bananas += c->reward;
        if (c->reward != 0) record(viewer, Cause::reward, Side::sender, c->id);
        c->reward = 0;
        c->newPlayed = 0;
    } else if (call.userId == c->senderId) {
        if (expired(*c) && !c->senderViewed) {
            viewer.bananas += c->bet;
            record(viewer, Cause::refund, Side::sender, c->id);
        }
        c->senderViewed = true;
    } else if (call.userId == c->receiverId) {
        if (expired(*c) && c->accepted && !c->receiverViewed) {
            viewer.bananas += c->bet;
            record(viewer, Cause::refund, Side::receiver, c->id);
        }
        c->receiverViewed = true;
    } else {
        return GameReply::refuse({Code::GENERIC});
    }
    return GameReply::ok({{"userData", viewer.toJson()}});
}

GameReply DevWorld::challengeCancel(Call& call) {
    DevChallenge* c = ownChallenge(call, true);
    if (!c || (c->type == DevChallenge::PRIVATE && c->accepted)) return GameReply::refuse({Code::GENERIC});
    DevUser& sender = users_[call.userId];
    // A defeated public game has lost its bet already; everything else is given back.
    if (c->receiverId == 0 || c->type == DevChallenge::PRIVATE) {
        sender.bananas += c->bet;
        record(sender, Cause::refund, Side::sender, c->id);
    }
    // The players still on a public game have paid for a result that will never count: each gets
    // the bet back, and the finish that follows is refused, the game being gone.
    for (const int paid : c->paidPlayers) {
        DevUser* player = user(paid);
        if (!player) continue;
        player->bananas += c->bet;
        record(*player, Cause::refund, Side::player, c->id);
    }
    screenshots.erase(c->id);
    challenges_.erase(c->id);
    return GameReply::ok({{"userData", sender.toJson()}});
}

GameReply DevWorld::challengeReactivate(Call& call) {
    DevChallenge* c = ownChallenge(call, true);
    if (!c || c->type != DevChallenge::PUBLIC || c->receiverId == 0)
        return GameReply::refuse({Code::GENERIC});
    DevUser& sender = users_[call.userId];
    if (sender.bananas < c->bet) return GameReply::refuse({Code::BET_NOT_COVERED});
    sender.bananas -= c->bet;
    record(sender, Cause::bet, Side::sender, c->id);
    c->receiverId = 0;
    c->receiverResult = nullptr;
    return GameReply::ok({{"userData", sender.toJson()}});
}

GameReply DevWorld::challengePlay(Call& call) {
    DevChallenge* c = ownChallenge(call, false);
    if (!c || c->type != DevChallenge::PUBLIC || c->senderId == call.userId)
        return GameReply::refuse({Code::GENERIC});
    DevUser& player = users_[call.userId];
    // A player who has paid and not finished is still on the game paid for: asked again, as after
    // an answer lost on the way, the server charges nothing more.
    if (remembersPayments &&
        std::find(c->paidPlayers.begin(), c->paidPlayers.end(), call.userId) != c->paidPlayers.end())
        return GameReply::ok({{"userData", player.toJson()}});
    if (c->receiverId > 0) return GameReply::refuse({Code::PUBLIC_ALREADY_DEFEATED});
    if (player.bananas < c->bet) return GameReply::refuse({Code::BET_NOT_COVERED});
    player.bananas -= c->bet;
    record(player, Cause::bet, Side::player, c->id);
    c->paidPlayers.push_back(call.userId);
    return GameReply::ok({{"userData", player.toJson()}});
}

}  // namespace devserver
