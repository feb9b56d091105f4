/*
 * Fills the shop's cards from their records and, for weapons and double farming, from what the
 * player owns. A fill can run many times on one card, so pictures and labels are created on the
 * first run, kept in member slots and only updated later. For the same reason everything that
 * depends on the lock or the index is set again on each run, in both directions. New children land
 * on top of the frame, so fills that need another order move them afterwards.
 */
#include "screens/shop/ShopItemRenderers.h"

#include <array>

#include "data/user/UserDataController.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "global/AppContext.h"
#include "platform/display/Image.h"
#include "screens/shop/ShopBuyFarmingPack.h"
#include "screens/shop/ShopFrame.h"
#include "screens/shop/ShopPrices.h"
#include "siege/world/projectiles/ProjectileFactory.h"
#include "ui/skin/UISkin.h"

namespace {
constexpr float PICTURE_MIN = 80, PICTURE_MAX = 160, SUPPLY_Y = 300, LOCKED_ALPHA = 0.4f;
constexpr float PACK_PICTURE_Y = 100, PACK_DESCR_Y = 150;
constexpr float FARM_SQUARE = 440, FARM_ICON_DROP = 5, FARM_PRICE_Y = 357, FARM_LOCKED_ALPHA = 0.5f;
constexpr float BANANA_BG_H = 350, BANANA_PAD_X = 10, BANANA_PAD_Y = 355, BANANA_PAD_W = 290,
                BANANA_PAD_H = 60;
constexpr float BANANA_NAME_Y = 25, BANANA_AMOUNT_Y = 80, BANANA_PICTURE_DROP = 20, BANANA_PRICE_Y = 365;
constexpr std::uint32_t BANANA_NAME_BAR = 0xFFF6D9;
// The two tables go together by index: a background and its pad share one position.
constexpr std::array<std::uint32_t, 5> BANANA_BACKGROUNDS{0xFEE593, 0xF0B78A, 0xCEDF81, 0xA6E9F1, 0xE0CDED};
constexpr std::array<std::uint32_t, 5> BANANA_PADS{0xFFC600, 0xF66C01, 0xA5C22C, 0x35D7E4, 0xA36BCE};

// An image made on the first fill and given a new texture on later ones.
Image* showPicture(Image*& slot, DisplayObjectContainer& card, AdvancedAssetsManager& assets,
                   const std::string& name) {
    if (!slot) {
        slot = card.addChild(assets.getImage(name));
        slot->setTouchable(false);
    } else {
        // The new texture may have other dimensions, so the image is measured again. Callers size
        // or centre the picture after this call, never before it.
        slot->setTexture(assets.getTexture(name));
        slot->readjustSize();
    }
    return slot;
}

// The format is applied only when the label is created, and null leaves the label's own. Text,
// width and position are the caller's to set on each fill.
Label* ensureLabel(Label*& slot, DisplayObjectContainer& card, const TextFormat* format) {
    if (!slot) {
        slot = card.add<Label>();
        slot->setTouchable(false);
        if (format) slot->setTextFormat(*format);
    }
    return slot;
}
}  // namespace

