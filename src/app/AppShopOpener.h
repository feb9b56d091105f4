#pragma once
// The application's way of opening the overlays that live above the UI kit: the farming intro
// for now. The shop and its dialogs open here once they exist; until then nothing opens.

#include "ui/screen/ShopOpener.h"

class AppShopOpener : public ShopOpener {
public:
    std::shared_ptr<DisplayObject> farmingIntro(AppContext& context, std::function<void()> onGoFarming,
                                                std::function<void()> onClose) override;
    std::shared_ptr<DisplayObject> bananaPacks(AppContext& context, std::function<void()> onClose) override;
    std::shared_ptr<BaseScr> shop(AppContext& context) override;
};
