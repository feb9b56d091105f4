#pragma once
// The result of one siege game: shots and the weapons fired, the game time, a surrender and, in
// the campaign, the stars. A challenge sends it to the server; the campaign keeps one per level.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct ShootingGameResult {
    static constexpr std::uint32_t SURRENDERED_SHOTS = 1000;

    std::uint32_t shotsCount = 0;
    bool surrendered = false;
    std::int32_t time = 0;  // ms of game time
    std::uint32_t stars = 0;
    std::vector<std::uint32_t> shotsList;

    // A fresh game: no shots, no weapons fired, no surrender, no time and no stars.
    void reset();

    // The wire form {"time", "shotsCount", "shotsList", "surrendered"}; never the stars.
    nlohmann::json toVO() const;
    std::string toJson() const;
    // The stored form of a campaign record: the wire form with "stars" and "collateral" (always 0).
    nlohmann::json toStoredVO() const;
    // None for a missing value, null or anything but an object; a key of an unfitting type
    // leaves its field at the default.
    static std::optional<ShootingGameResult> fromVO(const nlohmann::json& object);

    std::string toString() const { return "Shots: " + std::to_string(shotsCount); }
    bool operator==(const ShootingGameResult&) const = default;
};
