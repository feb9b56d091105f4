/*
 * Sells one weapon in two stages within the same dialog. While locked_ is set, the bottom row
 * holds a price chooser whose purchase runs through buyThrough() and ends in onUnlocked(), which
 * swaps in the supply controls. There amountUpdate() keeps amount_, bill_ and the labels in step,
 * and onBuy() sends them to the server itself, as this stage has no chooser. Closing also fades
 * the dimmer and takes the dialog off its host.
 */
#include "screens/shop/ShopBuyProjectile.h"

#include "data/Conf.h"
#include "data/server/ServerDataController.h"
#include "data/server/ServerError.h"
#include "data/user/UserDataController.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/display/Animations.h"
#include "global/AppContext.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "screens/shop/ShopBuyPriceChooser.h"
#include "screens/shop/ShopFrame.h"
#include "screens/shop/ShopPrices.h"
#include "siege/world/projectiles/ProjectileFactory.h"
#include "ui/component/UIButtonHoldable.h"
#include "ui/component/UIButtons.h"
#include "ui/popups/Alerto.h"
#include "ui/skin/UISkin.h"

namespace {
constexpr float PICTURE_CENTRE_X = 225, PICTURE_MIN = 80, PICTURE_MAX = 160;
constexpr float DESCR_X = 450, DESCR_W = 780, BODY_TOP = 115, BODY_BOTTOM = 465;
constexpr float ROW_RIGHT = 1220, ROW_BUTTON_Y = 477, AMOUNT_W = 120;
constexpr double DIM_FADE = 0.2;
}  // namespace

ShopBuyProjectile::ShopBuyProjectile(const ProjectileVO& weapon, AppContext& context,
                                     AdvancedAssetsManager& assets, std::function<void()> onClose,
                                     std::function<void()> onUserDataUpdated)
    : ShopBuyDialog(context, assets, std::move(onClose)),
      _data(weapon),
      onUserDataUpdated_(std::move(onUserDataUpdated)),
      locked_(!context.userDataCtrl->isProjectileUnlocked(weapon.id)) {
    // Makes bill() right for one shot even before the dialog is built.
    billCalculator();
}

// The configured name wins; the weapon's own name serves when there is no projectile table or the
// entry has no name.
std::string ShopBuyProjectile::titleText() const {
    const Conf& conf = Conf::ig();
    return "WEAPON: " + (conf.hasProjectileTable()
                             ? conf.getProjectileProps(_data.id).name.value_or(_data.name)
                             : _data.name);
}

void ShopBuyProjectile::buildContent() {
    const float bodyMiddle = (BODY_TOP + BODY_BOTTOM) / 2 * s_;
    const float side = px(static_cast<float>(
        ProjectileFactory::getRelativeSize(PICTURE_MIN, PICTURE_MAX, ProjectileFactory::getSize(_data.id))));
    auto picture = assets_.getImage("projectiles/" + ProjectileFactory::getTextureNameById(_data.id));
    picture->setWidth(side);
    picture->setHeight(side);
    // Centred on a point: at scale 1 a side of 120 puts the picture at x 225 - 60 = 165 and y 290
    // - 60 = 230.
    picture->setPosition(px(PICTURE_CENTRE_X) - side / 2, bodyMiddle - side / 2);
    panel_->addChild(std::move(picture));

    TextFormat format = UISkin::TEXTFORMAT_DEFAULT;
    format.hAlign = HAlign::left;
    auto* descr = panel_->add<Label>(_data.descr.value_or(""));
    descr->setTextFormat(format);
    descr->setWidth(px(DESCR_W));
    descr->validate();
    descr->setPosition(px(DESCR_X), bodyMiddle - descr->height() / 2);

    if (locked_) {
        rowL_->setText("UNLOCK PRICE:");
        chooser_ = panel_->addChild(std::make_shared<ShopBuyPriceChooser>(
            _data.unlockPrice, [this](Price price) { onUnlock(price); }, context_));
        chooser_->setPosition(px(ROW_RIGHT), px(ROW_BUTTON_Y));
    } else {
        buildBuyControls();
    }
}

// Called from buildContent() for an unlocked weapon and from onUnlocked() after a purchase. The
// amount label spans 125 to 245, between the steppers at 30 and 250.
void ShopBuyProjectile::buildBuyControls() {
    decreaseBtn_ = addStepper("decrease", [this] { amountUpdate(-1); });
    increaseBtn_ = addStepper("increase", [this] { amountUpdate(+1); });
    rowL_->setWordWrap(true);
    rowL_->setWidth(px(AMOUNT_W));
    buyBtn_ = panel_->add<UIYellowButton>();
    buyBtn_->on(
        EventType::TRIGGERED, [this] { onBuy(); }, guard());
    // A step of 0 changes nothing but writes the amount and sizes the buy button, so it must
    // follow their creation.
    amountUpdate(0);
}

