#pragma once
// Where the game server is and how long a call may take. There is no built-in address: without
// one the game plays offline and every call fails as "no connection".

#include <string>

struct ServerSettings {
    static constexpr double DEFAULT_TIMEOUT_SECONDS = 15;

    std::string baseUrl;  // scheme and host, no trailing slash
    double timeoutSeconds = DEFAULT_TIMEOUT_SECONDS;
};
