#pragma once
// One call of the game server and its reply: sends the variables, writes the reply to the log
// with its secrets blanked, reads the envelope and hands out the data or a ServerError. A
// loader is made for every call and never reused; the factory gives new loaders the server's
// address and the token of the moment.

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/server/DataLoaderRequest.h"
#include "data/server/ServerError.h"
#include "platform/core/Lifetime.h"

class DataLoader {
public:
    using ResultCallback = std::function<void(const nlohmann::json& data)>;
    using FailCallback = std::function<void(const ServerError& error)>;
    // Told once per call, before the result or the failure: the reply's "syncResult", or none
    // when it had none, an unusable one, or no reply came.
    using SyncCallback = std::function<void(std::optional<int> syncResult)>;

    // Logged text of a reply is cut here; a page of a wrong address can be long.
    static constexpr std::size_t MAX_LOGGED = 4096;

    DataLoader(std::string url, std::string token, double timeoutSeconds)
        : url_(std::move(url)), request_(url_, std::move(token), timeoutSeconds) {}

    void load(const std::string& urlAddon, const std::optional<HttpFields>& vars,
              ResultCallback resultCallback, FailCallback failCallback, SyncCallback syncResponseCallback,
              Guard owner) const;

private:
    struct Call;
    static void onReply(const Call& call, const HttpResult& reply);
    static void onFail(const Call& call, const HttpResult& reply);

    std::string url_;
    DataLoaderRequest request_;
};

class DataLoaderFactory {
public:
    DataLoaderFactory(std::string urlRoot, std::string token, double timeoutSeconds)
        : token(std::move(token)), urlRoot_(std::move(urlRoot)), timeoutSeconds_(timeoutSeconds) {}

    // The token that new loaders carry.
    std::string token;

    DataLoader getDataLoader() const { return DataLoader(urlRoot_, token, timeoutSeconds_); }
    const std::string& urlRoot() const { return urlRoot_; }

private:
    std::string urlRoot_;
    double timeoutSeconds_;
};
