/*
 * Talks to the Graph address through Http and reduces each reply to either a JSON object or a
 * failure text in readAnswer(). Both init() and the panel opened by login() end in checkToken(),
 * which keeps a token only after "/me" has accepted it; request() then sends that stored token
 * along. Replies are tied to life_.guard(), because their callbacks use this client.
 */
#include "platform/services/FacebookClient.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/services/FacebookLoginPanel.h"

namespace {

constexpr int HTTP_OK = 200, HTTP_ERROR = 400;
// Graph answers are small; anything deeper is not one.
constexpr std::size_t MAX_DEPTH = 32;

// Walks the tree with its own list instead of recursion, so deep nesting cannot exhaust the call
// stack. The root counts as depth 1: an object holding a string reaches depth 2, and a node at
// depth 33 is refused.
bool shallow(const nlohmann::json& value) {
    std::vector<std::pair<const nlohmann::json*, std::size_t>> todo{{&value, 1}};
    while (!todo.empty()) {
        // Taken by value, since pop_back() destroys the element it came from.
        const auto [node, depth] = todo.back();
        todo.pop_back();
        if (depth > MAX_DEPTH) return false;
        if (node->is_structured())
            for (const auto& child : *node) todo.push_back({&child, depth + 1});
    }
    return true;
}

// The answer's object, or the failure's text.
std::pair<std::optional<nlohmann::json>, std::optional<std::string>> readAnswer(const HttpResult& r) {
    if (!r.ok()) return {std::nullopt, r.errorText};
    // With the last argument false, bad JSON gives a discarded value instead of an exception.
    nlohmann::json body = nlohmann::json::parse(r.text(), nullptr, false);
    const bool readable = !body.is_discarded() && body.is_object() && shallow(body);
    if (r.status >= HTTP_OK && r.status < HTTP_ERROR && readable) return {body, std::nullopt};
    if (readable && body.contains("error") && body["error"].is_object() &&
        body["error"].contains("message") && body["error"]["message"].is_string())
        return {std::nullopt, body["error"]["message"].get<std::string>()};
    // A reply with status 200 ends here too when its body is not a usable JSON object.
    return {std::nullopt, "Facebook answered with HTTP status " + std::to_string(r.status)};
}

}  // namespace

FacebookClient::FacebookClient(std::string graphUrl, std::string appId)
    : graphUrl_(std::move(graphUrl)), appId_(std::move(appId)) {}

FacebookClient::~FacebookClient() { closeLogin(); }

void FacebookClient::init(std::optional<std::string> accessToken, LoginCallback callback) {
    // A client without its address or id fails inside the call itself, before any request is made.
    if (!enabled()) {
        callback(std::nullopt, "Facebook is not set up");
        return;
    }
    if (!accessToken || accessToken->empty()) {
        callback(std::nullopt, "No access token");
        return;
    }
    checkToken(*accessToken, std::move(callback));
}

void FacebookClient::checkToken(const std::string& token, LoginCallback callback) {
    Http::get(
        graphUrl_ + "/me?" + Http::formEncode({{"access_token", token}}),
        [this, token, callback = std::move(callback)](const HttpResult& r) {
            auto [answer, failure] = readAnswer(r);
            if (!answer || !(*answer).contains("id") || !(*answer)["id"].is_string()) {
                callback(std::nullopt, failure.value_or("Facebook gave no user id"));
                return;
            }
            // Stored only now, so a refused token leaves the previous one in use.
            accessToken_ = token;
            callback(FacebookLogin{(*answer)["id"].get<std::string>(), token, *answer}, std::nullopt);
        },
        life_.guard());
}

void FacebookClient::login(DisplayObjectContainer& parent, Rect viewport,
                           const std::vector<std::string>& permissions, LoginCallback callback) {
    closeLogin();
    if (!enabled()) {
        callback(std::nullopt, "Facebook is not set up");
        return;
    }
    // Submit and cancel share one callback, as either may end the login.
    auto shared = std::make_shared<LoginCallback>(std::move(callback));
    panel_ = std::make_shared<FacebookLoginPanel>(viewport, permissions);
    panel_->onSubmit = [this, shared](const std::string& token) {
        closeLogin();
        checkToken(token, *shared);
    };
    panel_->onCancel = [this, shared] {
        closeLogin();
        (*shared)(std::nullopt, "Login cancelled");
    };
    // The panel must have its parent before takeFocus(), which looks for the stage to set the
    // focus on.
    parent.addChild(panel_);
    panel_->takeFocus();
}

void FacebookClient::request(const std::string& path, HttpFields params, const std::string& method,
                             GraphCallback callback) {
    if (!enabled()) {
        callback(std::nullopt, "Facebook is not set up");
        return;
    }
    // Empty until a token has passed checkToken().
    params.emplace_back("access_token", accessToken_);
    // "me/feed" and "/me/feed" give the same URL.
    const std::string url = graphUrl_ + (path.starts_with('/') ? "" : "/") + path;
    auto done = [callback = std::move(callback)](const HttpResult& r) {
        auto [answer, failure] = readAnswer(r);
        callback(std::move(answer), std::move(failure));
    };
    // Any method other than "POST" is sent as a GET, with its fields in the query.
    if (method == "POST")
        Http::post(url, params, std::move(done), life_.guard());
    else
        Http::get(url + "?" + Http::formEncode(params), std::move(done), life_.guard());
}

FacebookLoginPanel* FacebookClient::loginPanel() const { return panel_.get(); }

void FacebookClient::closeLogin() {
    if (!panel_) return;
    // The panel may be the one calling: it stays in memory until the frame ends.
    auto panel = std::move(panel_);
    // The move has already emptied panel_, so a nested closeLogin() returns at once. Dropping the
    // callbacks keeps a late tap or key from reaching this client.
    panel->onSubmit = nullptr;
    panel->onCancel = nullptr;
    // Done before the removal, while the panel can still find its stage.
    panel->releaseFocus();
    panel->removeFromParent(true);
}
