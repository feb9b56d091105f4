/*
 * Answers the two Graph requests from memory: the access token picks the user, and either request
 * is refused when the token is unknown. A post is appended to a list that postExists searches
 * later, which is how a gift claim gets checked. Nothing here locks; DevServer makes its calls
 * while holding its own mutex.
 */
#include "devserver/DevFacebook.h"

namespace devserver {

DevFacebook::Answer DevFacebook::refused() {
    return {
        400,
        {{"error", {{"message", "Invalid OAuth access token."}, {"type", "OAuthException"}, {"code", 190}}}}};
}

std::optional<DevFacebook::Answer> DevFacebook::handle(const std::string& method, const std::string& path,
                                                       const Form& fields) {
    const std::string token = field(fields, "access_token");
    const auto user = users_.find(token);
    if (path == "/me") {
        if (user == users_.end()) return refused();
        const DevFacebookUser& u = user->second;
        return Answer{200, {{"id", u.id}, {"name", u.name}, {"username", u.username}, {"email", u.email}}};
    }
    if (path == "/me/feed" && method == "POST") {
        if (user == users_.end()) return refused();
        // The number runs over the posts of all users, so ids stay distinct while posts are only
        // added: "7_1", then "9_2".
        DevFacebookPost post{user->second.id + "_" + std::to_string(posts_.size() + 1), token, fields};
        post.fields.erase("access_token");
        posts_.push_back(post);
        return Answer{200, {{"id", post.id}}};
    }
    return std::nullopt;
}

bool DevFacebook::postExists(const std::string& accessToken, const std::string& postId) const {
    for (const auto& p : posts_) {
        if (p.id == postId && p.accessToken == accessToken) return true;
    }
    return false;
}

}  // namespace devserver
