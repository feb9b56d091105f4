#pragma once
// Signs the player in to Facebook (with the access token saved in the user record, or through
// the login page below the caller's title bar) and posts to the player's feed when a banana
// gift is claimed. It keeps no token of its own: the user record does.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/EventDispatcher.h"
#include "platform/host/Http.h"
#include "platform/services/FacebookClient.h"

class FacebookLoginPanel;

class FacebookAPI : public EventDispatcher {
public:
    static constexpr const char* REFUSAL =
        "Error: Instantiation failed: Use FacebookAPI.getInstance() instead of new.";

    // (login, none) on success, (none, failure) otherwise.
    using Callback = FacebookClient::LoginCallback;
    using PostCallback = FacebookClient::GraphCallback;

    // Set at start-up: an iOS device asks for fewer permissions.
    static inline bool iOS = false;

    // The one instance, made on first use.
    static FacebookAPI& getInstance();
    // Any construction but getInstance's raises REFUSAL.
    FacebookAPI();

    // Checks the token with "/me"; when there is none or it is refused, the login page instead.
    void init(Callback callback, std::optional<std::string> accessToken, int yOffset);
    void login(Callback callback);
    // A POST of obj's fields to "me/feed"; the response holds the new post's "id".
    void post(const HttpFields& obj, PostCallback callback);
    FacebookLoginPanel* getWebView() const;
    void dispose();

    std::vector<std::string> permissions() const;
    int yOffset() const { return yOffset_; }

private:
    int yOffset_ = 0;
};
