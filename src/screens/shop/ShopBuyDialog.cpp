/*
 * Builds a modal buy panel when the dialog first reaches the stage, then carries its purchases and
 * its closing. build() lays down dimmer, panel and usually the header before the subclass fills
 * the panel in buildContent(). buyThrough() takes a press from the balance check to the server's
 * reply and leaves the next step to onDone. closing_ turns away further closes and purchases while
 * the panel shrinks.
 */
#include "screens/shop/ShopBuyDialog.h"

#include <algorithm>

#include "data/server/ServerError.h"
#include "data/user/UserDataController.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/audio/UISoundsController.h"
#include "engine/display/Animations.h"
#include "global/AppContext.h"
#include "platform/controls/Label.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "screens/shop/ShopBuyPriceChooser.h"
#include "screens/shop/ShopFrame.h"
#include "ui/component/UIButtonHoldable.h"
#include "ui/component/UIButtons.h"
#include "ui/popups/Alerto.h"
#include "ui/skin/UISkin.h"

namespace {
constexpr float DIM_ALPHA = 0.3f;
constexpr float MAX_TOP = 110;
// Design units on the panel, turned into pixels by px(). The title pad ends at 20 + 1100 = 1120,
// just left of the close button at 1130; the bottom row ends at 465 + 115 = 580, 20 above the
// panel's edge.
constexpr float PAD_X = 20, PAD_Y = 20, TITLE_PAD_W = 1100, TITLE_PAD_H = 95, TITLE_X = 40, TITLE_Y = 45;
constexpr float CLOSE_X = 1130, CLOSE_Y = 20;
constexpr float STEPPER_Y = 477, DECREASE_X = 30, INCREASE_X = 250;
constexpr float ROW_Y = 465, ROW_W = 1210, ROW_H = 115, ROW_LABEL_X = 125, ROW_LABEL_Y = 505;
}  // namespace

ShopBuyDialog::ShopBuyDialog(AppContext& context, AdvancedAssetsManager& assets,
                             std::function<void()> onClose)
    : context_(context), assets_(assets), onClose_(std::move(onClose)), s_(context.scaleFactor()) {}

// Building waits for the stage because it needs the stage's size and calls the subclass's virtual
// methods, which the base constructor could not reach. built_ keeps a return to the stage from
// building twice.
void ShopBuyDialog::onStageChanged(bool onStage) {
    if (onStage && !built_) build();
}

void ShopBuyDialog::build() {
    built_ = true;
    const Stage& st = *stage();
    AdvancedAssetsManager& frame = *context_.assets;
    dimmer_ = add<Quad>(static_cast<float>(st.stageWidth()), static_cast<float>(st.stageHeight()), 0x000000);
    dimmer_->setAlpha(DIM_ALPHA);

    panel_ = add<Sprite>();
    panel_->addChild(ShopFrame::background(frame, s_, WIDTH_DESIGN, HEIGHT_DESIGN));
    // The header comes first because subclasses write to rowL_ in buildContent() and their parts
    // must lie over the pads.
    if (buildsHeaderAtOnce()) buildHeader();
    buildContent();

    // With the pivot in the middle the panel scales about its centre, and its position is that
    // centre. At scale 1 a stage 1080 high leaves room 240, capped to a top of 110, so y is 410; a
    // stage 500 high gives -50, raised to 0 to keep the title in view.
    panel_->setPivotX(WIDTH_DESIGN * s_ / 2);
    panel_->setPivotY(HEIGHT_DESIGN * s_ / 2);
    const float room = (static_cast<float>(st.stageHeight()) - HEIGHT_DESIGN * s_) / 2;
    const float top = std::max(0.f, std::min(MAX_TOP * s_, room));
    panel_->setPosition(static_cast<float>(st.stageWidth()) / 2, top + panel_->pivotY());
    ShopFrame::validateLabels(*panel_);
    Animations::animateIn(*panel_, 0.25, 0.8f, context_.uiJuggler);
}