// A locked weapon shows a dimmed picture under a lock, no supply count, and a call to unlock in
// place of its price.
void ShopProjectileItemRenderer::fill(const ProjectileVO& weapon, int /*index*/) {
    nameL_->setTextFormat(UISkin::TEXTFORMAT_DEFAULT);
    priceL_->setTextFormat(UISkin::TEXTFORMAT_DEFAULT);
    nameL_->setText(weapon.name);
    // The picture is forced into a square whose side depends on the weapon's size. At s = 0.5 a
    // relative size of 120 gives 60 pixels, placed at x = (160 - 60) / 2 = 50 and y = (210 - 60) /
    // 2 = 75.
    const float side = px(static_cast<float>(
        ProjectileFactory::getRelativeSize(PICTURE_MIN, PICTURE_MAX, ProjectileFactory::getSize(weapon.id))));
    showPicture(picture_, *this, assets_, "projectiles/" + ProjectileFactory::getTextureNameById(weapon.id));
    picture_->setWidth(side);
    picture_->setHeight(side);
    picture_->setPosition((WIDTH_DESIGN * s_ - side) / 2, (HEIGHT_DESIGN * s_ - side) / 2);

    const UserDataController& user = *context_.userDataCtrl;
    const bool locked = !user.isProjectileUnlocked(weapon.id);
    picture_->setAlpha(locked ? LOCKED_ALPHA : 1);
    // The lock is created for unlocked weapons as well and merely hidden, so a refresh after
    // unlocking only has to change its visibility.
    showPicture(lock_, *this, assets_, "locked");
    lock_->setPosition((WIDTH_DESIGN * s_ - lock_->width()) / 2, (HEIGHT_DESIGN * s_ - lock_->height()) / 2);
    lock_->setVisible(locked);
    ensureLabel(supplyL_, *this, &UISkin::TEXTFORMAT_SMALL);
    supplyL_->setWidth(px(WIDTH_DESIGN));
    supplyL_->setY(px(SUPPLY_Y));
    // An empty text clears the count that an earlier fill may have left.
    supplyL_->setText(locked ? "" : "you have: " + std::to_string(user.getProjectileSupplyCount(weapon.id)));
    priceBar_->setColor(locked ? PRICE_BAR_LOCKED : PRICE_BAR);
    priceL_->setText(locked ? "UNLOCK!"
                            : std::string(Chars::BANANA) + " " + std::to_string(weapon.baseUsagePrice));
}

void ShopProjectilePackItemRenderer::fill(const ProjectilesPackVO& pack, int /*index*/) {
    nameL_->setTextFormat(UISkin::TEXTFORMAT_DEFAULT);
    priceL_->setTextFormat(UISkin::TEXTFORMAT_DEFAULT);
    nameL_->setText(pack.name);
    showPicture(picture_, *this, assets_, "pack_" + std::to_string(pack.id));
    picture_->setPosition(0, px(PACK_PICTURE_Y));
    // The picture was added after the frame, so it is moved to just above the background;
    // otherwise it would cover the bars and the name.
    setChildIndex(picture_, getChildIndex(background_) + 1);
    ensureLabel(descrL_, *this, &UISkin::TEXTFORMAT_SMALL);
    // The description takes the right half of the card, from 275 design units on.
    descrL_->setWidth(WIDTH_DESIGN * s_ / 2);
    descrL_->setPosition(WIDTH_DESIGN * s_ / 2, px(PACK_DESCR_Y));
    // The description is optional, and a pack without one must clear the text of the record shown
    // before.
    descrL_->setText(pack.descr.value_or(""));
    priceL_->setText(ShopPrices::twoCurrencyText(pack.price));
}

// Only double farming can be locked, and it is unlocked by a flag in the player's data. The other
// packs show their price whatever the player owns.
void ShopFarmingPackItemRenderer::fill(const ShopFarmingPackVO& pack, int /*index*/) {
    nameL_->setText(pack.name);
    const bool doubleFarming = pack.id == ShopFarmingPackVO::PACK_DOUBLE_FARMING;
    const bool locked = doubleFarming && !context_.userDataCtrl->userData().userDoubleFarming;
    // Pictures are centred in a square as wide as the card, not in the card's height: their middle
    // lies 220 design units down, while the card's own middle is at 210.
    const float square = FARM_SQUARE * s_;
    const auto centre = [square](Image& image, float drop) {
        image.setPosition((square - image.width()) / 2, (square - image.height()) / 2 + drop);
    };
    // Pad, icon and lock are created in this order, which stacks them from back to front. The pad
    // exists on each card but is visible only for double farming.
    showPicture(pad_, *this, assets_, locked ? "pad-dark" : "pad-green");
    centre(*pad_, 0);
    pad_->setVisible(doubleFarming);
    // A pack of an id the shop does not know has no picture of its own.
    const std::string iconName = ShopBuyFarmingPack::pictureName(pack);
    // A pack without a picture name still gets an image, with the lock's texture, so that the code
    // below can position it without a null check; the next line hides it.
    showPicture(icon_, *this, assets_, iconName.empty() ? "locked" : iconName);
    icon_->setVisible(!iconName.empty());
    centre(*icon_, px(FARM_ICON_DROP));
    icon_->setAlpha(locked ? FARM_LOCKED_ALPHA : 1);
    showPicture(lock_, *this, assets_, "locked");
    centre(*lock_, 0);
    lock_->setVisible(locked);
    priceL_->setY(px(FARM_PRICE_Y));
    // Owned double farming has nothing left to sell, so its price gives way to a note. While
    // locked it shows the price that the dialog will ask.
    priceL_->setText(doubleFarming && !locked ? "UNLOCKED!" : ShopPrices::twoCurrencyText(pack.price));
    // The bars and texts stay above the pictures.
    for (DisplayObject* top : {static_cast<DisplayObject*>(nameBar_), static_cast<DisplayObject*>(priceBar_),
                               static_cast<DisplayObject*>(nameL_), static_cast<DisplayObject*>(priceL_)})
        setChildIndex(top, numChildren() - 1);
}

