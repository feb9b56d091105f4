/*
 * Turns the configuration's "items" into four lists of shop records and looks them up by id with a
 * linear scan, handing out pointers into those lists, or null for an unknown id.
 */
#include "data/model/PriceList.h"

#include "data/model/JsonRead.h"
#include "global/Log.h"

using nlohmann::json;

namespace {

// A missing key or a value that is not an array gives an empty list.
template <class VO>
std::vector<VO> readList(const json& items, std::string_view key) {
    std::vector<VO> out;
    const json* list = JsonRead::find(items, key);
    if (!list || !list->is_array()) return out;
    for (const json& element : *list) out.emplace_back(element);
    return out;
}

// The pointer holds only while the list is neither changed nor destroyed.
template <class VO>
const VO* first(const std::vector<VO>& list, int id) {
    for (const VO& vo : list)
        if (vo.id == id) return &vo;
    return nullptr;
}

}  // namespace

PriceList::PriceList(const json& items)
    : projectiles(readList<ProjectileVO>(items, "projectiles")),
      projectilesPacks(readList<ProjectilesPackVO>(items, "projectilesPacks")),
      farmingPacks(readList<ShopFarmingPackVO>(items, "farmingPacks")),
      bananaPacks(readList<BananaPackVO>(items, "bananaPacks")) {}

std::string PriceList::getProjectileName(int id) const {
    if (const ProjectileVO* p = getProjectile(id)) return p->name;
    warn("Cannot find name for item #" + std::to_string(id) + " in projectiles (" +
         std::to_string(projectiles.size()) + " items)");
    return "0";
}

const ProjectileVO* PriceList::getProjectile(int id) const { return first(projectiles, id); }
const ProjectilesPackVO* PriceList::getProjectilesPack(int id) const { return first(projectilesPacks, id); }
const ShopFarmingPackVO* PriceList::getFarmingPack(int id) const { return first(farmingPacks, id); }

// 0 means an unknown id as well as a pack without a gem price.
int PriceList::getFarmingPackPriceGems(int id) const {
    const ShopFarmingPackVO* pack = getFarmingPack(id);
    return pack ? pack->price.gems : 0;
}
