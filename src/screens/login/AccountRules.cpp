/*
 * Checks typed account data before it is sent and answers with an error code, or with std::nullopt
 * when the text passes. The check functions test presence and length first and leave the
 * characters to validUsername and validEmail; the latter cuts the address into pieces with split
 * and tests them with nonEmptyOf. proposeUsername draws on stripString to make a name from profile
 * data. Nothing here keeps state.
 */
#include "screens/login/AccountRules.h"

#include <algorithm>
#include <vector>

#include "global/Const.h"

namespace {

// Compares ASCII ranges, so the locale plays no part and the bytes of non-ASCII characters simply
// fail.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAlnum(char c) { return isLetter(c) || isDigit(c); }

// Empty parts are kept: "a..b" cut at '.' gives "a", "" and "b", and an empty text gives one empty
// part. validEmail relies on this to refuse misplaced dots. The parts are views into text and must
// not outlive it.
std::vector<std::string_view> split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    // Runs one step past the last character, so that the end of the text closes the final part.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == at) {
            parts.push_back(text.substr(from, i - from));
            from = i + 1;
        }
    }
    return parts;
}

template <class Allowed>
bool nonEmptyOf(std::string_view part, Allowed allowed) {
    // std::all_of holds for an empty range, hence the separate test for emptiness.
    return !part.empty() && std::all_of(part.begin(), part.end(), allowed);
}

}  // namespace

namespace AccountRules {

bool validUsername(std::string_view name) {
    return std::all_of(name.begin(), name.end(), [](char c) { return isAlnum(c) || c == '_'; });
}

bool validEmail(std::string_view email) {
    const auto at = split(email, '@');
    // Exactly one '@' gives two parts; none gives one, and a second gives three.
    if (at.size() != 2) return false;
    const auto nameChar = [](char c) { return isAlnum(c) || c == '+' || c == '_' || c == '-'; };
    for (const auto piece : split(at[0], '.'))
        if (!nonEmptyOf(piece, nameChar)) return false;
    const auto domain = split(at[1], '.');
    if (domain.size() < 2) return false;
    const auto domainChar = [](char c) { return isAlnum(c) || c == '-'; };
    // Stops before the last part, which has the stricter rule below: for "mail.example.com" this
    // loop tests "mail" and "example".
    for (std::size_t i = 0; i + 1 < domain.size(); ++i)
        if (!nonEmptyOf(domain[i], domainChar)) return false;
    const std::string_view last = domain.back();
    return last.size() >= 2 && last.size() <= 6 && nonEmptyOf(last, isLetter);
}

// "é" is the two bytes C3 A9; only C3 is counted, so the length is 1.
std::size_t characterCount(std::string_view utf8) {
    // Every byte but the continuation bytes of UTF-8 begins a character.
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string withoutSpaces(std::string_view text) {
    std::string out;
    std::copy_if(text.begin(), text.end(), std::back_inserter(out), [](char c) { return c != ' '; });
    return out;
}

std::optional<int> checkUsername(std::string_view name) {
    if (name.empty()) return USERNAME_REQUIRED;
    return checkProposedUsername(name);
}

std::optional<int> checkProposedUsername(std::string_view name) {
    const std::size_t n = characterCount(name);
    if (n < static_cast<std::size_t>(Const::MIN_CHAR_USERNAME)) return USERNAME_TOO_SHORT;
    if (n > static_cast<std::size_t>(Const::MAX_CHAR_USERNAME)) return USERNAME_TOO_LONG;
    if (!validUsername(name)) return USERNAME_CHARACTERS;
    return std::nullopt;
}

std::optional<int> checkPassword(std::string_view password) {
    const std::size_t n = characterCount(password);
    if (n == 0) return PASSWORD_REQUIRED;
    if (n < static_cast<std::size_t>(Const::MIN_CHAR_PASSWORD)) return PASSWORD_TOO_SHORT;
    if (n > static_cast<std::size_t>(Const::MAX_CHAR_PASSWORD)) return PASSWORD_TOO_LONG;
    return std::nullopt;
}

std::optional<int> checkEmail(std::string_view email) {
    if (email.empty()) return EMAIL_REQUIRED;
    if (!validEmail(email)) return EMAIL_INVALID;
    return std::nullopt;
}

std::string stripString(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Tested against the kept characters, so skipped ones use up no room: "J. Doe" gives
        // "JDoe".
        if (out.size() == static_cast<std::size_t>(Const::MAX_CHAR_USERNAME)) break;
        if (isAlnum(c)) out += c;
    }
    return out;
}

std::string proposeUsername(std::string_view name, std::string_view userName, std::string_view fbId) {
    // Bytes serve as characters here, because stripString lets only ASCII through.
    const auto shortName = [](const std::string& s) {
        return s.size() < static_cast<std::size_t>(Const::MIN_CHAR_USERNAME);
    };
    std::string proposal = stripString(name);
    if (shortName(proposal)) proposal = stripString(userName);
    if (shortName(proposal)) proposal = "user" + std::string(fbId);
    return proposal;
}

}  // namespace AccountRules
