#include "app/AppShopOpener.h"

#include "farming/screens/FarmingIntro.h"
#include "ui/screen/BaseScr.h"

std::shared_ptr<DisplayObject> AppShopOpener::farmingIntro(AppContext& context,
                                                           std::function<void()> onGoFarming,
                                                           std::function<void()> onClose) {
    return makeFarmingIntro(context, std::move(onGoFarming), std::move(onClose));
}

std::shared_ptr<DisplayObject> AppShopOpener::bananaPacks(AppContext&, std::function<void()>) {
    return nullptr;
}

std::shared_ptr<BaseScr> AppShopOpener::shop(AppContext&) { return nullptr; }
