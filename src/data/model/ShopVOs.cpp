/*
 * Fills the shop records from their JSON objects. Each from method passes the field's present
 * value as the default of its read, so an absent key leaves the field as it was. Nested prices go
 * through Price::fromVO, which starts from zero instead.
 */
#include "data/model/ShopVOs.h"

#include "data/model/JsonRead.h"

using nlohmann::json;
using namespace JsonRead;

// The price is built anew, so no part survives from an older one: {"gem": 5} read over a price of
// 100 bananas gives 0 bananas and 5 gems.
Price Price::fromVO(const json& object) {
    Price price;
    price.bananas = readInt(object, "bananas", 0);
    price.gems = readInt(object, "gem", 0);
    return price;
}

namespace {

void takeDescr(const json& object, std::optional<std::string>& descr) {
    if (auto text = readOptionalString(object, "descr")) descr = std::move(text);
}

void takePrice(const json& object, Price& price) {
    if (const json* p = find(object, "price"); p && p->is_object()) price = Price::fromVO(*p);
}

}  // namespace

void ProjectileVO::from(const json& object) {
    id = readInt(object, "id", id);
    name = readString(object, "name", name);
    baseUsagePrice = readInt(object, "baseUsagePrice", baseUsagePrice);
    takeDescr(object, descr);
    if (const json* p = find(object, "unlockPrice"); p && p->is_object()) unlockPrice = Price::fromVO(*p);
}

void ProjectilesPackVO::from(const json& object) {
    id = readInt(object, "id", id);
    name = readString(object, "name", name);
    takeDescr(object, descr);
    if (const json* list = find(object, "projectiles"); list && list->is_array()) {
        // Collected apart and moved in at the end, so an array replaces the former entries instead
        // of adding to them. [{"id": 3, "amount": 5}, {"id": 4}] leaves one entry, and an empty
        // array leaves an empty list rather than none.
        std::vector<ProjectilesPackEntry> entries;
        for (const json& e : *list) {
            const json* entryId = find(e, "id");
            const json* amount = find(e, "amount");
            const auto idValue = entryId ? toExactInt(*entryId, 0, 1000) : std::nullopt;
            const auto amountValue = amount ? toInt(*amount) : std::nullopt;
            if (idValue && amountValue) entries.push_back({static_cast<int>(*idValue), *amountValue});
        }
        projectiles = std::move(entries);
    }
    takePrice(object, price);
}

void ShopFarmingPackVO::from(const json& object) {
    id = readInt(object, "id", id);
    name = readString(object, "name", name);
    amount = readInt(object, "amount", amount);
    descr = readString(object, "descr", descr);
    takePrice(object, price);
}

void BananaPackVO::from(const json& object) {
    id = readInt(object, "id", id);
    name = readString(object, "name", name);
    amount = readInt(object, "amount", amount);
    // A plain number, unlike the price object of the other packs.
    price = readInt(object, "price", price);
}
