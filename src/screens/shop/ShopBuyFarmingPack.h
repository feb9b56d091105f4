#pragma once
// The dialog that sells one farming pack, for bananas or gems: a pack of farming games, bought
// again and again, or double farming, sold while the player does not have it. A purchase closes
// the dialog.

#include <functional>

#include "data/model/ShopVOs.h"
#include "screens/shop/ShopBuyDialog.h"

class ShopBuyPriceChooser;

class ShopBuyFarmingPack : public ShopBuyDialog {
public:
    ShopBuyFarmingPack(const ShopFarmingPackVO& pack, AppContext& context, AdvancedAssetsManager& assets,
                       std::function<void()> onClose);

    const ShopFarmingPackVO _data;
    bool locked() const { return locked_; }
    ShopBuyPriceChooser* chooser() const { return chooser_; }

    // The pack's picture in a shop folder: "5_games" and the like, or double farming's icon;
    // empty for an id the shop does not know.
    static std::string pictureName(const ShopFarmingPackVO& pack);
    static bool knownPack(int id);

protected:
    std::string titleText() const override;
    void buildContent() override;

private:
    void onBuy(Price price);

    bool locked_;
    ShopBuyPriceChooser* chooser_ = nullptr;
};
