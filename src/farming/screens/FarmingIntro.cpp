/*
 * Builds the farming dialog once it is on a stage and leads its buttons to the shop or to the two
 * callbacks given at construction. The numbers of games and the ownership of double farming are
 * read from the user data during build; later only the double farming pad is refreshed, when the
 * pack dialog closes. PLAY and close both go through leave, which locks the dialog, plays the
 * closing animation and then runs the matching callback. Taking the dialog off the stage is left
 * to that callback's owner.
 */
#include "farming/screens/FarmingIntro.h"

#include <algorithm>

#include "data/Conf.h"
#include "data/user/UserDataController.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/display/Animations.h"
#include "global/AppContext.h"
#include "platform/controls/Label.h"
#include "platform/controls/Scale9Image.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "ui/component/UIButtons.h"
#include "ui/screen/ShopOpener.h"
#include "ui/skin/UISkin.h"

namespace {
// Design units inside the dialog.
constexpr float MAX_TOP = 110, TITLE_W = 1100, TITLE_H = 95, TITLE_Y = 10;
constexpr float PAD_X = 40, PAD_Y = 125, PAD_W = 390, PAD_H = 440, PAD_MARGIN = 20;
// The text drops by this much when the pack is owned, as the pad then has no price button.
constexpr float ICON_Y = 15, TEXT_Y = 215, OWNED_DROP = 60;
constexpr float GAMES_CENTRE_X = 840, GAMES_Y = 200, TIP_X = 470, TIP_Y = 400, PLAY_MARGIN = 40;
constexpr float DIM_ALPHA = 0.3f;
constexpr std::uint32_t GREEN = 0x7CE03A, YELLOW = 0xFFE14D;
constexpr const char* OFFER = "Get twice as many\nbananas while farming.\nForever!";
constexpr const char* OWNED = "Now you get twice as many\nbananas while farming.\nForever!";
}  // namespace

std::shared_ptr<DisplayObject> makeFarmingIntro(AppContext& context, std::function<void()> onGoFarming,
                                                std::function<void()> onClose) {
    return std::make_shared<FarmingIntro>(context, std::move(onGoFarming), std::move(onClose));
}

FarmingIntro::FarmingIntro(AppContext& context, std::function<void()> onGoFarming,
                           std::function<void()> onClose)
    : context_(context),
      onGoFarming_(std::move(onGoFarming)),
      onClose_(std::move(onClose)),
      s_(context.scaleFactor()) {}

void FarmingIntro::onStageChanged(bool onStage) {
    if (onStage && !built_) build();
}

void FarmingIntro::build() {
    built_ = true;
    const float s = s_;
    const Stage& st = *stage();
    AdvancedAssetsManager& assets = *context_.assets;
    const UserDataModel& user = context_.userDataCtrl->userData();
    // The slice rectangle is multiplied by the scale like the size, so the stretched middle stays
    // at the same place in the scaled texture.
    const auto pad = [&](const char* texture, Rect slice, float w, float h) {
        auto image = std::make_shared<Scale9Image>(Scale9Textures{
            assets.getTexture(texture), Rect{slice.x * s, slice.y * s, slice.width * s, slice.height * s}});
        image->setSize(w * s, h * s);
        return image;
    };

    // Belongs to the dialog itself and not to body_, so it covers the whole stage and stays still
    // while the body is animated.
    auto* dim =
        add<Quad>(static_cast<float>(st.stageWidth()), static_cast<float>(st.stageHeight()), 0x000000);
    dim->setAlpha(DIM_ALPHA);

    body_ = add<Sprite>();
    body_->addChild(pad("listRowElementBg", {155, 42, 10, 10}, WIDTH_DESIGN, HEIGHT_DESIGN));
    auto* titlePad = body_->addChild(pad("rounded-rect", {8, 8, 4, 4}, TITLE_W, TITLE_H));
    // Centred by its width: (1250 - 1100) / 2 leaves 75 units on each side.
    titlePad->setPosition((WIDTH_DESIGN - TITLE_W) / 2 * s, TITLE_Y * s);
    auto* title = body_->add<Label>("BANANA FARMING");
    title->setWidth(TITLE_W * s);
    title->validate();
    title->setPosition(titlePad->x(), titlePad->y() + (TITLE_H * s - title->height()) / 2);

    closeBtn_ = body_->add<CloseButton>();
    closeBtn_->validate();
    closeBtn_->setPosition(WIDTH_DESIGN * s - closeBtn_->width(), 0);
    closeBtn_->on(
        EventType::TRIGGERED, [this] { close(); }, guard());

    doublePad_ = body_->add<Sprite>();
    doublePad_->addChild(pad("rounded-rect", {8, 8, 4, 4}, PAD_W, PAD_H));
    doublePad_->setPosition(PAD_X * s, PAD_Y * s);
    auto* icon = doublePad_->addChild(assets.getImage("icon-double-farming"));
    icon->setPosition((PAD_W * s - icon->width()) / 2, ICON_Y * s);
    showDoubleFarmingText(user.userDoubleFarming);
    // The button exists only while the pack is not owned, so priceBtn_ may be null for the
    // dialog's whole life.
    if (!user.userDoubleFarming) {
        const PriceList* prices = Conf::ig().prices.get();
        priceBtn_ = doublePad_->add<UIYellowButton>();
        // Without a price list the label shows 0, and onDoubleFarming then opens nothing.
        priceBtn_->setLabel(
            "\u00BD " + std::to_string(prices ? prices->getFarmingPackPriceGems(DOUBLE_FARMING_PACK) : 0));
        priceBtn_->validate();
        priceBtn_->setPosition((PAD_W * s - priceBtn_->width()) / 2,
                               (PAD_H - PAD_MARGIN) * s - priceBtn_->height());
        priceBtn_->on(
            EventType::TRIGGERED, [this] { onDoubleFarming(); }, guard());
    }

    // The count in green, then its words, centred together on one point.
    auto* games = body_->add<Sprite>();
    TextFormat big = UISkin::TEXTFORMAT_BIG;
    big.color = GREEN;
    gamesL_ = games->add<Label>(std::to_string(user.farmingGamesCount));
    gamesL_->setTextFormat(big);
    // With wrapping off, the validated label is as wide as its digits, and the words can follow
    // directly after them.
    gamesL_->setWordWrap(false);
    gamesL_->validate();
    auto* words = games->add<Label>("  banana farming games");
    words->setWordWrap(false);
    words->validate();
    words->setPosition(gamesL_->width(), (gamesL_->height() - words->height()) / 2);
    games->setPosition(GAMES_CENTRE_X * s - games->width() / 2, GAMES_Y * s);

    playBtn_ = body_->add<UIButton>();
    playBtn_->setLabel("PLAY");
    playBtn_->validate();
    playBtn_->setPosition((WIDTH_DESIGN - PLAY_MARGIN) * s - playBtn_->width(),
                          (HEIGHT_DESIGN - PLAY_MARGIN) * s - playBtn_->height());
    playBtn_->setEnabled(user.farmingGamesCount > 0);
    playBtn_->on(
        EventType::TRIGGERED, [this] { leave(onGoFarming_); }, guard());

    TextFormat tipFormat = UISkin::TEXTFORMAT_SMALL;
    tipFormat.color = YELLOW;
    tipFormat.hAlign = HAlign::left;
    auto* tip = body_->add<Label>("TIP: Come back every day to get 2 free\n       farming games!");
    tip->setTextFormat(tipFormat);
    tip->setWordWrap(false);
    tip->setPosition(TIP_X * s, TIP_Y * s);

    // The pivot in the middle lets the body scale around its centre; the position below has to add
    // it back.
    body_->setPivotX(WIDTH_DESIGN * s / 2);
    body_->setPivotY(HEIGHT_DESIGN * s / 2);
    // Centres the body but lets it sink no more than 110 units, and never puts its top above the
    // stage. At scale 1 a stage 960 high gives 180, cut to 110; 640 gives 20; 500 gives -50,
    // raised to 0.
    const float top = std::min(MAX_TOP * s, (static_cast<float>(st.stageHeight()) - HEIGHT_DESIGN * s) / 2);
    body_->setPosition(static_cast<float>(st.stageWidth()) / 2, std::max(top, 0.f) + body_->pivotY());
    Animations::animateIn(*body_, 0.25, 0.8f, context_.uiJuggler);
}

