#pragma once
// The game server's client: one method per operation of the server, each a POST of form
// variables that answers later through a result callback (the reply's "data") or a failure
// callback (a ServerError), on the frame loop's thread. It fetches and keeps the server token,
// sends the change journal along as "syncData", named by its "syncId", and takes out of it what
// the server confirmed,
// and routes the server's "not logged in" answer to the application instead of the caller.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/challenges/ChallengeType.h"
#include "data/server/DataLoader.h"
#include "data/server/ServerError.h"
#include "data/server/ServerSettings.h"
#include "data/user/LocalShop.h"
#include "data/user/UnsynchronizedUserData.h"
#include "platform/core/Lifetime.h"

class UserDataController;
class ChallengeModel;
struct ShootingGameResult;

class ServerDataController {
public:
    using ResultCallback = DataLoader::ResultCallback;
    using FailCallback = DataLoader::FailCallback;
    // The Facebook sign-in answers with a login (uid, accessToken, user) or a failure.
    using FacebookResult = std::function<void(const nlohmann::json& login)>;
    using FacebookFail = std::function<void(const std::string& failure)>;

    static constexpr int STATUS_OK = 0;

    // The token is the user record's; the journal is the user-data controller's.
    ServerDataController(ServerSettings settings, UserDataController& userData);
    ServerDataController(const ServerDataController&) = delete;
    ServerDataController& operator=(const ServerDataController&) = delete;
    // Gives back the journal that a request of this controller still carries: its answer can no
    // longer come, and the journal goes with one request at a time.
    ~ServerDataController();

    // Called instead of a caller's failure callback when the server no longer knows the token.
    std::function<void()> notLoggedInCallback;

    const std::string& getToken() const { return token_; }
    const std::string& baseUrl() const { return settings_.baseUrl; }
    // Where the preview picture of a challenge lies on the server.
    std::string screenshotUrl(std::int64_t challengeId) const;

    void getConfig(const std::string& version, ResultCallback result, FailCallback fail = {});
    void userRegister(const std::string& userName, const std::string& pass, const std::string& email,
                      ResultCallback result, FailCallback fail);
    void userFacebookRegister(const std::string& userName, const std::string& email, const std::string& fbId,
                              ResultCallback result, FailCallback fail);
    void userLogin(const std::string& userName, const std::string& pass, ResultCallback result,
                   FailCallback fail);
    void userFacebookLogin(const std::string& fbId, ResultCallback result, FailCallback fail);
    void userGetAll(ResultCallback result, FailCallback fail, int count = 80, int offset = 0,
                    const std::string& search = "");
    // A "not logged in" answer ends it silently.
    void forceSync(std::uint32_t userId, ResultCallback result, FailCallback fail);

    void challengeGetSingle(std::uint32_t challengeId, ResultCallback result, FailCallback fail);
    void challengesGetPersonalList(ResultCallback result, FailCallback fail);
    void challengesGetPublicList(ResultCallback result, FailCallback fail, int count = 200, int offset = 0);
    // screenshot: the preview picture in Base64, or none, which travels as "null".
    void challengesCreatePrivate(const ChallengeModel& challenge,
                                 const std::optional<std::string>& screenshot, ResultCallback result,
                                 FailCallback fail);
    void challengesCreatePublic(const ChallengeModel& challenge, const std::optional<std::string>& screenshot,
                                ResultCallback result, FailCallback fail);
    void challengeAccept(int challengeId, ResultCallback result, FailCallback fail);
    void challengeDecline(int challengeId, ResultCallback result, FailCallback fail);
    void challengeFinish(int challengeId, const ShootingGameResult& gameResult, ResultCallback result,
                         FailCallback fail);
    void challengeViewed(int challengeId, ResultCallback result, FailCallback fail);
    void challengeCancel(int challengeId, ResultCallback result, FailCallback fail);
    void challengePublicReactivate(int challengeId, ResultCallback result, FailCallback fail);
    void challengePublicPlay(int challengeId, ResultCallback result, FailCallback fail);

    void giftList(ResultCallback result, FailCallback fail);
    void giftCreate(std::uint32_t receiverId, int bananas, ResultCallback result, FailCallback fail);
    void giftGet(std::uint32_t giftId, const std::string& fbToken, const std::string& fbPostId,
                 ResultCallback result, FailCallback fail);

    // The shop's purchases: carried out on the device, they answer before they return, with an
    // empty object or with the error 42 (bananas), 43 (gems) or 0 (an item not for sale).
    void shopUnlockProjectile(int itemId, Price price, ResultCallback result, FailCallback fail);
    void shopBuyProjectile(int itemId, int count, int price, ResultCallback result, FailCallback fail);
    void shopBuyProjectilePack(int itemId, int count, Price price, ResultCallback result, FailCallback fail);
    void shopBuyFarmingPack(int itemId, Price price, ResultCallback result, FailCallback fail);
    void shopBuyBananas(const BananaPackVO& item, ResultCallback result, FailCallback fail);

    // Signs in to Facebook with the saved access token ("" for none), or with the login page
    // placed yOffset from the top; no game-server call.
    void userConnectWithFacebook(const std::string& fbToken, FacebookResult result, FacebookFail fail,
                                 int yOffset);

private:
    struct Call {
        std::string url;
        std::optional<HttpFields> vars;
        ResultCallback result;
        FailCallback fail;
        bool skipSynch = false;
        bool callNotLoggedInCallback = true;
    };

    void loadData(Call call);
    void fetchTokenThen(Call call);
    void onNotLoggedIn(bool callNotLoggedInCallback);
    void challengesCreate(const char* label, ChallengeType kind, const ChallengeModel& challenge,
                          const std::optional<std::string>& screenshot, ResultCallback result,
                          FailCallback fail);
    // Runs a purchase of the local shop with this controller's callback pair.
    void shop(const std::function<void(LocalShop&, const LocalShop::Result&, const LocalShop::Failure&)>& buy,
              ResultCallback result, FailCallback fail);
    void challengeCall(const char* label, const char* url, int challengeId, ResultCallback result,
                       FailCallback fail);

    ServerSettings settings_;
    UserDataController& userData_;
    std::string token_;
    DataLoaderFactory dataLoaderFactory_;
    // What the request on its way carries of the journal, until it is answered.
    std::optional<UnsynchronizedUserData::Ticket> journalSent_;
    Lifetime life_;
};
