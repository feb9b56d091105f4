#pragma once
// A stand-in for the two Graph requests the game makes of Facebook: "/me" to check an access
// token and learn who it belongs to, and a post to "me/feed". Players are known by their access
// tokens; posts are kept so that a gift claim can be checked against them.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Wire.h"

namespace devserver {

struct DevFacebookUser {
    std::string accessToken, id, name, username, email;
};

struct DevFacebookPost {
    std::string id, accessToken;
    Form fields;  // what the game posted, the token left out
};

class DevFacebook {
public:
    struct Answer {
        int status = 200;
        json body;
    };

    void addUser(DevFacebookUser user) { users_[user.accessToken] = std::move(user); }
    // A path below the Graph prefix, such as "/me" or "/me/feed"; none for any other.
    std::optional<Answer> handle(const std::string& method, const std::string& path, const Form& fields);
    bool postExists(const std::string& accessToken, const std::string& postId) const;
    const std::vector<DevFacebookPost>& posts() const { return posts_; }

private:
    static Answer refused();
    std::map<std::string, DevFacebookUser> users_;
    std::vector<DevFacebookPost> posts_;
};

}  // namespace devserver
