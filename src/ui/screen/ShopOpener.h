#pragma once
// How the title bar, the siege HUD and the farming intro open the shop and its dialogs, whose
// classes live above the UI kit. The application installs the one opener at start-up; without
// one, nothing opens.

#include <functional>
#include <memory>

#include "data/model/ShopVOs.h"

class AdvancedAssetsManager;
class AppContext;
class DisplayObject;
class BaseScr;

class ShopOpener {
public:
    virtual ~ShopOpener() = default;

    // The "BANANA FARMING" popup; it never removes itself.
    virtual std::shared_ptr<DisplayObject> farmingIntro(AppContext& context,
                                                        std::function<void()> onGoFarming,
                                                        std::function<void()> onClose) = 0;
    // The banana-pack dialog; it never removes itself.
    virtual std::shared_ptr<DisplayObject> bananaPacks(AppContext& context,
                                                       std::function<void()> onClose) = 0;
    // NOLINTBEGIN(performance-unnecessary-value-param): an opener that makes these dialogs keeps onClose
    // The dialog of a farming pack, for the farming intro's double-farming offer; nothing when the
    // configuration has no such pack. It never removes itself.
    virtual std::shared_ptr<DisplayObject> farmingPack(AppContext& /*context*/, int /*packId*/,
                                                       std::function<void()> /*onClose*/) {
        return nullptr;
    }
    // The dialog that unlocks a weapon and sells its supply, over the siege game; its pictures come
    // from `assets`. Once closed it takes itself off its parent, then calls onClose.
    virtual std::shared_ptr<DisplayObject> weaponBuy(AppContext& /*context*/, const ProjectileVO& /*weapon*/,
                                                     AdvancedAssetsManager& /*assets*/,
                                                     std::function<void()> /*onClose*/) {
        return nullptr;
    }
    // NOLINTEND(performance-unnecessary-value-param)
    // The shop screen, with no background of its own and leaving the music alone. It dispatches
    // "back" when the player leaves it; whoever opened it removes it.
    virtual std::shared_ptr<BaseScr> shop(AppContext& context) = 0;

    static ShopOpener* current() { return instance_; }
    static void install(ShopOpener* opener) { instance_ = opener; }

private:
    static inline ShopOpener* instance_ = nullptr;
};