void ShopBuyProjectile::amountUpdate(int step) {
    if (step < 0 && amount_ <= 1) return;
    if (step > 0 && amount_ >= MAX_AMOUNT) return;
    amount_ += step;
    billCalculator();
    // A step the bananas do not cover is taken back. At 30 a shot and a balance of 100, going from
    // 3 to 4 makes 120, so amount and bill return to 3 and 90. A step of 0 is exempt, so 1 is
    // shown even to a player who cannot pay; onBuy() then refuses.
    if (step != 0 && bill_ > context_.userDataCtrl->getBananas()) {
        amount_ -= step;
        billCalculator();
    }
    if (rowL_) {
        rowL_->setText(std::to_string(amount_));
        rowL_->validate();
        if (decreaseBtn_) {
            decreaseBtn_->validate();
            rowL_->setY(decreaseBtn_->y() + (decreaseBtn_->height() - rowL_->height()) / 2);
        }
    }
    if (buyBtn_) {
        const std::string label = std::string(Chars::BANANA) + " " + std::to_string(bill_);
        buyBtn_->setLabel(label);
        buyBtn_->setWidth(px(ShopPrices::buttonWidthDesign(label)));
        buyBtn_->validate();
        // The right edge stays at 1220 while the width follows the label.
        buyBtn_->setX(px(ROW_RIGHT) - buyBtn_->width());
        buyBtn_->setY(px(ROW_BUTTON_Y));
    }
}

void ShopBuyProjectile::onBuy() {
    if (closing_ || refuseShortage(bill_, 0)) return;
    // Disabled until the reply so that a second press cannot send the purchase again.
    buyBtn_->setEnabled(false);
    setCloseEnabled(false);
    context_.serverDataCtrl->shopBuyProjectile(
        _data.id, amount_, ShopPrices::toInt(bill_),
        [this, g = guard()](const nlohmann::json&) {
            if (!g.alive()) return;
            buyBtn_->setEnabled(true);
            playPurchaseSound();
            close();
        },
        [this, g = guard()](const ServerError& error) {
            if (g.alive()) onRefused(error);
        });
}

void ShopBuyProjectile::onUnlock(Price price) {
    if (!chooser_) return;
    buyThrough(
        *chooser_, price,
        [this, price](auto ok, auto fail) {
            context_.serverDataCtrl->shopUnlockProjectile(
                _data.id, price, [ok](const nlohmann::json&) { ok(); }, fail);
        },
        [this] { onUnlocked(); });
}

void ShopBuyProjectile::onUnlocked() {
    chooser_->setIsEnabled(true);
    chooser_->removeFromParent(true);
    // Cleared because the chooser is gone; onUnlock() tests it.
    chooser_ = nullptr;
    if (buyBtn_) buyBtn_->setEnabled(true);
    playPurchaseSound();
    // buyThrough() leaves the close button disabled on success, and this dialog stays open.
    setCloseEnabled(true);
    // Read again from the user's data rather than assumed, as locked() is there for the host.
    locked_ = !context_.userDataCtrl->isProjectileUnlocked(_data.id);
    rowL_->setText("");
    amount_ = 1;
    buildBuyControls();
    // build() validated the labels before these controls existed.
    ShopFrame::validateLabels(*panel_);
    if (onUserDataUpdated_) onUserDataUpdated_();
    popMessage("Weapon unlocked!", Alerto::DEFAULT_WIDTH_PERCENT);
}

void ShopBuyProjectile::onRefused(const ServerError& error) {
    buyBtn_->setEnabled(true);
    setCloseEnabled(true);
    popMessage(error.errorsToMessage(), ShopMessages::WIDTH_PERCENT);
}

void ShopBuyProjectile::close() {
    // Repeats the base class's test, since that returns silently and a second call would start
    // another fade.
    if (closing_ || !panel_) return;
    ShopBuyDialog::close();
    if (dimmer_) {
        // The fade takes 0.2 against the panel's 0.4, so the dimmer is normally gone before
        // onClosed() runs.
        Animations::animate(*dimmer_, DIM_FADE, {}, context_.uiJuggler).alpha(0).then([this, g = guard()] {
            if (!g.alive() || !dimmer_) return;
            dimmer_->removeFromParent(true);
            dimmer_ = nullptr;
        });
    }
}

void ShopBuyProjectile::onClosed() {
    // Leaving the parent may drop the last owner; keep holds the dialog alive until the close
    // callback has run. The host is made touchable first, while parent() still finds it.
    auto keep = self();
    if (DisplayObjectContainer* host = parent()) host->setTouchable(true);
    removeFromParent(true);
    ShopBuyDialog::onClosed();
}
