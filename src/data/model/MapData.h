#pragma once
// The record of one siege level: where its blocks and banana targets stand and how they are
// turned. Two stored forms: the file form of level files (positions as they are, rotations in
// radians) and the server form a challenge carries (whole numbers, rotations in minutes of arc).
// A level with an entry that the world could not build is refused whole when it is read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/model/CampaignMapMeta.h"

// A block or a banana target; targets carry no material or model.
struct SiegeObjectEntry {
    double x = 0;
    double y = 0;
    double r = 0;  // radians
    std::optional<int> mat;
    std::optional<int> mdl;
    bool operator==(const SiegeObjectEntry&) const = default;
};

// Why a stored level was refused; the message is the general error text the player sees.
struct MapDataRefusal {
    std::string reason;  // for the log
    std::string message;
};

class MapData {
public:
    static constexpr double MINUTES_PER_RADIAN = 3437.74677078494;
    // Block material and model ids that the block catalogue knows.
    static bool knownMaterial(int id);
    static bool knownModel(int id);

    std::optional<std::string> name;  // "undefined" when none
    std::int32_t levelNum = 0;
    std::optional<CampaignMapMeta> campaignMeta;  // only for a campaign game, never read from text
    std::vector<SiegeObjectEntry> blocks;
    std::vector<SiegeObjectEntry> targets;
    std::uint32_t objectsCount = 0;
    std::uint32_t targetsCount = 0;

    std::string nameOrUndefined() const { return name.value_or("undefined"); }

    // Restores the counts: objects = blocks + targets; targets = their number when there are any.
    void updateStats();

    // The server form {"blocks", "targets", "objectsCount", "targetCount", "levelNum"}.
    nlohmann::json toVO() const;
    // The file form, every field by its name; "campaignMeta" is always null.
    nlohmann::json toFileVO() const;
    std::string toFileJson() const;

    // None for null or the empty text, and for a refused level (reported, and described in
    // `refusal` when given). useMultiplier reads the server form.
    static std::optional<MapData> fromVO(const nlohmann::json& data, bool useMultiplier = true,
                                         MapDataRefusal* refusal = nullptr);
    static std::optional<MapData> fromJSON(std::string_view text, bool useMultiplier = true,
                                           MapDataRefusal* refusal = nullptr);
    // A level file of the application (root app) or storage directory; levelNum from its name.
    static std::optional<MapData> fromFile(bool inStorage, std::string_view file,
                                           MapDataRefusal* refusal = nullptr);
    static std::optional<MapData> fromFileCampaign(bool inStorage, std::string_view file, int levelNum,
                                                   bool multiplayerUnlocked,
                                                   MapDataRefusal* refusal = nullptr);

    bool operator==(const MapData& other) const;
};
