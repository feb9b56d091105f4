/*
 * Fills the shared buy dialog for one farming pack: picture and description in the body, and in
 * the bottom row either the pay buttons or a note that double farming is active. The constructor
 * settles locked_ from the user's data, and buildContent() reads it to choose the row. A press
 * goes through onBuy() to the base class's buyThrough(), which checks the balance and guards the
 * reply.
 */
#include "screens/shop/ShopBuyFarmingPack.h"

#include "data/server/ServerDataController.h"
#include "data/user/UserDataController.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "global/AppContext.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "screens/shop/ShopBuyPriceChooser.h"
#include "ui/skin/UISkin.h"

namespace {
constexpr float DESCR_GAP = 40, DESCR_W = 625, BODY_TOP = 115, BODY_BOTTOM = 465;
constexpr float ROW_RIGHT = 1220, ROW_BUTTON_Y = 477, ACTIVE_X = 40, ACTIVE_Y = 505;
constexpr const char* ACTIVE_TEXT = "DOUBLE FARMING IS ACTIVE!";
}  // namespace

// Relies on the pack ids being one unbroken range from PACK_SMALL to PACK_DOUBLE_FARMING.
bool ShopBuyFarmingPack::knownPack(int id) {
    return id >= ShopFarmingPackVO::PACK_SMALL && id <= ShopFarmingPackVO::PACK_DOUBLE_FARMING;
}

std::string ShopBuyFarmingPack::pictureName(const ShopFarmingPackVO& pack) {
    // Tested first because knownPack() accepts this id too. Other known packs are named by amount:
    // 5 gives "5_games".
    if (pack.id == ShopFarmingPackVO::PACK_DOUBLE_FARMING) return "icon-double-farming";
    if (knownPack(pack.id)) return std::to_string(pack.amount) + "_games";
    return {};
}

ShopBuyFarmingPack::ShopBuyFarmingPack(const ShopFarmingPackVO& pack, AppContext& context,
                                       AdvancedAssetsManager& assets, std::function<void()> onClose)
    : ShopBuyDialog(context, assets, std::move(onClose)),
      _data(pack),
      locked_(pack.id == ShopFarmingPackVO::PACK_DOUBLE_FARMING &&
              !context.userDataCtrl->userData().userDoubleFarming) {}

std::string ShopBuyFarmingPack::titleText() const {
    if (_data.id == ShopFarmingPackVO::PACK_DOUBLE_FARMING) return "UNLOCK " + _data.name;
    return "BANANA FARMING GAMES " + _data.name;
}

void ShopBuyFarmingPack::buildContent() {
    // The picture and the description, side by side, centred together in the body.
    auto* body = panel_->add<Sprite>();
    body->setTouchable(false);
    const std::string picture = pictureName(_data);
    Image* image = picture.empty() ? nullptr : body->addChild(assets_.getImage(picture));
    // The gap belongs to the picture's width, so without a picture the description starts at 0.
    const float pictureW = image ? image->width() + px(DESCR_GAP) : 0;
    const float pictureH = image ? image->height() : 0;
    TextFormat format = UISkin::TEXTFORMAT_DEFAULT;
    format.hAlign = HAlign::left;
    auto* descr = body->add<Label>(_data.descr);
    descr->setTextFormat(format);
    descr->setWidth(px(DESCR_W));
    // The height is known only after the text has been wrapped to the width set above.
    descr->validate();
    descr->setPosition(pictureW, (pictureH - descr->height()) / 2);
    // The taller of the two sets the body's height and the other is centred in it. At scale 1, a
    // picture 200 high beside text 300 high sits at y 50; the body's middle is (115 + 465) / 2 =
    // 290, so the body starts at 140.
    const float bodyH = std::max(pictureH, descr->height());
    if (image) image->setY((bodyH - pictureH) / 2);
    descr->setY((bodyH - descr->height()) / 2);
    body->setPosition((WIDTH_DESIGN * s_ - body->width()) / 2, (BODY_TOP + BODY_BOTTOM) / 2 * s_ - bodyH / 2);

    const bool owned = _data.id == ShopFarmingPackVO::PACK_DOUBLE_FARMING && !locked_;
    if (owned) {
        TextFormat left = UISkin::TEXTFORMAT_DEFAULT;
        left.hAlign = HAlign::left;
        rowL_->setTextFormat(left);
        rowL_->setText(ACTIVE_TEXT);
        rowL_->setWidth(px(WIDTH_DESIGN - ACTIVE_X));
        rowL_->setPosition(px(ACTIVE_X), px(ACTIVE_Y));
        // Leaves chooser_ null, which onBuy() checks.
        return;
    }
    // A pack the shop does not know cannot be told what it gives, so it is not sold.
    if (!knownPack(_data.id)) return;
    chooser_ = panel_->addChild(std::make_shared<ShopBuyPriceChooser>(
        _data.price, [this](Price price) { onBuy(price); }, context_));
    // The chooser grows to the left from its origin, so this point is the right end of the row.
    chooser_->setPosition(px(ROW_RIGHT), px(ROW_BUTTON_Y));
}

// price holds the total in the one currency pressed. The server's JSON is dropped, since
// buyThrough() only needs to know that the purchase went through.
void ShopBuyFarmingPack::onBuy(Price price) {
    if (!chooser_) return;
    buyThrough(
        *chooser_, price,
        [this, price](auto ok, auto fail) {
            context_.serverDataCtrl->shopBuyFarmingPack(
                _data.id, price, [ok](const nlohmann::json&) { ok(); }, fail);
        },
        [this] {
            playPurchaseSound();
            close();
        });
}
