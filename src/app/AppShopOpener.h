#pragma once
// The application's way of opening the overlays that live above the UI kit: the farming intro,
// the shop and its buy dialogs.

#include "ui/screen/ShopOpener.h"

class AppShopOpener : public ShopOpener {
public:
    std::shared_ptr<DisplayObject> farmingIntro(AppContext& context, std::function<void()> onGoFarming,
                                                std::function<void()> onClose) override;
    std::shared_ptr<DisplayObject> bananaPacks(AppContext& context, std::function<void()> onClose) override;
    std::shared_ptr<DisplayObject> farmingPack(AppContext& context, int packId,
                                               std::function<void()> onClose) override;
    std::shared_ptr<DisplayObject> weaponBuy(AppContext& context, const ProjectileVO& weapon,
                                             AdvancedAssetsManager& assets,
                                             std::function<void()> onClose) override;
    std::shared_ptr<BaseScr> shop(AppContext& context) override;
};
