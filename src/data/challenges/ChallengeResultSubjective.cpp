#include "data/challenges/ChallengeResultSubjective.h"

#include "data/challenges/ChallengeModel.h"
#include "global/Log.h"

bool ChallengeOutcome::senderResultWins(const ChallengeModel& challenge) {
    // NOLINTBEGIN(bugprone-unchecked-optional-access): both results are the caller's to ensure
    const ShootingGameResult& sender = *challenge.senderResultData;
    const ShootingGameResult& receiver = *challenge.receiverResultData;
    // NOLINTEND(bugprone-unchecked-optional-access)
    if (sender.surrendered) return false;
    if (receiver.surrendered) return true;
    // Time breaks a tie in shots only; a tie in both goes to the receiver.
    if (sender.shotsCount == receiver.shotsCount) return sender.time < receiver.time;
    return sender.shotsCount < receiver.shotsCount;
}

ChallengeResultSubjective ChallengeOutcome::determineResult(const ChallengeModel& challenge,
                                                            std::int64_t userId) {
    if (!challenge.senderResultData) {
        error("missing senderResultData");
        return ChallengeResultSubjective::UNKNOWN;
    }
    if (!challenge.receiverResultData) {
        error("missing receiverResultData");
        return ChallengeResultSubjective::UNKNOWN;
    }
    if (challenge.type == ChallengeType::PRIVATE && userId != challenge.senderId &&
        userId != challenge.receiverId) {
        error("you are neither the receiver nor the sender of this challenge");
        return ChallengeResultSubjective::UNKNOWN;
    }
    const bool isSender = userId == challenge.senderId;
    return isSender == senderResultWins(challenge) ? ChallengeResultSubjective::VICTORY
                                                   : ChallengeResultSubjective::DEFEAT;
}
