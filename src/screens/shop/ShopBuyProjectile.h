#pragma once
// The dialog that sells one weapon: first its unlock, for bananas or gems as its price allows,
// then its supply, 1 to 999 shots at its price a shot. After an unlock the dialog stays open and
// goes on to the supply; a bought supply closes it. It removes and disposes itself when closed
// and then calls the close callback.

#include <functional>
#include <memory>

#include "data/model/ShopVOs.h"
#include "screens/shop/ShopBuyDialog.h"

class ShopBuyPriceChooser;
class UIButtonHoldable;
class UIYellowButton;

class ShopBuyProjectile : public ShopBuyDialog {
public:
    static constexpr int MAX_AMOUNT = 999;

    ShopBuyProjectile(const ProjectileVO& weapon, AppContext& context, AdvancedAssetsManager& assets,
                      std::function<void()> onClose, std::function<void()> onUserDataUpdated = {});

    void close() override;

    // Read by the host after closing.
    const ProjectileVO _data;
    bool locked() const { return locked_; }
    int amount() const { return amount_; }
    long long bill() const { return bill_; }

    ShopBuyPriceChooser* unlockChooser() const { return chooser_; }
    UIYellowButton* buyButton() const { return buyBtn_; }
    UIButtonHoldable* decreaseButton() const { return decreaseBtn_; }
    UIButtonHoldable* increaseButton() const { return increaseBtn_; }

    void amountUpdate(int step);

protected:
    std::string titleText() const override;
    void buildContent() override;
    void onClosed() override;

private:
    void billCalculator() { bill_ = static_cast<long long>(amount_) * _data.baseUsagePrice; }
    void buildBuyControls();
    void onUnlock(Price price);
    void onUnlocked();
    void onBuy();
    void onRefused(const class ServerError& error);

    std::function<void()> onUserDataUpdated_;
    bool locked_;
    int amount_ = 1;
    long long bill_ = 0;
    ShopBuyPriceChooser* chooser_ = nullptr;
    UIYellowButton* buyBtn_ = nullptr;
    UIButtonHoldable* decreaseBtn_ = nullptr;
    UIButtonHoldable* increaseBtn_ = nullptr;
};
