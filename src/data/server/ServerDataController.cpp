#include "data/server/ServerDataController.h"

#include "data/model/JsonRead.h"
#include "data/user/UserDataController.h"
#include "engine/social/FacebookAPI.h"
#include "global/Log.h"

ServerDataController::ServerDataController(ServerSettings settings, UserDataController& userData)
    : settings_(std::move(settings)),
      userData_(userData),
      token_(userData.userData().token.value_or("")),
      dataLoaderFactory_(settings_.baseUrl, token_, settings_.timeoutSeconds) {}

ServerDataController::~ServerDataController() {
    if (journalSent_) userData_.unsynchedUserData().release(*journalSent_);
}

std::string ServerDataController::screenshotUrl(std::int64_t challengeId) const {
    return settings_.baseUrl + "/web/screenshots/" + std::to_string(challengeId) + ".jpg";
}

void ServerDataController::loadData(Call call) {
    if (token_.empty()) {
        fetchTokenThen(std::move(call));
        return;
    }
    // The journal goes with one request at a time, and its batch goes again with the next
    // request, under the same id, unless the server confirms it.
    auto& journal = userData_.unsynchedUserData();
    std::optional<UnsynchronizedUserData::Ticket> ticket;
    if (!call.skipSynch && call.vars) {
        ticket = journal.takeForRequest();
        if (ticket) {
            call.vars->emplace_back("syncData", ticket->syncData);
            call.vars->emplace_back("syncId", ticket->syncId);
            journalSent_ = ticket;
        }
    }
    DataLoader::SyncCallback sync = [this, ticket](std::optional<int> syncResult) {
        constexpr int SUCCESS = 1;
        if (!ticket) return;
        if (journalSent_ && journalSent_->id == ticket->id) journalSent_.reset();
        auto& j = userData_.unsynchedUserData();
        if (syncResult == SUCCESS)
            j.confirm(*ticket);
        else
            j.release(*ticket);
    };
    const bool callNotLoggedIn = call.callNotLoggedInCallback;
    FailCallback fail = [this, fail = std::move(call.fail), callNotLoggedIn](const ServerError& e) {
        if (e.hasErrorCode(ServerError::ERR_NOT_LOGGED_IN)) {
            onNotLoggedIn(callNotLoggedIn);
            return;
        }
        if (fail) fail(e);
    };
    dataLoaderFactory_.getDataLoader().load(call.url, call.vars, std::move(call.result), std::move(fail),
                                            std::move(sync), life_.guard());
}

void ServerDataController::fetchTokenThen(Call call) {
    FailCallback fail = call.fail;
    auto onToken = [this, call = std::move(call)](const nlohmann::json& data) mutable {
        // Calls made while no token was held each asked for one. The first token to come is kept
        // and the later calls go with it: a sign-in makes the token it went out with the player's,
        // and a token that came after it, kept in its place, would be nobody's.
        if (!token_.empty()) {
            loadData(std::move(call));
            return;
        }
        const std::string token = JsonRead::readString(data, "token", "");
        if (token.empty()) {
            if (call.fail) call.fail(ServerError(ServerError::DATA_ERROR));
            return;
        }
        token_ = token;
        dataLoaderFactory_.token = token;
        userData_.setToken(token);
        loadData(std::move(call));
    };
    // The token request carries no variables and no journal; a "syncResult" in its reply is ignored.
    dataLoaderFactory_.getDataLoader().load("/auth/token", std::nullopt, std::move(onToken), std::move(fail),
                                            {}, life_.guard());
}

void ServerDataController::onNotLoggedIn(bool callNotLoggedInCallback) {
    Log::error("3: NOT LOGGED IN");
    // The factory keeps the refused token, so the next token request still names it.
    token_.clear();
    if (callNotLoggedInCallback && notLoggedInCallback) notLoggedInCallback();
}

void ServerDataController::userConnectWithFacebook(const std::string& fbToken, FacebookResult result,
                                                   FacebookFail fail, int yOffset) {
    logf("userConnectWithFacebook", {std::to_string(yOffset)}, Log::CND_SERVER_DATA);
    auto answer = [result = std::move(result), fail = std::move(fail)](std::optional<FacebookLogin> login,
                                                                       std::optional<std::string> failure) {
        if (login && result)
            result({{"uid", login->uid}, {"accessToken", login->accessToken}, {"user", login->user}});
        if (failure && fail) fail(*failure);
    };
    FacebookAPI::getInstance().init(std::move(answer),
                                    fbToken.empty() ? std::nullopt : std::optional(fbToken), yOffset);
}
