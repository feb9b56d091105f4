#pragma once
// What the login and registration forms accept before anything is sent: the rules of user
// names, passwords and e-mail addresses, each failure as the error code whose text the player
// sees, and the user name proposed from a Facebook profile. Lengths count characters, not bytes.

#include <optional>
#include <string>
#include <string_view>

namespace AccountRules {

inline constexpr int USERNAME_REQUIRED = 814501;
inline constexpr int USERNAME_TOO_SHORT = 814502;
inline constexpr int USERNAME_TOO_LONG = 814503;
inline constexpr int USERNAME_CHARACTERS = 814506;
inline constexpr int EMAIL_REQUIRED = 154501;
inline constexpr int EMAIL_INVALID = 154505;
inline constexpr int PASSWORD_REQUIRED = 916201;
inline constexpr int PASSWORD_TOO_SHORT = 916202;
inline constexpr int PASSWORD_TOO_LONG = 916203;

inline constexpr std::string_view PASSWORDS_DIFFER = "Passwords don't match!";

// Only the ASCII letters, the digits and "_".
bool validUsername(std::string_view name);
// name@domain.tld with letters, digits, "+", "_" and "-" in the dotted name, letters, digits and
// "-" in the dotted domain, and a last part of 2 to 6 letters.
bool validEmail(std::string_view email);
std::size_t characterCount(std::string_view utf8);
std::string withoutSpaces(std::string_view text);

// The first failing rule: required, too short, too long, characters.
std::optional<int> checkUsername(std::string_view name);
// As checkUsername, but an empty name counts as too short: the name proposed from Facebook.
std::optional<int> checkProposedUsername(std::string_view name);
std::optional<int> checkPassword(std::string_view password);
std::optional<int> checkEmail(std::string_view email);

// Only the ASCII letters and digits, at most the first 20 of them.
std::string stripString(std::string_view text);
// The stripped profile name; when that is too short the stripped profile user name; when that
// is too short too, "user" and the Facebook id.
std::string proposeUsername(std::string_view name, std::string_view userName, std::string_view fbId);

}  // namespace AccountRules
