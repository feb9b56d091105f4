#pragma once
// One multiplayer game over a level: a private challenge sent to a chosen player, or a public
// game for anyone, with its bet, both sides and their results. Read from the server's challenge
// objects and written as the "challengeData" of a new challenge.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/challenges/ChallengeType.h"
#include "data/model/MapData.h"
#include "data/model/ShootingGameResult.h"

class UserDataModel;

class ChallengeModel {
public:
    int id = 0;
    int bet = 0;
    int senderId = 0;
    std::string senderName = "unknown";
    std::optional<ShootingGameResult> senderResultData;
    int targets = 0;
    int expiry = 0;  // days left; 0: expires today
    int receiverId = 0;
    std::string receiverName = "unknown";
    std::optional<ShootingGameResult> receiverResultData;
    int reward = 0;
    int totalReward = 0;
    int newPlayed = 0;
    int timesPlayed = 0;
    int age = 0;
    bool expired = false;
    ChallengeType type = ChallengeType::UNKNOWN;
    ChallengeStatus status = ChallengeStatus::UNKNOWN;
    // The server sent a level that could not be built; such a challenge must not be played or
    // paid for, and the player is shown `mapDataRefusal->message`.
    std::optional<MapDataRefusal> mapDataRefusal;

    const std::optional<MapData>& mapData() const { return mapData_; }
    // A level also sets `targets` to its target count; none leaves `targets`.
    void setMapData(std::optional<MapData> level);
    bool isPublic() const { return type == ChallengeType::PUBLIC; }
    bool isPublicAndDefeated() const { return isPublic() && receiverId > 0; }
    int levelNum() const { return mapData_ ? mapData_->levelNum : 0; }

    // Bet BET_MIN of the configuration, the user as sender (-1 and "" without a record).
    static ChallengeModel generateDefaultChallengeModel(const UserDataModel* user);
    // None for null, an array or anything but an object.
    static std::optional<ChallengeModel> fromVO(const nlohmann::json& object);
    // The "challengeData" of a new challenge of the given kind (PRIVATE or PUBLIC).
    nlohmann::json toVO(ChallengeType kind) const;
    std::string toJson(ChallengeType kind) const;
    std::string toString() const;

    // The viewer's side, the sender's tested first; a viewer who is neither side is reported.
    std::optional<std::string> getMyName(std::int64_t myId) const;
    std::optional<std::string> getOpponentName(std::int64_t myId) const;
    std::optional<ShootingGameResult> getMyResult(std::int64_t myId) const;
    std::optional<ShootingGameResult> getOpponentResult(std::int64_t myId) const;
    void setMyResult(const ShootingGameResult& result, std::int64_t myId);
    const std::optional<MapData>& getMyMapData() const { return mapData_; }
    const std::optional<MapData>& getOpponentMapData() const { return mapData_; }
    bool userIsReceiver(std::int64_t userId) const { return receiverId == userId; }

private:
    enum class Side { sender, receiver, neither };
    Side sideOf(std::int64_t userId) const;

    std::optional<MapData> mapData_;
};
