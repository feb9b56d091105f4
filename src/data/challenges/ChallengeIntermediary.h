#pragma once
// The one way through which the screens run a challenge's life: create it with its level's
// preview picture, fetch it, play it (paying a public game's bet first), accept, decline,
// finish, mark it viewed, cancel it, reactivate a public game, and list challenges. Around the
// server's calls it keeps the unfinished-challenge register and the local preview copies.

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "data/server/ServerDataController.h"

class ChallengeModel;
class ChallengeScreen;
class UserDataController;
struct ShootingGameResult;

class ChallengeIntermediary {
public:
    using ResultCallback = ServerDataController::ResultCallback;
    using FailCallback = ServerDataController::FailCallback;

    ChallengeIntermediary(ServerDataController& serverCtrl, UserDataController& userData)
        : serverCtrl_(serverCtrl), userData_(userData) {}

    // Fetches the challenge and opens its game; a public game is paid for first. The screen's
    // waiting overlay stays up until the game opens or the call fails, so that nothing can be
    // asked twice meanwhile; a second call for a challenge on its way is ignored.
    void playChallenge(int challengeId, ChallengeScreen& currentScreen);
    // The record gets its new id after the result callback has run.
    void createPrivate(const std::shared_ptr<ChallengeModel>& challenge, ResultCallback result,
                       FailCallback fail);
    void createPublic(const std::shared_ptr<ChallengeModel>& challenge, ResultCallback result,
                      FailCallback fail);
    void accept(int challengeId, ResultCallback result, FailCallback fail);
    void decline(int challengeId, ResultCallback result, FailCallback fail);
    void finish(int challengeId, const ShootingGameResult& gameResult, ResultCallback result,
                FailCallback fail);
    void viewPublic(int challengeId, ResultCallback result, FailCallback fail);
    // Both delete the local preview copy after their result.
    void viewPrivate(int challengeId, ResultCallback result, FailCallback fail);
    // A view report of the challenge is on its way.
    bool viewInFlight(int challengeId) const { return viewsInFlight_.contains(challengeId); }
    void cancel(int challengeId, ResultCallback result, FailCallback fail);
    void reactivatePublic(int challengeId, ResultCallback result, FailCallback fail);
    void getSingle(std::uint32_t challengeId, ResultCallback result, FailCallback fail);
    void getListPersonal(ResultCallback result, FailCallback fail);
    void getListPublic(ResultCallback result, FailCallback fail, int count = 200, int offset = 0);

private:
    void create(const std::shared_ptr<ChallengeModel>& challenge, bool isPublic, ResultCallback result,
                FailCallback fail);
    void open(const ChallengeModel& challenge, bool isPublic, ChallengeScreen& screen, const Guard& life);
    void view(int challengeId, ResultCallback result, FailCallback fail);
    void playFailed(int challengeId, const std::string& text, ChallengeScreen& screen, const Guard& life);
    void keepUnfinished(int challengeId);
    // The base-64 preview of the level, or none when it cannot be read as a picture.
    static std::optional<std::string> previewOf(int levelNum);
    static void copyPreview(int levelNum, int challengeId);
    static void deletePreview(int challengeId);

    ServerDataController& serverCtrl_;
    UserDataController& userData_;
    // Challenges between the first request of playChallenge and their game, with the life of
    // the screen that asked: once it has gone, the challenge may be asked for again.
    std::map<int, Guard> playing_;
    std::set<int> viewsInFlight_;
    Lifetime life_;
};
