#pragma once
// What the stand-in server reads and writes on the wire: form bodies, Base64 pictures, typed
// reads of the JSON the game sends, and the reply envelope with its error list.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace devserver {

using Form = std::map<std::string, std::string>;
using nlohmann::json;

// application/x-www-form-urlencoded, also the query of a URL; a repeated name keeps its last value.
Form decodeForm(std::string_view body);
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text);

// JSON text from the game: none when it does not parse or is not an object.
std::optional<json> parseObject(std::string_view text);
// Typed reads that never throw: a missing key, a wrong type or a value out of range gives none.
std::optional<int> intAt(const json& object, std::string_view key);
std::optional<std::string> textAt(const json& object, std::string_view key);
// A form variable as a whole number; none for anything else, "null" included.
std::optional<int> intField(const Form& form, std::string_view name);
std::string field(const Form& form, std::string_view name);

// What a game path answers: "data" on success, or the server's codes of a refusal.
struct GameReply {
    json data = json::object();
    std::vector<int> errors;
    std::optional<int> syncResult;

    static GameReply ok(json data) { return {std::move(data), {}, {}}; }
    static GameReply refuse(std::vector<int> codes) { return {json::object(), std::move(codes), {}}; }
    bool refused() const { return !errors.empty(); }
    // The envelope: {"status": 0 or 1, "data": ..., "syncResult": 0 or 1 when a journal came}.
    std::string envelope() const;
};

// The server's error codes that the game knows by number.
namespace Code {
inline constexpr int GENERIC = 0;
inline constexpr int NOT_LOGGED_IN = 2;
inline constexpr int LOGIN_FAILED = 21;
inline constexpr int BET_NOT_COVERED = 34;
inline constexpr int PUBLIC_ALREADY_DEFEATED = 38;
inline constexpr int NOT_ENOUGH_BANANAS = 42;
inline constexpr int USERNAME_REQUIRED = 814501;
inline constexpr int USERNAME_TOO_SHORT = 814502;
inline constexpr int USERNAME_TOO_LONG = 814503;
inline constexpr int USERNAME_TAKEN = 814504;
inline constexpr int USERNAME_CHARACTERS = 814506;
inline constexpr int EMAIL_REQUIRED = 154501;
inline constexpr int EMAIL_TAKEN = 154504;
inline constexpr int EMAIL_INVALID = 154505;
inline constexpr int PASSWORD_REQUIRED = 916201;
inline constexpr int PASSWORD_TOO_SHORT = 916202;
inline constexpr int PASSWORD_TOO_LONG = 916203;
inline constexpr int CHALLENGE_CANCELLED = 615811;
}  // namespace Code

}  // namespace devserver
