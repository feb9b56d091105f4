#pragma once
// The shop's prices and packs, built from the configuration's "items" each time a
// configuration is applied. Lists keep the configuration's order; a lookup takes the first
// record with the id.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/model/ShopVOs.h"

class PriceList {
public:
    PriceList() = default;
    explicit PriceList(const nlohmann::json& items);

    std::vector<ProjectileVO> projectiles;
    std::vector<ProjectilesPackVO> projectilesPacks;
    std::vector<ShopFarmingPackVO> farmingPacks;
    std::vector<BananaPackVO> bananaPacks;

    // "0", with a warning, for an id the list does not hold.
    std::string getProjectileName(int id) const;
    const ProjectileVO* getProjectile(int id) const;
    const ProjectilesPackVO* getProjectilesPack(int id) const;
    const ShopFarmingPackVO* getFarmingPack(int id) const;
    int getFarmingPackPriceGems(int id) const;
};
