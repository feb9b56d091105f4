#pragma once
// The kind and the state of a challenge. The integer ids are only their wire form; any id the
// game does not know reads as UNKNOWN.

#include <string>
#include <string_view>

enum class ChallengeType { UNKNOWN = 0, PUBLIC = 1, PRIVATE = 2 };

enum class ChallengeStatus { UNKNOWN = 0, NEW = 1, DECLINED = 2, PLAYABLE = 3, WAITING = 4, FINISHED = 5 };

class ChallengeTypes {
public:
    ChallengeTypes() = delete;

    static constexpr ChallengeType fromID(long long id) {
        return id == 1 ? ChallengeType::PUBLIC : id == 2 ? ChallengeType::PRIVATE : ChallengeType::UNKNOWN;
    }
    static constexpr int toInt(ChallengeType type) { return static_cast<int>(type); }

    static constexpr ChallengeStatus statusFromID(long long id) {
        return id >= 1 && id <= 5 ? static_cast<ChallengeStatus>(id) : ChallengeStatus::UNKNOWN;
    }
    static constexpr int toInt(ChallengeStatus status) { return static_cast<int>(status); }
    static constexpr std::string_view name(ChallengeStatus status) {
        switch (status) {
            case ChallengeStatus::NEW: return "New";
            case ChallengeStatus::DECLINED: return "Declined";
            case ChallengeStatus::PLAYABLE: return "ReadyToPlay";
            case ChallengeStatus::WAITING: return "WaitingOpponent";
            case ChallengeStatus::FINISHED: return "ViewResult";
            case ChallengeStatus::UNKNOWN: break;
        }
        return "Unknown";
    }
    // "s<" + name + ">"
    static std::string toString(ChallengeStatus status) { return "s<" + std::string(name(status)) + ">"; }
};
