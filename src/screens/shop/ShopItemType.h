#pragma once
// The kinds of things the shop sells. A fixed set of instances, told apart by identity; a kind
// that has a tab in the shop opens the shop on that tab.

#include <string_view>

class ShopItemType {
public:
    static const ShopItemType PROJECTILE_UNLOCK, PROJECTILE, PROJECTILES_PACK, FARMING_PACK, BANANA_PACK;

    const std::string_view id;

    ShopItemType(const ShopItemType&) = delete;
    ShopItemType& operator=(const ShopItemType&) = delete;
    bool operator==(const ShopItemType& other) const { return this == &other; }

private:
    explicit constexpr ShopItemType(std::string_view id_) : id(id_) {}
};