void ShopBuyDialog::buildHeader() {
    AdvancedAssetsManager& frame = *context_.assets;
    auto* titlePad =
        panel_->addChild(ShopFrame::bar(frame, s_, TITLE_PAD_W, TITLE_PAD_H, ShopFrame::TITLE_PAD));
    titlePad->setPosition(px(PAD_X), px(PAD_Y));
    TextFormat titleFormat = UISkin::TEXTFORMAT_DEFAULT;
    titleFormat.hAlign = HAlign::left;
    titleL_ = panel_->add<Label>(titleText());
    titleL_->setTextFormat(titleFormat);
    titleL_->setWordWrap(false);
    titleL_->setPosition(px(TITLE_X), px(TITLE_Y));
    if (hasBottomRow()) {
        auto* rowPad = panel_->addChild(ShopFrame::bar(frame, s_, ROW_W, ROW_H, ShopFrame::TITLE_PAD));
        rowPad->setPosition(px(PAD_X), px(ROW_Y));
        rowL_ = panel_->add<Label>();
        rowL_->setWordWrap(false);
        rowL_->setPosition(px(ROW_LABEL_X), px(ROW_LABEL_Y));
    }
    closeBtn_ = panel_->add<CloseButton>();
    closeBtn_->setName("close");
    closeBtn_->setPosition(px(CLOSE_X), px(CLOSE_Y));
    closeBtn_->on(
        EventType::TRIGGERED, [this] { close(); }, guard());
    ShopFrame::validateLabels(*panel_);
}

// Touches are shut off for the whole shrink, and the guard drops the callback if the dialog is
// gone before it ends.
void ShopBuyDialog::close() {
    if (closing_ || !panel_) return;
    closing_ = true;
    setTouchable(false);
    Animations::animateOut(*panel_, 0.4, 0.5f, context_.uiJuggler, [this, g = guard()] {
        if (g.alive()) onClosed();
    });
}

void ShopBuyDialog::onClosed() {
    if (onClose_) onClose_();
}

// An amount of 0 means the currency is not asked for. A total equal to the balance passes: 50
// against 50 is accepted, 51 is refused.
bool ShopBuyDialog::refuseShortage(long long bananas, long long gems) {
    const UserDataController& user = *context_.userDataCtrl;
    if (bananas > 0 && bananas > user.getBananas()) {
        popMessage(ShopMessages::NO_BANANAS, ShopMessages::WIDTH_PERCENT);
        return true;
    }
    if (gems > 0 && gems > user.getGems()) {
        popMessage(ShopMessages::NO_GEMS, ShopMessages::WIDTH_PERCENT);
        return true;
    }
    return false;
}

void ShopBuyDialog::popMessage(const std::string& text, float widthPercent) {
    Alerto::addTo(this, text, widthPercent);
}

UIButtonHoldable* ShopBuyDialog::addStepper(const char* name, std::function<void()> onStep) {
    auto* button = panel_->add<UIButtonHoldable>();
    button->setName(name);
    button->setDefaultSkin(assets_.getImage(name));
    button->setPosition(px(std::string_view(name) == "decrease" ? DECREASE_X : INCREASE_X), px(STEPPER_Y));
    button->on(EventType::TRIGGERED, std::move(onStep), guard());
    // Validated at once so that callers can read its height when they centre the amount beside it.
    button->validate();
    return button;
}

void ShopBuyDialog::setCloseEnabled(bool enabled) {
    if (closeBtn_) closeBtn_->setEnabled(enabled);
}

void ShopBuyDialog::playPurchaseSound() {
    if (context_.uiSoundsManager) context_.uiSoundsManager->playSoundPurchaseSuccess();
}

void ShopBuyDialog::buyThrough(ShopBuyPriceChooser& chooser, const Price& price, const Operation& operation,
                               std::function<void()> onDone) {
    if (closing_) return;
    // price only tells which currency was pressed; the amount compared is the chooser's exact long
    // long total.
    if (refuseShortage(price.bananas > 0 ? chooser.getBananas() : 0, price.gems > 0 ? chooser.getGems() : 0))
        return;
    // Disabled until the reply, so that one press sends one purchase. Success does not enable them
    // again here: onDone either closes the dialog or restores what it still needs.
    chooser.setIsEnabled(false);
    setCloseEnabled(false);
    // Held weakly by the failure handler, as the chooser may be removed before the reply comes.
    auto chosen = std::static_pointer_cast<ShopBuyPriceChooser>(chooser.self());
    operation(
        [g = guard(), onDone = std::move(onDone)] {
            if (g.alive() && onDone) onDone();
        },
        [this, g = guard(), weak = std::weak_ptr<ShopBuyPriceChooser>(chosen)](const ServerError& error) {
            if (!g.alive()) return;
            if (auto c = weak.lock()) c->setIsEnabled(true);
            setCloseEnabled(true);
            popMessage(error.errorsToMessage(), ShopMessages::WIDTH_PERCENT);
        });
}
