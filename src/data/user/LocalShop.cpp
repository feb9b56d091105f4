#include "data/user/LocalShop.h"

#include "data/model/ErrorTexts.h"
#include "data/user/UserDataController.h"
#include "global/Log.h"

namespace {

std::string priceText(const Price& price) {
    return std::to_string(price.bananas) + "/" + std::to_string(price.gems);
}

bool negative(const Price& price) { return price.bananas < 0 || price.gems < 0; }

}  // namespace

int LocalShop::shortage(const Price& price) const {
    if (price.bananas > 0 && price.bananas > user_.getBananas()) return ErrorTexts::NOT_ENOUGH_BANANAS;
    if (price.gems > 0 && price.gems > user_.getGems()) return ErrorTexts::NOT_ENOUGH_GEMS;
    return 0;
}

void LocalShop::pay(const Price& price) {
    if (price.bananas > 0) {
        user_.offsetBananas(-price.bananas);
    } else if (price.gems > 0) {
        user_.offsetGems(-price.gems);
    }
}

void LocalShop::shopUnlockProjectile(int itemId, Price price, const Result& result, const Failure& fail) {
    logf("shopUnlockProjectile", {std::to_string(itemId), priceText(price)});
    // A weapon the shop does not sell cannot be unlocked, and nothing is paid for it.
    if (!prices_.getProjectile(itemId) || negative(price)) {
        if (fail) fail(ErrorTexts::GENERAL);
        return;
    }
    if (const int code = shortage(price)) {
        if (fail) fail(code);
        return;
    }
    {
        // Paid and received in one change.
        const UserDataController::Change change(user_);
        if (user_.unlockProjectile(itemId)) pay(price);
    }
    if (result) result();
}

void LocalShop::shopBuyProjectile(int itemId, int count, int price, const Result& result,
                                  const Failure& fail) {
    logf("shopBuyProjectile", {std::to_string(itemId), std::to_string(count), std::to_string(price)});
    if (!prices_.getProjectile(itemId) || count < 0 || price < 0) {
        if (fail) fail(ErrorTexts::GENERAL);
        return;
    }
    if (price > user_.getBananas()) {
        if (fail) fail(ErrorTexts::NOT_ENOUGH_BANANAS);
        return;
    }
    {
        // Paid and received in one change.
        const UserDataController::Change change(user_);
        user_.offsetBananas(-price);
        user_.offsetProjectileSupplyCount(itemId, count);
    }
    if (result) result();
}

void LocalShop::shopBuyProjectilePack(int itemId, int count, Price price, const Result& result,
                                      const Failure& fail) {
    logf("shopBuyProjectilePack", {std::to_string(itemId), std::to_string(count), priceText(price)});
    const ProjectilesPackVO* pack = prices_.getProjectilesPack(itemId);
    if (!pack || count < 0 || negative(price)) {
        if (fail) fail(ErrorTexts::GENERAL);
        return;
    }
    if (const int code = shortage(price)) {
        if (fail) fail(code);
        return;
    }
    {
        // Paid and received in one change.
        const UserDataController::Change change(user_);
        if (pack->projectiles) {
            for (const auto& [weapon, amount] : *pack->projectiles) {
                const long long shots = static_cast<long long>(amount) * count;
                user_.offsetProjectileSupplyCount(
                    weapon, static_cast<int>(std::clamp<long long>(shots, INT32_MIN, INT32_MAX)));
            }
        }
        pay(price);
    }
    if (result) result();
}

void LocalShop::shopBuyFarmingPack(int itemId, Price price, const Result& result, const Failure& fail) {
    logf("shopBuyFarmingPack", {std::to_string(itemId), priceText(price)});
    const bool known =
        itemId >= ShopFarmingPackVO::PACK_SMALL && itemId <= ShopFarmingPackVO::PACK_DOUBLE_FARMING;
    if (!known || !prices_.getFarmingPack(itemId) || negative(price)) {
        if (fail) fail(ErrorTexts::GENERAL);
        return;
    }
    if (const int code = shortage(price)) {
        if (fail) fail(code);
        return;
    }
    {
        // Paid and received in one change.
        const UserDataController::Change change(user_);
        pay(price);
        if (itemId == ShopFarmingPackVO::PACK_DOUBLE_FARMING) {
            user_.farmingDouble(true);
        } else {
            for (const ShopFarmingPackVO& pack : prices_.farmingPacks)
                if (pack.id == itemId) user_.offsetFarmingGames(pack.amount);
        }
    }
    if (result) result();
}

void LocalShop::shopBuyBananas(const BananaPackVO& item, const Result& result, const Failure& fail) {
    logf("shopBuyBananas",
         {std::to_string(item.id), std::to_string(item.amount), std::to_string(item.price)});
    if (item.price < 0 || item.amount < 0) {
        if (fail) fail(ErrorTexts::GENERAL);
        return;
    }
    if (item.price > user_.getGems()) {
        if (fail) fail(ErrorTexts::NOT_ENOUGH_GEMS);
        return;
    }
    {
        // Paid and received in one change.
        const UserDataController::Change change(user_);
        user_.offsetGems(-item.price);
        user_.offsetBananas(item.amount);
    }
    if (result) result();
}
