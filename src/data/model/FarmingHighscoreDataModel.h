#pragma once
// One row of the farming hall of fame kept in the user record; its stored form has the same keys.

#include <string>

#include <nlohmann/json.hpp>

struct FarmingHighscoreDataModel {
    int userId = 0;
    std::string userName;
    int score = 0;

    // Copies only the keys that the object holds with a fitting type.
    static FarmingHighscoreDataModel fromVO(const nlohmann::json& object);
    nlohmann::json toVO() const { return {{"userId", userId}, {"userName", userName}, {"score", score}}; }
    bool operator==(const FarmingHighscoreDataModel&) const = default;
};
