#pragma once
// What the shop offers, as the configuration's "items" describe it: weapons, weapon packs,
// farming packs and banana packs, and a banana gift between players. Each record takes only the
// keys of its object that are present and of a fitting type.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/model/Price.h"

// A weapon as the shop and the user record see it.
struct ProjectileVO {
    int id = -1;
    std::string name;
    int baseUsagePrice = 0;  // 0: never sold by the shot (the free, unlimited weapon)
    std::optional<std::string> descr;
    Price unlockPrice;

    ProjectileVO() = default;
    explicit ProjectileVO(const nlohmann::json& object) { from(object); }
    void from(const nlohmann::json& object);
};

struct ProjectilesPackEntry {
    int id = 0;
    int amount = 0;
};

struct ProjectilesPackVO {
    int id = -1;
    std::string name;
    std::optional<std::string> descr;
    // Entries without a whole "id" and "amount" are left out.
    std::optional<std::vector<ProjectilesPackEntry>> projectiles;
    Price price;

    ProjectilesPackVO() = default;
    explicit ProjectilesPackVO(const nlohmann::json& object) { from(object); }
    void from(const nlohmann::json& object);
};

struct ShopFarmingPackVO {
    static constexpr int PACK_SMALL = 1;
    static constexpr int PACK_MEDIUM = 2;
    static constexpr int PACK_LARGE = 3;
    static constexpr int PACK_DOUBLE_FARMING = 4;

    int id = 0;
    std::string name;
    int amount = 0;
    std::string descr;
    Price price;

    ShopFarmingPackVO() = default;
    explicit ShopFarmingPackVO(const nlohmann::json& object) { from(object); }
    void from(const nlohmann::json& object);
};

struct BananaPackVO {
    int id = 0;
    std::string name;
    int amount = 0;
    int price = 0;  // whole gems

    BananaPackVO() = default;
    explicit BananaPackVO(const nlohmann::json& object) { from(object); }
    void from(const nlohmann::json& object);
};

struct GiftVO {
    std::uint32_t id = 0;  // 0 for a gift being prepared
    std::string senderName;
    int bananas = 0;
};
