/*
 * Sends the report through the public or the private call of the challenge intermediary and leaves
 * the rest to the success callback. That callback keeps its own copy of the challenge, and a
 * pointer to the context, which must outlive the request.
 */
#include "screens/multiplayer/ChallengeViewReport.h"

#include "data/Conf.h"
#include "data/challenges/ChallengeIntermediary.h"
#include "data/challenges/ChallengeResultSubjective.h"
#include "data/model/JsonRead.h"
#include "data/user/UserDataController.h"
#include "global/AppContext.h"
#include "platform/display/Stage.h"
#include "ui/popups/Alerto.h"

bool ChallengeViewReport::send(AppContext& context, const ChallengeModel& challenge,
                               std::function<void()> done, std::function<void(const ServerError&)> failed,
                               Done when, std::function<void()> taken) {
    const int id = challenge.id;
    if (context.challenges->viewInFlight(id)) return false;
    AppContext* ctx = &context;
    auto onSuccess = [ctx, challenge, done = std::move(done), when,
                      taken = std::move(taken)](const nlohmann::json& data) {
        UserDataController& user = *ctx->userDataCtrl;
        // The server's record goes in before the offsets below, which would otherwise be
        // overwritten by it.
        if (const nlohmann::json* record = JsonRead::find(data, "userData")) user.setUserData(*record);
        if (!challenge.isPublic()) user.offsetBananas(Conf::ig().REWARD_FOR_MULTI);
        // An expired challenge has no result to judge.
        const bool judged = challenge.senderResultData && challenge.receiverResultData;
        const bool won = judged && ChallengeOutcome::isVictory(
                                       ChallengeOutcome::determineResult(challenge, user.userData().userId));
        if (won) user.offsetFarmingGames(1);
        if (taken) taken();
        if (won) {
            // With no stage there is no message to wait for, so `done` runs below even for
            // afterMessage; otherwise the message takes it over and the return keeps it from
            // running twice.
            Alerto* message = ctx->stage ? Alerto::addTo(ctx->stage, FARMING_GAME_WON) : nullptr;
            if (message && when == Done::afterMessage) {
                message->addDeathListener(done);
                return;
            }
        }
        if (done) done();
    };
    if (challenge.isPublic())
        context.challenges->viewPublic(id, std::move(onSuccess), std::move(failed));
    else
        context.challenges->viewPrivate(id, std::move(onSuccess), std::move(failed));
    return true;
}
