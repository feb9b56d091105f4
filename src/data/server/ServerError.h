#pragma once
// The value that every failure of a server call hands to its caller: a code (the client's own
// negative codes for transport, parse and envelope failures, or the server's positive codes of
// a refused call), the refused reply's data with the server's error list, and the text the
// player sees. Secrets never stand in it: tokens and passwords are blanked when it is made.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class ServerError {
public:
    static constexpr int IO_ERROR = -10;
    static constexpr int SECURITY_ERROR = -20;
    static constexpr int PARSE_ERROR = -30;
    static constexpr int STATUS_ERROR = -40;
    static constexpr int DATA_ERROR = -50;
    static constexpr int UNKNOWN_ERROR = -99;
    static constexpr int ERR_NOT_LOGGED_IN = 2;
    // The owner cancelled a private challenge while it was being accepted.
    static constexpr int ERR_CHALLENGE_CANCELLED = 615811;

    explicit ServerError(int id = -1, std::optional<nlohmann::json> optionalData = std::nullopt,
                         const std::string& message = "");

    int id;
    // For STATUS_ERROR: the refused reply's "data", whose "error" lists the server's codes.
    std::optional<nlohmann::json> optionalData;
    // For PARSE_ERROR: "Error parsing\n" and the reply; never shown to the player.
    std::string message;

    // The table's text for a code; a code without a row has the text of code 0.
    static std::string getMessageFromErrorCode(int code);
    // STATUS_ERROR with a list: the texts of its codes, one a line. Otherwise the text of `id`.
    std::string errorsToMessage() const;
    // The list holds the code, or, without a list, `id` is the code.
    bool hasErrorCode(int code) const;
    // The server's codes of a refused call, in their order; none without a list.
    std::optional<std::vector<int>> errorCodes() const;
    std::string toString() const;
};
