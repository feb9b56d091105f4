/*
 * Passes the screens' challenge requests on to the server controller and adds local bookkeeping
 * where a request needs it. Playing is the long path: playChallenge fetches the challenge, checks
 * its level, has a public game paid for, and hands over to open, which registers the game as
 * unfinished before the screen starts it; failures end in playFailed. Answers arrive later, so
 * callbacks test one guard before they touch this object and another before they touch the screen.
 * Two registers hold what is under way: the challenges being opened and the view reports not yet
 * answered.
 */
#include "data/challenges/ChallengeIntermediary.h"

#include <algorithm>

#include "data/challenges/ChallengeModel.h"
#include "data/challenges/ChallengeScreen.h"
#include "data/model/ErrorTexts.h"
#include "data/model/JsonRead.h"
#include "data/user/UserDataController.h"

// The callbacks hold the screen by plain reference, which is valid only while its guard is alive.
// Each use of the screen after an answer must therefore come behind a test of life.
void ChallengeIntermediary::playChallenge(int challengeId, ChallengeScreen& screen) {
    const Guard life = screen.screenLife();
    // Only an entry whose screen still lives blocks the call. If the player left the screen during
    // the fetch, its guard is dead, and a new screen may ask for the same challenge and take over
    // the entry.
    if (const auto busy = playing_.find(challengeId); busy != playing_.end() && busy->second.alive()) return;
    playing_[challengeId] = life;
    const Guard mine = life_.guard();
    screen.showWaitingOverlay();
    // One handler serves both requests, the fetch and the payment. It tests mine first because
    // playFailed changes playing_, which is gone once the intermediary is destroyed.
    auto failed = [this, mine, challengeId, &screen, life](const ServerError& e) {
        if (mine.alive()) playFailed(challengeId, e.errorsToMessage(), screen, life);
    };
    serverCtrl_.challengeGetSingle(
        static_cast<std::uint32_t>(challengeId),
        [this, mine, challengeId, &screen, life, failed](const nlohmann::json& data) {
            if (!mine.alive()) return;
            const nlohmann::json* vo = JsonRead::find(data, "challengeData");
            std::optional<ChallengeModel> challenge = vo ? ChallengeModel::fromVO(*vo) : std::nullopt;
            // A level that cannot be built is never paid for nor played.
            if (!challenge || !challenge->mapData()) {
                // The specific message exists only when the level was sent but refused with a
                // reason. An answer without readable "challengeData", or a challenge with no level
                // at all, shows the general text.
                const std::string text = challenge && challenge->mapDataRefusal
                                             ? challenge->mapDataRefusal->message
                                             : std::string(ErrorTexts::message(ErrorTexts::GENERAL));
                playFailed(challengeId, text, screen, life);
                return;
            }
            if (life.alive()) screen.setIncomingChallenge(*challenge);
            // A private game needs no payment call here, so it opens straight from the fetched
            // data.
            if (!challenge->isPublic()) {
                if (life.alive() && screen.isOnStage()) screen.hideWaitingOverlay();
                open(*challenge, false, screen, life);
                return;
            }
            // The payment is asked for only after the level has proved buildable. Its callback
            // takes a copy of the challenge, because the local optional ends with this lambda,
            // before the answer arrives.
            serverCtrl_.challengePublicPlay(
                challenge->id,
                [this, mine, challenge = *challenge, &screen, life](const nlohmann::json& played) {
                    if (!mine.alive()) return;
                    // The user record in the answer is applied before the game opens and whether
                    // or not the screen still lives, since the payment has happened either way.
                    if (const nlohmann::json* user = JsonRead::find(played, "userData"))
                        userData_.setUserData(*user);
                    if (life.alive() && screen.isOnStage()) screen.hideWaitingOverlay();
                    open(challenge, true, screen, life);
                },
                [this, mine, id = challenge->id, failed](const ServerError& e) {
                    // An answer lost on the way may hide a bet the server took: the balance is
                    // asked again, and the game is kept as unfinished, so that it is given up
                    // (and a bet never taken is refused) unless the player plays it now. A
                    // refusal took nothing.
                    if (mine.alive() && e.id != ServerError::STATUS_ERROR) {
                        keepUnfinished(id);
                        if (userData_.onSyncRequested) userData_.onSyncRequested();
                    }
                    // Runs in both cases, refusal or lost answer: it frees the entry in playing_
                    // and shows the message, so that the player can try again.
                    failed(e);
                });
        },
        failed);
}

