/*
 * Carries out purchases against the user record. Each one logs its request, lets refused() test it
 * and then hands its steps to exchange(), which runs them inside one UserDataController::Change
 * and calls the result once that change is closed. A refusal returns before exchange(), so it
 * leaves the record untouched. Everything runs before the call returns, which is why the steps may
 * capture parameters by reference.
 */
#include "data/user/LocalShop.h"

#include "data/model/ErrorTexts.h"
#include "data/user/UserDataController.h"
#include "global/Log.h"

namespace {

std::string priceText(const Price& price) {
    return std::to_string(price.bananas) + "/" + std::to_string(price.gems);
}

// Needed as a test of its own: shortage() looks only at amounts above 0, and a negative price
// passed on to offsetBananas() would add to the balance.
bool negative(const Price& price) { return price.bananas < 0 || price.gems < 0; }

}  // namespace

// Bananas are tested first, so their code wins when both run short. A part of the price that is 0
// is not tested. The banana balance includes the controller's temporary offset, as getBananas()
// adds it.
int LocalShop::shortage(const Price& price) const {
    if (price.bananas > 0 && price.bananas > user_.getBananas()) return ErrorTexts::NOT_ENOUGH_BANANAS;
    if (price.gems > 0 && price.gems > user_.getGems()) return ErrorTexts::NOT_ENOUGH_GEMS;
    return 0;
}

// The return value does not depend on `fail`: without a handler the purchase is still refused,
// only silently. The balance is looked at last, so an unsold item gives the general code even to a
// player who could not pay.
bool LocalShop::refused(bool sold, const Price& price, const Failure& fail) const {
    if (!sold || negative(price)) {
        if (fail) fail(ErrorTexts::GENERAL);
        return true;
    }
    const int code = shortage(price);
    if (code && fail) fail(code);
    return code != 0;
}

// The inner block closes the change before the result is called, so the callback finds the record
// saved and its listeners told, unless a caller holds a change open around the purchase.
template <class Exchange>
void LocalShop::exchange(Exchange&& payAndReceive, const Result& result) {
    {
        // Paid and received in one change.
        const UserDataController::Change change(user_);
        payAndReceive();
    }
    if (result) result();
}

// Charges one currency: bananas if their part is above 0, otherwise gems. A price of 0/0 takes
// nothing.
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
    if (refused(prices_.getProjectile(itemId) != nullptr, price, fail)) return;
    exchange(
        [&] {
            // The unlock decides about the payment: for a weapon already unlocked it returns
            // false, nothing is charged, and the result is still called.
            if (user_.unlockProjectile(itemId)) pay(price);
        },
        result);
}

void LocalShop::shopBuyProjectile(int itemId, int count, int price, const Result& result,
                                  const Failure& fail) {
    logf("shopBuyProjectile", {std::to_string(itemId), std::to_string(count), std::to_string(price)});
    if (refused(prices_.getProjectile(itemId) && count >= 0, Price(price), fail)) return;
    exchange(
        [&] {
            user_.offsetBananas(-price);
            user_.offsetProjectileSupplyCount(itemId, count);
        },
        result);
}

void LocalShop::shopBuyProjectilePack(int itemId, int count, Price price, const Result& result,
                                      const Failure& fail) {
    logf("shopBuyProjectilePack", {std::to_string(itemId), std::to_string(count), priceText(price)});
    const ProjectilesPackVO* pack = prices_.getProjectilesPack(itemId);
    if (refused(pack && count >= 0, price, fail)) return;
    exchange(
        [&] {
            if (pack->projectiles) {
                for (const auto& [weapon, amount] : *pack->projectiles) {
                    // Multiplied in the wider type, where the product of two ints fits. 100000
                    // shots times 50000 packs is 5000000000, which is then cut to the largest int.
                    const long long shots = static_cast<long long>(amount) * count;
                    user_.offsetProjectileSupplyCount(
                        weapon, static_cast<int>(std::clamp<long long>(shots, INT32_MIN, INT32_MAX)));
                }
            }
            pay(price);
        },
        result);
}

void LocalShop::shopBuyFarmingPack(int itemId, Price price, const Result& result, const Failure& fail) {
    logf("shopBuyFarmingPack", {std::to_string(itemId), priceText(price)});
    // The id must lie in the range of known packs and also be in the price list.
    const bool known =
        itemId >= ShopFarmingPackVO::PACK_SMALL && itemId <= ShopFarmingPackVO::PACK_DOUBLE_FARMING;
    if (refused(known && prices_.getFarmingPack(itemId), price, fail)) return;
    exchange(
        [&] {
            pay(price);
            // This pack sets a lasting flag and adds no games; the other packs add their amount.
            if (itemId == ShopFarmingPackVO::PACK_DOUBLE_FARMING) {
                user_.farmingDouble(true);
            } else {
                for (const ShopFarmingPackVO& pack : prices_.farmingPacks)
                    if (pack.id == itemId) user_.offsetFarmingGames(pack.amount);
            }
        },
        result);
}

void LocalShop::shopBuyBananas(const BananaPackVO& item, const Result& result, const Failure& fail) {
    logf("shopBuyBananas",
         {std::to_string(item.id), std::to_string(item.amount), std::to_string(item.price)});
    // The price is in gems here. A negative amount is refused because it would take bananas away.
    if (refused(item.amount >= 0, Price(0, item.price), fail)) return;
    exchange(
        [&] {
            user_.offsetGems(-item.price);
            user_.offsetBananas(item.amount);
        },
        result);
}
