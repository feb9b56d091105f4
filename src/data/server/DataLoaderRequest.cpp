/*
 * Adds the token to a call's variables and posts them with the loader's timeout.
 */
#include "data/server/DataLoaderRequest.h"

HttpFields DataLoaderRequest::fields(const std::optional<HttpFields>& vars) const {
    HttpFields out = vars.value_or(HttpFields{});
    if (!token_.empty()) out.emplace_back("token", token_);
    return out;
}

void DataLoaderRequest::load(const std::string& urlAddon, const std::optional<HttpFields>& vars, Done done,
                             Guard owner) const {
    // Without a server address the path is dropped too, so Http gets an empty address.
    Http::post(url_.empty() ? std::string() : url_ + urlAddon, fields(vars), std::move(done),
               std::move(owner), timeoutSeconds_);
}
