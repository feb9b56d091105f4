// The endpoints of the game server, one method each: the variables of the call and whether the
// journal goes along. Arguments that hold a password or a token are never logged.

#include "data/challenges/ChallengeModel.h"
#include "data/model/ShootingGameResult.h"
#include "data/server/ServerDataController.h"
#include "global/Log.h"

namespace {

// Only what the caller lists in args is passed on, so each method decides which of its arguments
// reach the log. The methods call it before loadData, so a call that must first fetch a token is
// still logged once here: only loadData runs again when the token arrives.
void logCall(std::string_view label, const std::vector<std::string>& args = {}) {
    logf(label, args, Log::CND_SERVER_DATA);
}

// Takes 64 bits so that the unsigned 32-bit ids and the signed int arguments both convert without
// a change of value: the id 4294967295 stays "4294967295" and -1 stays "-1". With an int parameter
// the large id would turn negative.
std::string text(std::int64_t n) { return std::to_string(n); }

}  // namespace

void ServerDataController::getConfig(const std::string& version, ResultCallback result, FailCallback fail) {
    logCall("getConfig", {version});
    // The fifth member is skipSynch: true leaves the journal untaken, so its batch waits for a
    // later request. The token rule still holds: with none held, loadData asks for one before it
    // sends this call.
    loadData({"/config/get", HttpFields{{"version", version}}, std::move(result), std::move(fail), true});
}

void ServerDataController::userRegister(const std::string& userName, const std::string& pass,
                                        const std::string& email, ResultCallback result, FailCallback fail) {
    logCall("userRegister", {userName, email});
    HttpFields vars{{"userName", userName}, {"userPassword", pass}, {"userEmail", email}};
    // skipSynch keeps its default of false, so a registration carries the journal along, unlike
    // the two logins below.
    loadData({"/user/register", std::move(vars), std::move(result), std::move(fail)});
}

void ServerDataController::userFacebookRegister(const std::string& userName, const std::string& email,
                                                const std::string& fbId, ResultCallback result,
                                                FailCallback fail) {
    logCall("userFacebookRegister", {userName, email, fbId});
    // Goes to the same address as userRegister. What tells the two kinds of registration apart in
    // the request is the field set, with userFacebookId in the place of userPassword.
    HttpFields vars{{"userName", userName}, {"userEmail", email}, {"userFacebookId", fbId}};
    loadData({"/user/register", std::move(vars), std::move(result), std::move(fail)});
}

void ServerDataController::userLogin(const std::string& userName, const std::string& pass,
                                     ResultCallback result, FailCallback fail) {
    logCall("userLogin", {userName});
    HttpFields vars{{"userName", userName}, {"userPassword", pass}};
    // With skipSynch true no ticket is taken from the journal and no syncData or syncId field is
    // added. Changing it to false would send the changes recorded so far with the login request
    // itself.
    loadData({"/user/login", std::move(vars), std::move(result), std::move(fail), true});
}

void ServerDataController::userFacebookLogin(const std::string& fbId, ResultCallback result,
                                             FailCallback fail) {
    logCall("userFacebookLogin", {fbId});
    loadData({"/user/login", HttpFields{{"userFacebookId", fbId}}, std::move(result), std::move(fail), true});
}

void ServerDataController::userGetAll(ResultCallback result, FailCallback fail, int count, int offset,
                                      const std::string& search) {
    logCall("userGetAll", {text(count), text(offset), search});
    // The search field goes even when it is the default empty string, so the request has these
    // three fields whatever the caller leaves out.
    HttpFields vars{{"count", text(count)}, {"offset", text(offset)}, {"search", search}};
    loadData({"/user/get", std::move(vars), std::move(result), std::move(fail)});
}

void ServerDataController::forceSync(std::uint32_t userId, ResultCallback result, FailCallback fail) {
    logCall("forceSync", {text(userId)});
    // The two flags are skipSynch and callNotLoggedInCallback. The first false lets the journal go
    // along if it has a batch to give. The second keeps notLoggedInCallback from running when the
    // server answers with code 2. In that case fail is not called either, so a caller must not
    // count on one of its callbacks running. onNotLoggedIn still clears the token, and the next
    // call fetches a new one first.
    loadData({"/user/get", HttpFields{{"userId", text(userId)}}, std::move(result), std::move(fail), false,
              false});
}

void ServerDataController::challengeGetSingle(std::uint32_t challengeId, ResultCallback result,
                                              FailCallback fail) {
    logCall("challengeGetSingle", {text(challengeId)});
    loadData({"/challenge/get", HttpFields{{"challengeId", text(challengeId)}}, std::move(result),
              std::move(fail)});
}

void ServerDataController::challengesGetPersonalList(ResultCallback result, FailCallback fail) {
    logCall("challengesGetPersonalList");
    // An empty set, not none: the token and the journal still go.
    loadData({"/challenge/getPersonalList", HttpFields{}, std::move(result), std::move(fail)});
}

void ServerDataController::challengesGetPublicList(ResultCallback result, FailCallback fail, int count,
                                                   int offset) {
    logCall("challengesGetPublic", {text(count), text(offset)});
    HttpFields vars{{"count", text(count)}, {"offset", text(offset)}};
    loadData({"/challenge/getPublicList", std::move(vars), std::move(result), std::move(fail)});
}

