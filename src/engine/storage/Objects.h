#pragma once
// Deep copies of values taken from the configuration, for holders that change their own copy,
// such as a projectile's parameters of its special ability.

#include <nlohmann/json.hpp>

class Objects {
public:
    // Shares nothing with the source: changing the copy, however deep, leaves the source alone.
    static nlohmann::json clone(const nlohmann::json& source);
};
