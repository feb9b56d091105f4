#pragma once
// The changes that the change journal holds: sums of balance and supply changes, unlocks, better
// campaign stars and the push settings. The journal keeps one for everything not yet confirmed
// and one for the request on its way.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct CampaignResult {
    int i = 0;  // level index from 0
    int r = 0;  // stars
    bool operator==(const CampaignResult&) const = default;
};

struct JournalContent {
    static constexpr int MIN_SUPPLY_ID = 2;
    static constexpr int MAX_SUPPLY_ID = 100;

    int bananas = 0;
    int gems = 0;
    std::optional<std::string> pushID;
    int pushEnabled = -1;  // -1: not reported
    std::optional<std::string> os;
    int farmingGamesCount = 0;
    std::vector<CampaignResult> campaignResults;
    std::vector<int> unlockedProjectiles;
    std::vector<int> projectileSupplyCount;  // indexed by weapon id

    // Every field at its unset value.
    bool unset() const;
    // The stored and wire object: a key only for a set field; the supply list runs densely from 0.
    nlohmann::json toVO() const;
    // Takes only keys of a fitting type.
    void updateFromVO(const nlohmann::json& object);

    // What this holds beyond what `carried` holds: sums less the carried sums (which may leave a
    // sum below 0, or one for a weapon this holds nothing of), unlocks and stars not among the
    // carried ones, push settings that differ from the carried ones.
    JournalContent minus(const JournalContent& carried) const;
    // Takes out what a confirmed request carried; later changes stay.
    void remove(const JournalContent& confirmed);
};