void ServerDataController::challengesCreatePrivate(const ChallengeModel& challenge,
                                                   const std::optional<std::string>& screenshot,
                                                   ResultCallback result, FailCallback fail) {
    challengesCreate("challengesCreatePrivate", ChallengeType::PRIVATE, challenge, screenshot,
                     std::move(result), std::move(fail));
}

void ServerDataController::challengesCreatePublic(const ChallengeModel& challenge,
                                                  const std::optional<std::string>& screenshot,
                                                  ResultCallback result, FailCallback fail) {
    challengesCreate("challengesCreatePublic", ChallengeType::PUBLIC, challenge, screenshot,
                     std::move(result), std::move(fail));
}

void ServerDataController::challengesCreate(const char* label, ChallengeType kind,
                                            const ChallengeModel& challenge,
                                            const std::optional<std::string>& screenshot,
                                            ResultCallback result, FailCallback fail) {
    // The kind reaches the request only through this JSON: both kinds go to /challenge/create, and
    // no separate field names the kind. The text is made once, so the data logged here and the
    // data sent are the same.
    const std::string challengeData = challenge.toJson(kind);
    logCall(label, {challengeData});
    // The picture is not among the arguments of logCall above. value_or replaces only a missing
    // picture: an optional that holds an empty string sends an empty field, not "null".
    HttpFields vars{{"challengeData", challengeData}, {"screenshot", screenshot.value_or("null")}};
    loadData({"/challenge/create", std::move(vars), std::move(result), std::move(fail)});
}

void ServerDataController::challengeCall(const char* label, const char* url, int challengeId,
                                         ResultCallback result, FailCallback fail) {
    logCall(label, {text(challengeId)});
    // The url is copied into the Call's string, so the pointer need not outlive this method. Both
    // flags keep their defaults: the journal goes along, and a "not logged in" answer runs
    // notLoggedInCallback, if set, in place of fail.
    loadData({url, HttpFields{{"challengeId", text(challengeId)}}, std::move(result), std::move(fail)});
}

void ServerDataController::challengeAccept(int id, ResultCallback result, FailCallback fail) {
    // The label goes to the log alone and differs from the method's name: a search of the log
    // needs "challengesAccept", and likewise "challengesDecline" for the next method.
    challengeCall("challengesAccept", "/challenge/accept", id, std::move(result), std::move(fail));
}

void ServerDataController::challengeDecline(int id, ResultCallback result, FailCallback fail) {
    challengeCall("challengesDecline", "/challenge/decline", id, std::move(result), std::move(fail));
}

void ServerDataController::challengeFinish(int id, const ShootingGameResult& gameResult,
                                           ResultCallback result, FailCallback fail) {
    // challengeCall sends the id alone, so the second field needs a loadData of its own. The
    // result is turned into text before this method returns, so gameResult need not outlive the
    // call even when a token must be fetched first.
    const std::string resultData = gameResult.toJson();
    logCall("challengeFinish", {text(id), resultData});
    HttpFields vars{{"challengeId", text(id)}, {"gameResultData", resultData}};
    loadData({"/challenge/finish", std::move(vars), std::move(result), std::move(fail)});
}

void ServerDataController::challengeViewed(int id, ResultCallback result, FailCallback fail) {
    challengeCall("challengeViewed", "/challenge/view", id, std::move(result), std::move(fail));
}

void ServerDataController::challengeCancel(int id, ResultCallback result, FailCallback fail) {
    challengeCall("challengeCancel", "/challenge/cancel", id, std::move(result), std::move(fail));
}

void ServerDataController::challengePublicReactivate(int id, ResultCallback result, FailCallback fail) {
    challengeCall("challengePublicReactivate", "/challenge/reactivate", id, std::move(result),
                  std::move(fail));
}

void ServerDataController::challengePublicPlay(int id, ResultCallback result, FailCallback fail) {
    challengeCall("challengePublicPlay", "/challenge/play", id, std::move(result), std::move(fail));
}

void ServerDataController::giftList(ResultCallback result, FailCallback fail) {
    // No variable set at all: the token alone goes, never the journal.
    loadData({"/gift/list", std::nullopt, std::move(result), std::move(fail)});
}

void ServerDataController::giftCreate(std::uint32_t receiverId, int bananas, ResultCallback result,
                                      FailCallback fail) {
    // Unlike the shop's purchases, a gift is a request to the server; the user record is not
    // changed here.
    HttpFields vars{{"receiverId", text(receiverId)}, {"bananas", text(bananas)}};
    loadData({"/gift/create", std::move(vars), std::move(result), std::move(fail)});
}

void ServerDataController::giftGet(std::uint32_t giftId, const std::string& fbToken,
                                   const std::string& fbPostId, ResultCallback result, FailCallback fail) {
    // fbToken travels in the request, and this method has no logCall. One added with the full
    // argument list would pass the token to the log.
    HttpFields vars{{"giftId", text(giftId)}, {"fbToken", fbToken}, {"fbPostId", fbPostId}};
    loadData({"/gift/get", std::move(vars), std::move(result), std::move(fail)});
}
