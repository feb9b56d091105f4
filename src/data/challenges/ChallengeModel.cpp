/*
 * Turns server objects into challenge records and back, and answers questions from the viewer's
 * side. fromVO starts from a default record and overwrites what the object holds, with some later
 * keys taking precedence over earlier ones, so the order of its reads matters. toVO writes the
 * smaller set of fields that a new challenge needs, and that set depends on the kind asked for.
 * The name and result methods go through sideOf, which decides whether a user is the sender, the
 * receiver or neither.
 */
#include "data/challenges/ChallengeModel.h"

#include "data/Conf.h"
#include "data/model/JsonRead.h"
#include "data/user/UserDataModel.h"
#include "global/Log.h"

using nlohmann::json;
using namespace JsonRead;

// The unsigned count is capped to fit the int field: 3000000000 becomes 2147483647 instead of a
// negative number. It must be read before the level is moved into mapData_.
void ChallengeModel::setMapData(std::optional<MapData> level) {
    if (level) targets = static_cast<int>(std::min<std::uint32_t>(level->targetsCount, INT32_MAX));
    mapData_ = std::move(level);
}

ChallengeModel ChallengeModel::generateDefaultChallengeModel(const UserDataModel* user) {
    ChallengeModel model;
    // Read from the configuration at the time of the call, so a minimum changed by the server
    // applies to the next default record and not to existing ones.
    model.bet = Conf::ig().BET_MIN;
    model.senderId = user ? static_cast<int>(std::min<std::uint32_t>(user->userId, INT32_MAX)) : -1;
    model.senderName = user ? user->userName.value_or("") : "";
    model.receiverName = "none";
    return model;
}

namespace {

// Keys that name something of the record that cannot be set: its derived answers and its
// operations. A server object that holds one is reported, and the key is skipped.
constexpr std::string_view READ_ONLY[] = {
    "isPublic",
    "isPublicAndDefeated",
    "generateDefaultChallengeModel",
    "fromVO",
    "toVO",
    "toJson",
    "toString",
    "getMyName",
    "getOpponentName",
    "getMyResult",
    "getOpponentResult",
    "setMyResult",
    "getMyMapData",
    "getOpponentMapData",
    "userIsReceiver",
};

}  // namespace

std::optional<ChallengeModel> ChallengeModel::fromVO(const json& o) {
    if (!o.is_object()) return std::nullopt;
    // Such a key costs only a report; the other keys of the object are still read.
    for (const std::string_view key : READ_ONLY)
        if (has(o, key)) error("ChallengeModel: cannot set " + std::string(key) + "; skipped");
    ChallengeModel c;
    // Each read passes the field's current value as the fallback, so the defaults of a new record
    // stay where the object has no value to give.
    c.id = readInt(o, "id", c.id);
    c.bet = readInt(o, "bet", c.bet);
    c.senderId = readInt(o, "senderId", c.senderId);
    c.senderName = readString(o, "senderName", c.senderName);
    c.expiry = readInt(o, "expiry", c.expiry);
    c.receiverId = readInt(o, "receiverId", c.receiverId);
    c.receiverName = readString(o, "receiverName", c.receiverName);
    c.reward = readInt(o, "reward", c.reward);
    c.totalReward = readInt(o, "totalReward", c.totalReward);
    c.newPlayed = readInt(o, "newPlayed", c.newPlayed);
    c.timesPlayed = readInt(o, "timesPlayed", c.timesPlayed);
    c.age = readInt(o, "age", c.age);
    c.expired = readBool(o, "expired", c.expired);
    // An absent key leaves UNKNOWN, while a value that is no integer is looked up as 0.
    if (const json* t = find(o, "type")) c.type = ChallengeTypes::fromID(toInt64(*t).value_or(0));
    if (const json* s = find(o, "status")) c.status = ChallengeTypes::statusFromID(toInt64(*s).value_or(0));
    if (const json* r = find(o, "senderResultData")) c.senderResultData = ShootingGameResult::fromVO(*r);
    if (const json* r = find(o, "receiverResultData")) c.receiverResultData = ShootingGameResult::fromVO(*r);
    if (const json* level = find(o, "mapData")) {
        MapDataRefusal refusal;
        auto map = MapData::fromVO(*level, true, &refusal);
        // The refusal is kept only when it has a message. playChallenge shows that message and
        // neither pays for nor opens the game.
        if (!map && !refusal.message.empty()) c.mapDataRefusal = refusal;
        c.setMapData(std::move(map));
    }

    // The challenge's own "levelNum" wins over the number inside the level, so this must come
    // after setMapData. Without a level the key is ignored, and levelNum() answers 0.
    if (c.mapData_ && has(o, "levelNum")) c.mapData_->levelNum = readInt(o, "levelNum", c.mapData_->levelNum);
    // Read after "senderName" and "receiverName", so when an object holds both spellings the
    // username is the one that stays.
    c.senderName = readString(o, "senderUsername", c.senderName);
    c.receiverName = readString(o, "receiverUsername", c.receiverName);
    // Only a positive "played" replaces the count: "timesPlayed" 4 with "played" 7 gives 7, with
    // "played" 0 it stays 4.
    if (const int played = readInt(o, "played", 0); played > 0) c.timesPlayed = played;
    // The count comes from the level alone; a "targets" key in the object is not read, and a
    // record without a level has 0.
    c.targets =
        c.mapData_ ? static_cast<int>(std::min<std::uint32_t>(c.mapData_->targetsCount, INT32_MAX)) : 0;
    return c;
}

