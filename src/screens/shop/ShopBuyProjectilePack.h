#pragma once
// The dialog that sells a weapon pack, 1 to 999 packs at once, for bananas or gems: the pack's
// weapons in a row joined by "+", and the amount with its price. A pack holding a weapon the
// player has not unlocked cannot be bought: the row says so and offers nothing.

#include <functional>

#include "data/model/ShopVOs.h"
#include "screens/shop/ShopBuyDialog.h"

class ShopBuyPriceChooser;
class UIButtonHoldable;

class ShopBuyProjectilePack : public ShopBuyDialog {
public:
    static constexpr int MAX_AMOUNT = 999;
    static constexpr int CELLS_PER_ROW = 6;

    ShopBuyProjectilePack(const ProjectilesPackVO& pack, AppContext& context, AdvancedAssetsManager& assets,
                          std::function<void()> onClose);

    const ProjectilesPackVO _data;
    bool locked() const { return locked_; }
    int amount() const { return amount_; }
    ShopBuyPriceChooser* chooser() const { return chooser_; }
    Sprite* contents() const { return contents_; }
    UIButtonHoldable* decreaseButton() const { return decreaseBtn_; }
    UIButtonHoldable* increaseButton() const { return increaseBtn_; }

    void amountUpdate(int step);

protected:
    std::string titleText() const override { return _data.name; }
    void buildContent() override;

private:
    void buildContents();
    void onBuy(Price price);

    bool locked_ = false;
    int amount_ = 1;
    Sprite* contents_ = nullptr;
    ShopBuyPriceChooser* chooser_ = nullptr;
    UIButtonHoldable* decreaseBtn_ = nullptr;
    UIButtonHoldable* increaseBtn_ = nullptr;
};
