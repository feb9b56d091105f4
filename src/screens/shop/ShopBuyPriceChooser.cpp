/*
 * Lays out up to two pay buttons from right to left, starting at its own origin, and turns a press
 * into a price in one currency. build() runs on first reaching the stage and again on each later
 * setCount(), reusing the buttons that are still needed. The totals from getBananas() and
 * getGems() decide what is shown, what the labels say and what is handed to onBuy_.
 */
#include "screens/shop/ShopBuyPriceChooser.h"

#include "global/AppContext.h"
#include "platform/controls/Label.h"
#include "screens/shop/ShopPrices.h"
#include "ui/component/UIButtons.h"

ShopBuyPriceChooser::ShopBuyPriceChooser(Price unitPrice, BuyCallback onBuy, AppContext& context)
    : priceData_(unitPrice), onBuy_(std::move(onBuy)), s_(context.scaleFactor()) {}

long long ShopBuyPriceChooser::getBananas() const { return ShopPrices::times(priceData_.bananas, count_); }
long long ShopBuyPriceChooser::getGems() const { return ShopPrices::times(priceData_.gems, count_); }

// Before the chooser has been on the stage only the count is stored; the first build() then uses
// it.
void ShopBuyPriceChooser::setCount(int count) {
    count_ = count;
    if (built_) build();
}

void ShopBuyPriceChooser::setIsEnabled(bool enabled) {
    // Kept as well as passed on, because makeButton() applies it to buttons made later and the
    // press handlers test it.
    enabled_ = enabled;
    for (UIYellowButton* button : {bananaBtn_, gemBtn_})
        if (button) button->setEnabled(enabled);
}

void ShopBuyPriceChooser::onStageChanged(bool onStage) {
    if (onStage && !built_) build();
}

UIYellowButton* ShopBuyPriceChooser::makeButton(void (ShopBuyPriceChooser::*onPress)()) {
    auto* button = add<UIYellowButton>();
    button->setEnabled(enabled_);
    button->on(
        EventType::TRIGGERED, [this, onPress] { (this->*onPress)(); }, guard());
    return button;
}

void ShopBuyPriceChooser::layoutButton(UIYellowButton& button, const std::string& label, float right) {
    button.setLabel(label);
    button.setWidth(static_cast<float>(static_cast<int>(ShopPrices::buttonWidthDesign(label) * s_)));
    // Validated before its width is read, since x is the right edge minus that width.
    button.validate();
    button.setX(right - button.width());
    button.setY(0);
}

void ShopBuyPriceChooser::build() {
    built_ = true;
    const long long bananas = getBananas(), gems = getGems();
    const float gap = static_cast<float>(static_cast<int>(GAP * s_));
    // right is the edge where the next part ends. At scale 1, a banana button 200 wide starts at
    // -200, an "OR" 50 wide at -200 - 20 - 50 = -270, and the gem button ends at -290. Without
    // bananas it stays 0 and the gem button takes the end of the row.
    float right = 0;
    if (bananas > 0) {
        if (!bananaBtn_) {
            bananaBtn_ = makeButton(&ShopBuyPriceChooser::onBananas);
            bananaBtn_->setName("payBananas");
        }
        layoutButton(*bananaBtn_, std::string(Chars::BANANA) + " " + std::to_string(bananas), 0);
        right = bananaBtn_->x();
        if (gems > 0) {
            if (!orL_) {
                orL_ = add<Label>("OR");
                orL_->setWordWrap(false);
            }
            orL_->validate();
            orL_->setX(right - gap - orL_->width());
            orL_->setY((bananaBtn_->height() - orL_->height()) / 2);
            right = orL_->x() - gap;
        }
    } else if (bananaBtn_) {
        bananaBtn_->removeFromParent(true);
        // Cleared with the removal, because setIsEnabled(), dispose() and the next build() test
        // this pointer.
        bananaBtn_ = nullptr;
    }
    if ((bananas <= 0 || gems <= 0) && orL_) {
        orL_->removeFromParent(true);
        orL_ = nullptr;
    }
    if (gems > 0) {
        if (!gemBtn_) {
            gemBtn_ = makeButton(&ShopBuyPriceChooser::onGems);
            gemBtn_->setName("payGems");
        }
        layoutButton(*gemBtn_, std::string(Chars::GEM) + " " + std::to_string(gems), right);
    } else if (gemBtn_) {
        gemBtn_->removeFromParent(true);
        gemBtn_ = nullptr;
    }
}

void ShopBuyPriceChooser::onBananas() {
    // The other currency is left at 0, which is how buyThrough() tells which balance to check.
    if (enabled_ && onBuy_) onBuy_(Price(ShopPrices::toInt(getBananas()), 0));
}

void ShopBuyPriceChooser::onGems() {
    if (enabled_ && onBuy_) onBuy_(Price(0, ShopPrices::toInt(getGems())));
}

void ShopBuyPriceChooser::dispose() {
    for (UIYellowButton* button : {bananaBtn_, gemBtn_})
        if (button) button->removeEventListeners(EventType::TRIGGERED);
    Sprite::dispose();
}
