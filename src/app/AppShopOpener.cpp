/*
 * Hands each request for an overlay on to that overlay's own maker or constructor, moves the
 * caller's callbacks along with it and returns the result. Nothing is kept here between calls.
 * Only the farming pack is looked up first and can be refused here.
 */
#include "app/AppShopOpener.h"

#include "data/Conf.h"
#include "farming/screens/FarmingIntro.h"
#include "global/AppContext.h"
#include "screens/shop/ShopBuyBananas.h"
#include "screens/shop/ShopBuyFarmingPack.h"
#include "screens/shop/ShopBuyProjectile.h"
#include "screens/shop/ShopScr.h"

std::shared_ptr<DisplayObject> AppShopOpener::farmingIntro(AppContext& context,
                                                           std::function<void()> onGoFarming,
                                                           std::function<void()> onClose) {
    return makeFarmingIntro(context, std::move(onGoFarming), std::move(onClose));
}

std::shared_ptr<DisplayObject> AppShopOpener::bananaPacks(AppContext& context,
                                                          std::function<void()> onClose) {
    return makeShopBuyBananas(context, std::move(onClose));
}

// Null comes back when the configuration has no price list, when the list has no pack of this id
// or when the context has no asset manager. The caller must test for it, as onClose is then
// dropped uncalled.
std::shared_ptr<DisplayObject> AppShopOpener::farmingPack(AppContext& context, int packId,
                                                          std::function<void()> onClose) {
    const PriceList* prices = Conf::ig().prices.get();
    const ShopFarmingPackVO* pack = prices ? prices->getFarmingPack(packId) : nullptr;
    if (!pack || !context.assets) return nullptr;
    return std::make_shared<ShopBuyFarmingPack>(*pack, context, *context.assets, std::move(onClose));
}

// Takes the asset manager from the caller, where farmingPack takes the context's.
std::shared_ptr<DisplayObject> AppShopOpener::weaponBuy(AppContext& context, const ProjectileVO& weapon,
                                                        AdvancedAssetsManager& assets,
                                                        std::function<void()> onClose) {
    return std::make_shared<ShopBuyProjectile>(weapon, context, assets, std::move(onClose));
}

std::shared_ptr<BaseScr> AppShopOpener::shop(AppContext& context) { return makeShopOverlay(context); }
