/*
 * Defines the only instances of the type; comparison goes by their addresses, never by the text.
 */
#include "screens/shop/ShopItemType.h"

const ShopItemType ShopItemType::PROJECTILE_UNLOCK{"projectileUnlock"};
const ShopItemType ShopItemType::PROJECTILE{"projectile"};
const ShopItemType ShopItemType::PROJECTILES_PACK{"projectilePack"};
const ShopItemType ShopItemType::FARMING_PACK{"farmingPack"};
const ShopItemType ShopItemType::BANANA_PACK{"bananaPack"};
