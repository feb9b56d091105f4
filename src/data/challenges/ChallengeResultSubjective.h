#pragma once
// Who won a challenge both sides have played, told from one user's side. There is no draw.

#include <cstdint>
#include <string>

class ChallengeModel;

enum class ChallengeResultSubjective { VICTORY = 1, DEFEAT = 2, UNKNOWN = -1 };

class ChallengeOutcome {
public:
    ChallengeOutcome() = delete;

    // Both results must be present.
    static bool senderResultWins(const ChallengeModel& challenge);
    // UNKNOWN, reported, when a result is missing or the user is no side of a private challenge.
    static ChallengeResultSubjective determineResult(const ChallengeModel& challenge, std::int64_t userId);

    static bool isVictory(ChallengeResultSubjective r) { return r == ChallengeResultSubjective::VICTORY; }
    static bool isDefeat(ChallengeResultSubjective r) { return r == ChallengeResultSubjective::DEFEAT; }
    static std::string toString(ChallengeResultSubjective r) {
        return "[ChallengeResultSubjective id=" + std::to_string(static_cast<int>(r)) + "]";
    }
};
