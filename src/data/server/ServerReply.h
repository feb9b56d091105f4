#pragma once
// Reads the body of one reply of the game server: the JSON envelope {"status", "data",
// "syncResult"}. Any bytes at all give either the data or the failure the protocol names,
// never an exception: cut-short text, wrong types, numbers beyond any double, deep nesting
// and invalid UTF-8 are all a parse or envelope failure.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/server/ServerError.h"

struct ServerReply {
    // Replies nest a few levels; anything deeper is no reply of this server.
    static constexpr std::size_t MAX_DEPTH = 64;

    // Exactly one of the two is set.
    std::optional<nlohmann::json> data;
    std::optional<ServerError> error;
    // The envelope's "syncResult" when it is a whole number; none when absent or unusable.
    std::optional<int> syncResult;
    // "syncResult" was there but not a whole number: reported, and the call goes on.
    bool invalidSyncResult = false;

    static ServerReply read(std::string_view body);
};
