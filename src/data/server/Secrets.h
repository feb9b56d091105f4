#pragma once
// Blanks the values of secrets (tokens, passwords) wherever a request or a reply is written
// down: the request log, the reply log and the values of errors. A value under one of these
// names never leaves the client except in the request itself.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/host/Http.h"

class Secrets {
public:
    Secrets() = delete;

    static constexpr std::string_view BLANK = "***";

    // A value longer than this, such as a preview picture, is logged as its start and its length.
    static constexpr std::size_t MAX_LOGGED_VALUE = 300;
    static constexpr std::size_t LOGGED_START = 40;

    static bool isSecretName(std::string_view name);
    // "name=value, ..." with the values of secrets blanked and long values cut.
    static std::string describeFields(const HttpFields& fields);
    // Any text, JSON or not, cut short or not: every string value of a secret's key is blanked.
    static std::string blankInText(std::string_view text);
    // A copy with the values under secrets' keys blanked at every depth.
    static nlohmann::json blankInJson(const nlohmann::json& value);
};
