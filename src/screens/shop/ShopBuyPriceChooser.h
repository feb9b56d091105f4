#pragma once
// The row of pay buttons of the buy dialogs: the gem total, "OR", the banana total, each shown
// only when above 0. The row ends at its origin: everything lies to the left of x = 0. A press
// hands the dialog the total in that one currency; the dialog checks the balance and buys.

#include <functional>

#include "data/model/Price.h"
#include "platform/display/Sprite.h"

class AppContext;
class Label;
class UIYellowButton;

class ShopBuyPriceChooser : public Sprite {
public:
    static constexpr float GAP = 20;
    using BuyCallback = std::function<void(Price)>;

    ShopBuyPriceChooser(Price unitPrice, BuyCallback onBuy, AppContext& context);

    int count() const { return count_; }
    // Relabels and lays out the row at once.
    void setCount(int count);
    const Price& priceData() const { return priceData_; }
    // Takes effect with the next count.
    void setPriceData(Price price) { priceData_ = price; }
    // The exact totals of count units.
    long long getBananas() const;
    long long getGems() const;
    void setIsEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    UIYellowButton* bananaButton() const { return bananaBtn_; }
    UIYellowButton* gemButton() const { return gemBtn_; }
    Label* orLabel() const { return orL_; }

    void dispose() override;

protected:
    void onStageChanged(bool onStage) override;

private:
    void build();
    UIYellowButton* makeButton(void (ShopBuyPriceChooser::*onPress)());
    void layoutButton(UIYellowButton& button, const std::string& label, float right);
    void onBananas();
    void onGems();

    Price priceData_;
    BuyCallback onBuy_;
    float s_;
    int count_ = 1;
    bool enabled_ = true, built_ = false;
    UIYellowButton* bananaBtn_ = nullptr;
    UIYellowButton* gemBtn_ = nullptr;
    Label* orL_ = nullptr;
};
