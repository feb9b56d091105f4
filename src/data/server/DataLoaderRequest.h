#pragma once
// The transport of one call: a POST of form variables to the server's address and path, with
// the token added when the loader has one. No address means no connection: the request fails
// at once as a device without network would.

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/host/Http.h"

class DataLoaderRequest {
public:
    using Done = std::function<void(const HttpResult&)>;

    DataLoaderRequest(std::string url, std::string token, double timeoutSeconds)
        : url_(std::move(url)), token_(std::move(token)), timeoutSeconds_(timeoutSeconds) {}

    // The variables that go: vars, and "token" when the loader holds one (a request without
    // variables then carries the token alone).
    HttpFields fields(const std::optional<HttpFields>& vars) const;
    void load(const std::string& urlAddon, const std::optional<HttpFields>& vars, Done done,
              Guard owner) const;

private:
    std::string url_, token_;
    double timeoutSeconds_;
};