std::uint32_t ShopBananaPackItemRenderer::backgroundTint(int index) {
    // Adding 5 before the second remainder keeps a negative index inside the table: -1 gives 4,
    // and 7 gives 2.
    return BANANA_BACKGROUNDS[static_cast<std::size_t>(((index % 5) + 5) % 5)];
}

std::uint32_t ShopBananaPackItemRenderer::padTint(int index) {
    return BANANA_PADS[static_cast<std::size_t>(((index % 5) + 5) % 5)];
}

// Reshapes the common frame on each fill instead of building its own. Tints and picture follow the
// card's position in the list, not the pack's id.
void ShopBananaPackItemRenderer::fill(const BananaPackVO& pack, int index) {
    // This card's frame: a shorter, tinted background and a stroked pad under the price.
    background_->setHeight(px(BANANA_BG_H));
    background_->setColor(backgroundTint(index));
    // The common price bar is only hidden, since the base class still holds a pointer to it.
    priceBar_->setVisible(false);
    if (!pricePad_) {
        // Created white, then tinted below on each fill, because a card can be given another
        // index.
        pricePad_ =
            addChild(ShopFrame::bar(*context_.assets, s_, BANANA_PAD_W, BANANA_PAD_H, 0xFFFFFF, true));
        pricePad_->setPosition(px(BANANA_PAD_X), px(BANANA_PAD_Y));
    }
    pricePad_->setColor(padTint(index));
    nameBar_->setColor(BANANA_NAME_BAR);
    nameL_->setTextFormat(UISkin::TEXTFORMAT_SMALL);
    nameL_->setY(px(BANANA_NAME_Y));
    nameL_->setText(pack.name);
    ensureLabel(amountL_, *this, nullptr);
    amountL_->setWidth(px(WIDTH_DESIGN));
    amountL_->setY(px(BANANA_AMOUNT_Y));
    amountL_->setText(std::to_string(pack.amount));

    // Pictures are named by position counted from 1, so index 0 shows "1". Reordering the packs
    // therefore changes which picture each one gets.
    showPicture(picture_, *this, assets_, std::to_string(index + 1));
    picture_->setPosition((WIDTH_DESIGN * s_ - picture_->width()) / 2,
                          (HEIGHT_DESIGN * s_ - picture_->height()) / 2 + px(BANANA_PICTURE_DROP));
    setChildIndex(picture_, getChildIndex(nameBar_));

    priceL_->setTextFormat(UISkin::TEXTFORMAT_DEFAULT);
    priceL_->setWidth(px(WIDTH_DESIGN));
    priceL_->setY(px(BANANA_PRICE_Y));
    priceL_->setText(std::string(Chars::GEM) + std::to_string(pack.price));
    for (DisplayObject* top : {static_cast<DisplayObject*>(pricePad_), static_cast<DisplayObject*>(priceL_)})
        setChildIndex(top, numChildren() - 1);
}
