#pragma once
// The shop: a menu screen titled "SHOP" with three tabs along its bottom ("WEAPONS", "WEAPON
// PACKS", "FARMING") and, above them, a sideways list of cards for the selected tab. A tap on a
// card opens its buy dialog over the shop. The shop is an overlay, not a screen of the table: a
// host puts it over its own content and removes it when it sends "back".

#include <functional>
#include <memory>
#include <vector>

#include "data/model/ShopVOs.h"
#include "platform/controls/List.h"
#include "screens/shop/ShopItemType.h"
#include "ui/screen/BaseMenuScr.h"

class AdvancedAssetsManager;
class LoadingAnimation;
class ShopTab;

class ShopScr : public BaseMenuScr {
public:
    static constexpr const char* FOLDER = "assets/shop/";
    static constexpr float LIST_GAP = 10;

    // No type opens the weapons tab.
    explicit ShopScr(bool useBackground = true, const ShopItemType* initialViewType = nullptr);
    ~ShopScr() override;

    const bool useBackground;
    const ShopItemType& initialViewType;

    // Fills the weapon's card again and refreshes the balances.
    void projectileUpdateListItem(const ProjectileVO& weapon);
    void onBackButton() override;
    void dispose() override;

    bool built() const { return !tabs_.empty(); }
    const std::vector<ShopTab*>& tabs() const { return tabs_; }
    TypedList<ProjectileVO>* weaponsList() const { return weapons_.get(); }
    TypedList<ProjectilesPackVO>* packsList() const { return packs_.get(); }
    TypedList<ShopFarmingPackVO>* farmingList() const { return farming_.get(); }
    // The open buy dialog, if any.
    DisplayObject* openDialog() const;
    AdvancedAssetsManager& uiAssets() const { return *uiAssets_; }

protected:
    void initialize() override;
    void goBack(std::optional<std::string> target = std::nullopt) override;
    // No navigator lays the overlay out: it builds itself when it goes on the stage.
    void onStageChanged(bool onStage) override;

private:
    void onProgress(float ratio);
    void buildInterface();
    void showTab(int tab);
    template <class Item, class Card>
    std::shared_ptr<TypedList<Item>> makeList(std::vector<Item> items, int cardWidth,
                                              void (ShopScr::*onSelect)(const Item&));
    void openWeapon(const ProjectileVO& weapon);
    void openPack(const ProjectilesPackVO& pack);
    void openFarming(const ShopFarmingPackVO& pack);
    void openDialog(std::weak_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> dialog);
    void closeDialog(std::weak_ptr<DisplayObject>& slot);
    template <class Item>
    void refreshCards(TypedList<Item>* list, const std::function<bool(const Item&)>& which);

    std::unique_ptr<AdvancedAssetsManager> uiAssets_;
    LoadingAnimation* loading_ = nullptr;
    std::vector<ProjectileVO> weaponItems_;
    std::vector<ProjectilesPackVO> packItems_;
    std::vector<ShopFarmingPackVO> farmingItems_;
    std::vector<ShopTab*> tabs_;
    std::shared_ptr<TypedList<ProjectileVO>> weapons_;
    std::shared_ptr<TypedList<ProjectilesPackVO>> packs_;
    std::shared_ptr<TypedList<ShopFarmingPackVO>> farming_;
    std::weak_ptr<DisplayObject> weaponDialog_, packDialog_, farmingDialog_;
};

// For the opener: the shop over another screen, with no background and the music left alone.
std::shared_ptr<BaseScr> makeShopOverlay(AppContext& context, const ShopItemType* initialViewType = nullptr);