// Reached with the level already checked and, for a public game, after the payment was confirmed.
// The entry in playing_ goes first, so the challenge can be asked for again whatever happens to
// the screen.
void ChallengeIntermediary::open(const ChallengeModel& challenge, bool isPublic, ChallengeScreen& screen,
                                 const Guard& life) {
    playing_.erase(challenge.id);
    // Registered even when the screen has gone: the bet is paid, and the multiplayer menu
    // reports the game surrendered unless its result reaches the server.
    keepUnfinished(challenge.id);
    const std::optional<MapData>& level = challenge.mapData();
    if (life.alive() && level)
        screen.openSiegeGame(*level, isPublic ? GameMode::PUBLIC : GameMode::CHALLENGE);
}

// Once: a game whose payment answer was lost and which is then played is one unfinished game.
void ChallengeIntermediary::keepUnfinished(int challengeId) {
    const std::vector<int>& ids = userData_.userData().unfinishedChallengesIds;
    if (std::find(ids.begin(), ids.end(), challengeId) == ids.end())
        userData_.registerUnfinishedChallenge(challengeId);
}

// The entry is erased before the screen is tested; otherwise a failure that arrives while the
// screen is off stage would leave the challenge blocked for as long as that screen lives.
void ChallengeIntermediary::playFailed(int challengeId, const std::string& text, ChallengeScreen& screen,
                                       const Guard& life) {
    playing_.erase(challengeId);
    if (!life.alive() || !screen.isOnStage()) return;
    screen.hideWaitingOverlay();
    screen.popError(text);
}

void ChallengeIntermediary::accept(int id, ResultCallback result, FailCallback fail) {
    serverCtrl_.challengeAccept(id, std::move(result), std::move(fail));
}

void ChallengeIntermediary::decline(int id, ResultCallback result, FailCallback fail) {
    serverCtrl_.challengeDecline(id, std::move(result), std::move(fail));
}

void ChallengeIntermediary::finish(int id, const ShootingGameResult& gameResult, ResultCallback result,
                                   FailCallback fail) {
    serverCtrl_.challengeFinish(id, gameResult, std::move(result), std::move(fail));
}

void ChallengeIntermediary::viewPublic(int id, ResultCallback result, FailCallback fail) {
    view(id, std::move(result), std::move(fail));
}

// The preview goes only after the server has confirmed the view; a failed report keeps it for the
// next try. The caller's callback runs first and can still use the picture.
void ChallengeIntermediary::viewPrivate(int id, ResultCallback result, FailCallback fail) {
    view(
        id,
        [id, result = std::move(result)](const nlohmann::json& data) {
            if (result) result(data);
            deletePreview(id);
        },
        std::move(fail));
}

// The report is off the register before its callbacks run, so that a failed one can be sent again.
void ChallengeIntermediary::view(int id, ResultCallback result, FailCallback fail) {
    // Entered before the request is sent, so that viewInFlight answers true from the start and the
    // erase in either callback finds the entry.
    viewsInFlight_.insert(id);
    const Guard mine = life_.guard();
    serverCtrl_.challengeViewed(
        id,
        [this, mine, id, result = std::move(result)](const nlohmann::json& data) {
            // The guard protects only the register. The caller's callback runs even when the
            // intermediary has gone, so it must guard its own captures.
            if (mine.alive()) viewsInFlight_.erase(id);
            if (result) result(data);
        },
        [this, mine, id, fail = std::move(fail)](const ServerError& e) {
            if (mine.alive()) viewsInFlight_.erase(id);
            if (fail) fail(e);
        });
}

// As in viewPrivate, the picture is deleted only on success and after the caller's callback, while
// a failure leaves it in place. The callback captures the id alone, so it does not depend on this
// object's life.
void ChallengeIntermediary::cancel(int id, ResultCallback result, FailCallback fail) {
    serverCtrl_.challengeCancel(
        id,
        [id, result = std::move(result)](const nlohmann::json& data) {
            if (result) result(data);
            deletePreview(id);
        },
        std::move(fail));
}

void ChallengeIntermediary::reactivatePublic(int id, ResultCallback result, FailCallback fail) {
    serverCtrl_.challengePublicReactivate(id, std::move(result), std::move(fail));
}

void ChallengeIntermediary::getSingle(std::uint32_t id, ResultCallback result, FailCallback fail) {
    serverCtrl_.challengeGetSingle(id, std::move(result), std::move(fail));
}

void ChallengeIntermediary::getListPersonal(ResultCallback result, FailCallback fail) {
    serverCtrl_.challengesGetPersonalList(std::move(result), std::move(fail));
}

void ChallengeIntermediary::getListPublic(ResultCallback result, FailCallback fail, int count, int offset) {
    serverCtrl_.challengesGetPublicList(std::move(result), std::move(fail), count, offset);
}