// Creates the label on the first call and only changes it afterwards. Its top is at 215 units for
// the offer and at 275 once the pack is owned.
void FarmingIntro::showDoubleFarmingText(bool owned) {
    if (!doubleText_) {
        doubleText_ = doublePad_->add<Label>();
        doubleText_->setTextFormat(UISkin::TEXTFORMAT_SMALL);
        doubleText_->setWidth(PAD_W * s_);
    }
    doubleText_->setText(owned ? OWNED : OFFER);
    doubleText_->setY((TEXT_Y + (owned ? OWNED_DROP : 0)) * s_);
}

void FarmingIntro::onDoubleFarming() {
    ShopOpener* opener = ShopOpener::current();
    const PriceList* prices = Conf::ig().prices.get();
    // The weak pointer is still alive while a pack dialog is open, so a second press cannot stack
    // another one.
    if (!opener || !prices || !prices->getFarmingPack(DOUBLE_FARMING_PACK) || !packDialog_.expired()) return;
    auto dialog = opener->farmingPack(context_, DOUBLE_FARMING_PACK, [this] { onPackDialogClosed(); });
    if (!dialog) return;
    // Remembered before the move, which leaves the local pointer empty. The display list owns the
    // dialog; this member only watches it.
    packDialog_ = dialog;
    addChild(std::move(dialog));
}

void FarmingIntro::onPackDialogClosed() {
    // The callback does not tell a purchase from a plain close, so the user data decides.
    if (context_.userDataCtrl->userData().userDoubleFarming && priceBtn_) {
        showDoubleFarmingText(true);
        priceBtn_->removeFromParent(true);
        // Cleared because dispose still tests this pointer after the button has gone.
        priceBtn_ = nullptr;
    }
    // The locked pointer keeps the dialog alive until its removal is done; the reset then allows
    // it to be opened again.
    if (auto dialog = packDialog_.lock()) dialog->removeFromParent(true);
    packDialog_.reset();
}

void FarmingIntro::close() { leave(onClose_); }

// Does nothing before build has made the body. Touch is switched off first, so a second press
// during the animation cannot start another exit.
void FarmingIntro::leave(const std::function<void()>& then) {
    if (!body_) return;
    setTouchable(false);
    // The callback is captured as a copy, so it does not depend on the dialog's member when the
    // animation ends. An empty one is skipped, since calling it would throw.
    Animations::animateOut(*body_, 0.4, 0.5f, context_.uiJuggler, [then] {
        if (then) then();
    });
}

// The buttons are null if the dialog never reached a stage, and priceBtn_ also when the pack is
// owned.
void FarmingIntro::dispose() {
    if (playBtn_) playBtn_->removeEventListeners(EventType::TRIGGERED);
    if (priceBtn_) priceBtn_->removeEventListeners(EventType::TRIGGERED);
    Sprite::dispose();
}
