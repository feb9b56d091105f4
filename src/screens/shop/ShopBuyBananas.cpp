/*
 * Sells banana packs for gems from a row of cards that scrolls sideways. buildContent shows a
 * loading animation while the dialog's own asset manager fetches the card pictures, and onProgress
 * builds the list when they are ready. A tapped card leads through onSelect and a confirmation to
 * buy, and a successful purchase closes the dialog. The same loading_ object serves the picture
 * load and the wait for the server.
 */
#include "screens/shop/ShopBuyBananas.h"

#include "data/Conf.h"
#include "data/server/ServerDataController.h"
#include "data/server/ServerError.h"
#include "data/user/UserDataController.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/help/Help.h"
#include "global/AppContext.h"
#include "global/Chars.h"
#include "platform/display/Stage.h"
#include "screens/shop/ShopItemRenderers.h"
#include "ui/component/LoadingAnimation.h"
#include "ui/popups/Alerto.h"
#include "ui/popups/Confirmo.h"

namespace {
constexpr float LIST_Y = 140, LIST_MARGIN_W = 50, LIST_X = 20, LIST_GAP = 5, CARD_STRIDE = 310 + 10;
constexpr float BUSY_ALPHA = 0.3f;
}  // namespace

std::shared_ptr<DisplayObject> makeShopBuyBananas(AppContext& context, std::function<void()> onClose) {
    return std::make_shared<ShopBuyBananas>(context, std::move(onClose));
}

ShopBuyBananas::ShopBuyBananas(AppContext& context, std::function<void()> onClose)
    : ShopBuyDialog(context, *context.assets, std::move(onClose)),
      bananaAssets_(std::make_unique<AdvancedAssetsManager>()) {
    // Without a price list there are no packs to copy, and the dialog opens without cards.
    if (const PriceList* prices = Conf::ig().prices.get()) packs_ = prices->bananaPacks;
}

// Defined here because the unique_ptr needs the complete AdvancedAssetsManager type to delete it.
ShopBuyBananas::~ShopBuyBananas() = default;

void ShopBuyBananas::buildContent() {
    loading_ = std::make_shared<LoadingAnimation>(*context_.assets);
    panel_->addChild(loading_);
    bananaAssets_->init(1 / s_,
                        [this, g = guard()](float ratio) {
                            if (g.alive()) onProgress(ratio);
                        },
                        {FOLDER});
    if (context_.help) context_.help->show(Help::CURRENCY);
}

void ShopBuyBananas::onProgress(float ratio) {
    if (loading_) loading_->setProgress(ratio);
    // The test of list_ keeps a repeated report of 1 from building the offers twice.
    if (ratio < 1 || list_) return;
    // Only taken off the panel, not disposed: setLoadingState puts it back during a purchase.
    loading_->removeFromParent();
    buildOffers();
}

void ShopBuyBananas::buildOffers() {
    buildHeader();
    auto list = std::make_shared<TypedList<BananaPackVO>>();
    list->setDirection(Scroller::Direction::horizontal);
    list->setGap(px(LIST_GAP));
    list->setStretchItems(false);
    list->setSelectable(false);
    list->setItemRendererFactory([this] {
        auto card = std::make_shared<ShopBananaPackItemRenderer>(context_, *bananaAssets_);
        card->on(
            EventType::SELECT,
            [this, c = card.get()] {
                if (c->data()) onSelect(*c->data());
            },
            guard());
        return card;
    });
    list->setSize(px(WIDTH_DESIGN - LIST_MARGIN_W), px(ShopCardBase::HEIGHT_DESIGN));
    const float stageW = static_cast<float>(stage()->stageWidth());
    const float contentW = static_cast<float>(packs_.size()) * CARD_STRIDE * s_;
    // Cards that fit are centred, others start at the left margin and scroll: at scale 1 on a
    // stage 1200 wide, 3 cards take 960 and start at 120, while 4 take 1280 and start at 20.
    list->setPosition(
        contentW < stageW ? static_cast<float>(static_cast<int>((stageW - contentW) / 2)) : px(LIST_X),
        px(LIST_Y));
    list->setItems(packs_);
    list_ = panel_->addChild(std::move(list));
    list_->validate();
}

void ShopBuyBananas::onSelect(const BananaPackVO& pack) {
    if (closing_) return;
    const std::string text = "Buy " + std::string(Chars::BANANA) + std::to_string(pack.amount) + " for " +
                             std::string(Chars::GEM) + std::to_string(pack.price);
    Confirmo::addTo(
        this, text,
        [this, pack, g = guard()] {
            if (g.alive()) buy(pack);
        },
        {}, ShopMessages::WIDTH_PERCENT);
}

void ShopBuyBananas::buy(const BananaPackVO& pack) {
    // Tested again because the dialog may have begun to close while the confirmation was open.
    if (closing_) return;
    // A balance equal to the price is enough. Too few gems end here, before any request is sent.
    if (pack.price > context_.userDataCtrl->getGems()) {
        popMessage(ShopMessages::NO_GEMS, ShopMessages::WIDTH_PERCENT);
        return;
    }
    setLoadingState(true);
    context_.serverDataCtrl->shopBuyBananas(
        pack,
        [this, g = guard()](const nlohmann::json&) {
            if (!g.alive()) return;
            setLoadingState(false);
            playPurchaseSound();
            close();
        },
        [this, g = guard()](const ServerError& error) {
            if (!g.alive()) return;
            setLoadingState(false);
            if (stage()) Alerto::addTo(stage(), error.errorsToMessage());
        });
}

void ShopBuyBananas::setLoadingState(bool loading) {
    // The whole panel ignores touches while the server is asked, so no second purchase can start
    // from it. Both callbacks of buy must switch this off again, or the dialog stays locked.
    panel_->setTouchable(!loading);
    if (list_) list_->setAlpha(loading ? BUSY_ALPHA : 1);
    if (loading) {
        // Added as the last child, so the animation lies above the dimmed list.
        panel_->addChild(loading_);
        loading_->setText("Loading...");
    } else {
        loading_->removeFromParent();
    }
}

void ShopBuyBananas::dispose() {
    // These assets belong to this dialog alone; the shared ones in context_ are left untouched.
    bananaAssets_->dispose();
    if (list_) list_->removeFromParent(true);
    list_ = nullptr;
    // Disposed explicitly, because the animation may be off the panel at this moment, where
    // clearing the panel's children would not reach it.
    if (loading_) loading_->dispose();
    loading_.reset();
    ShopBuyDialog::dispose();
}
