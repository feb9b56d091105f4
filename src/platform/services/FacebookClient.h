#pragma once
// The Facebook client: Graph requests over HTTP to the address of the settings, a check of an
// access token with "/me", and a login that, with no web view on this platform, is a panel in
// the given viewport where the player pastes or types an access token. The token lives only in
// memory here; whoever keeps it across runs stores it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Lifetime.h"
#include "platform/display/Geometry.h"
#include "platform/host/Http.h"

class DisplayObjectContainer;
class FacebookLoginPanel;

struct FacebookLogin {
    std::string uid;  // the player's Facebook user id
    std::string accessToken;
    nlohmann::json user;  // what "/me" answered: "id", "name", "username", "email"
};

class FacebookClient {
public:
    // Exactly one of the two arrives, once.
    using LoginCallback =
        std::function<void(std::optional<FacebookLogin>, std::optional<std::string> failure)>;
    using GraphCallback =
        std::function<void(std::optional<nlohmann::json> response, std::optional<std::string> failure)>;

    FacebookClient() = default;
    FacebookClient(std::string graphUrl, std::string appId);
    ~FacebookClient();
    FacebookClient(const FacebookClient&) = delete;
    FacebookClient& operator=(const FacebookClient&) = delete;

    bool enabled() const { return !graphUrl_.empty() && !appId_.empty(); }
    const std::string& appId() const { return appId_; }
    const std::string& accessToken() const { return accessToken_; }

    // Checks the token with "/me": a login on success; a failure without a token or when refused.
    void init(std::optional<std::string> accessToken, LoginCallback callback);
    // Shows the login panel over parent in the viewport; the token given there is checked with
    // "/me". Cancelling fails the login.
    void login(DisplayObjectContainer& parent, Rect viewport, const std::vector<std::string>& permissions,
               LoginCallback callback);
    // A Graph request with the current access token, such as a POST to "me/feed".
    void request(const std::string& path, HttpFields params, const std::string& method,
                 GraphCallback callback);

    FacebookLoginPanel* loginPanel() const;
    void closeLogin();

private:
    void checkToken(const std::string& token, LoginCallback callback);

    std::string graphUrl_, appId_, accessToken_;
    std::shared_ptr<FacebookLoginPanel> panel_;
    Lifetime life_;
};