// The kind comes from the argument and not from the type field, so the caller decides which keys
// are written, whatever the record says of itself.
json ChallengeModel::toVO(ChallengeType kind) const {
    json vo = json::object();
    if (id > 0) vo["id"] = id;
    vo["status"] = ChallengeTypes::toInt(status);
    vo["type"] = ChallengeTypes::toInt(kind);
    vo["bet"] = bet;
    vo["targets"] = targets;
    vo["senderId"] = senderId;
    // A missing result or level is written as null, so the key itself is present in either case.
    vo["senderResultData"] = senderResultData ? senderResultData->toVO() : json();
    vo["mapData"] = mapData_ ? mapData_->toVO() : json();
    vo["levelNum"] = levelNum();
    if (kind == ChallengeType::PRIVATE) vo["receiverId"] = receiverId;
    if (kind == ChallengeType::PUBLIC) {
        const std::pair<const char*, int> counters[] = {{"played", timesPlayed},
                                                        {"age", age},
                                                        {"reward", reward},
                                                        {"newPlayed", newPlayed},
                                                        {"totalReward", totalReward}};
        // Counters at 0 are left out. Reading the object back gives the same value, since an
        // absent key keeps the default 0: timesPlayed 3 and age 0 write "played": 3 and no "age".
        for (const auto& [key, value] : counters)
            if (value != 0) vo[key] = value;
    }
    return vo;
}

std::string ChallengeModel::toJson(ChallengeType kind) const {
    // Invalid UTF-8 in a string is written as the replacement character; with the library's
    // default handler, dump would throw on it. The indent of -1 keeps the text on one line.
    return toVO(kind).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string ChallengeModel::toString() const {
    return "[ChallengeModel id=" + std::to_string(id) + " sender=" + std::to_string(senderId) +
           " receiver=" + std::to_string(receiverId) + " " + ChallengeTypes::toString(status) + "]";
}

// With sender 5 and receiver 9, user 9 is the receiver and user 7 is neither, which is reported. A
// user who is both counts as the sender, so results are then read from and written to the sender's
// side.
ChallengeModel::Side ChallengeModel::sideOf(std::int64_t userId) const {
    if (userId == senderId) return Side::sender;
    if (userId == receiverId) return Side::receiver;
    error("User is neither the receiver nor the sender of challenge " + toString());
    return Side::neither;
}

// None means that the viewer is on neither side; an empty name is still a value.
std::optional<std::string> ChallengeModel::getMyName(std::int64_t myId) const {
    switch (sideOf(myId)) {
        case Side::sender: return senderName;
        case Side::receiver: return receiverName;
        case Side::neither: break;
    }
    return std::nullopt;
}

std::optional<std::string> ChallengeModel::getOpponentName(std::int64_t myId) const {
    switch (sideOf(myId)) {
        case Side::sender: return receiverName;
        case Side::receiver: return senderName;
        case Side::neither: break;
    }
    return std::nullopt;
}

// None has two meanings here: the viewer's side has no result yet, or the viewer is on neither
// side. Only the second is reported, by sideOf.
std::optional<ShootingGameResult> ChallengeModel::getMyResult(std::int64_t myId) const {
    switch (sideOf(myId)) {
        case Side::sender: return senderResultData;
        case Side::receiver: return receiverResultData;
        case Side::neither: break;
    }
    return std::nullopt;
}

std::optional<ShootingGameResult> ChallengeModel::getOpponentResult(std::int64_t myId) const {
    switch (sideOf(myId)) {
        case Side::sender: return receiverResultData;
        case Side::receiver: return senderResultData;
        case Side::neither: break;
    }
    return std::nullopt;
}

// Replaces a result already held for that side. For a user on neither side the record stays as it
// was.
void ChallengeModel::setMyResult(const ShootingGameResult& result, std::int64_t myId) {
    switch (sideOf(myId)) {
        case Side::sender: senderResultData = result; break;
        case Side::receiver: receiverResultData = result; break;
        case Side::neither: break;
    }
}
