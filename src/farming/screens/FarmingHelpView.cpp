/*
 * Builds two tutorial pages out of one set of labels and pictures and moves them with tweens on
 * the interface juggler. The layout needs the stage's frame size, so build waits until the view
 * first reaches a stage; it also creates the second page's extra picture and check box, hidden.
 * The button drives step_ from 1 to 3: the first press fades page one out and showPageTwo refills
 * the same objects, the second fades page two out and sends END. The view does not remove itself,
 * so the listener for END has to.
 */
#include "farming/screens/FarmingHelpView.h"

#include "engine/assets/AdvancedAssetsManager.h"
#include "farming/FarmingContext.h"
#include "farming/screens/PortraitFrame.h"
#include "global/AppContext.h"
#include "platform/controls/Check.h"
#include "platform/controls/Label.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "ui/component/UIButtons.h"
#include "ui/skin/UISkin.h"

namespace {
// Design units; TOP is the margin above the content.
constexpr float TOP = 95;
constexpr float LIVES_X = 120, LIVES_FROM = 30, LIVES_TO = 10;
constexpr float ARROW_X = 230, ARROW_FROM = 40;
constexpr float TITLE_Y = 100, INSTRUCTION_Y = 230, PICTURE_Y = 340, DESCRIPTION_Y = 750;
constexpr float HOLDED_Y = 700, SIDE = 20, CHECK_X = 70, CHECK_BOTTOM = 50;
// Labels grow from half size, while pictures shrink from one and a half times their final size.
constexpr float OVERLAY_ALPHA = 0.3f, POP_FROM = 0.5f, PICTURE_FROM = 1.5f;
constexpr double FADE = 0.3;
constexpr std::uint32_t BLUE = 0x46DBFD, ORANGE = 0xFF670B;
}  // namespace

FarmingHelpView::FarmingHelpView(FarmingContext& context)
    : context_(context), s_(context.appContext().scaleFactor()) {}

// Answers false until build has made the check box.
bool FarmingHelpView::dontShowStatus() const { return check_ && check_->isSelected(); }

Juggler& FarmingHelpView::juggler() const { return *context_.appContext().uiJuggler; }

void FarmingHelpView::onStageChanged(bool onStage) {
    // Without built_, a second arrival on a stage would add every object again.
    if (onStage && !built_) build();
}

void FarmingHelpView::build() {
    built_ = true;
    frameW_ = PortraitFrame::width(*stage());
    frameH_ = PortraitFrame::height(*stage());
    const float t = TOP * s_;
    const auto picture = [this](const char* name) {
        return context_.assets().getAtlasTexture(name, FarmingContext::ATLAS);
    };

    // Added first, so it lies beneath the rest of the help and dims what is behind the view.
    auto* overlay = add<Quad>(frameW_, frameH_, 0x000000);
    overlay->setAlpha(OVERLAY_ALPHA);

    livesL_ = add<Label>("Lives");
    livesL_->setPosition(LIVES_X * s_, t + LIVES_FROM * s_);
    arrow_ = add<Image>(picture("upArrow"));
    arrow_->setScale(s_);
    arrow_->setPosition(ARROW_X * s_, t + ARROW_FROM * s_);
    // Both rise while they appear: the label from 30 to 10 units below the top margin, the arrow
    // from 40 to 0. The outBack ease carries them slightly past the goal before they settle.
    for (DisplayObject* item : {static_cast<DisplayObject*>(livesL_), static_cast<DisplayObject*>(arrow_)}) {
        item->setAlpha(0);
        juggler()
            .tween(item, FADE)
            .delay(0.6)
            .alpha(1)
            .y(item == livesL_ ? t + LIVES_TO * s_ : t)
            .ease(Ease::outBack);
    }

    TextFormat big = UISkin::TEXTFORMAT_BIG;
    big.color = BLUE;
    title_ = add<Label>("BLUE CIRCLE BANANA");
    title_->setTextFormat(big);
    title_->setWidth(frameW_);
    centreAt(*title_, frameW_ / 2, t + TITLE_Y * s_);
    pop(*title_, 0.9, POP_FROM);

    instruction_ = add<Label>("\u215D Wait to shrink and PRESS!");
    instruction_->setWidth(frameW_);
    centreAt(*instruction_, frameW_ / 2, t + INSTRUCTION_Y * s_);
    pop(*instruction_, 1.2, POP_FROM);

    picture_ = add<Image>(picture("helpPress"));
    picture_->alignPivot(HAlign::center, VAlign::top);
    picture_->setPosition(frameW_ / 2, t + PICTURE_Y * s_);
    pop(*picture_, 1.2, PICTURE_FROM * s_, s_);

    description_ = add<Label>(
        "Hit the inner circle when the outer circle (timer) moves close to the edge of the blue area.");
    TextFormat small = UISkin::TEXTFORMAT_DEFAULT;
    description_->setTextFormat(small);
    description_->setWidth(frameW_ - 2 * SIDE * s_);
    description_->setPosition(SIDE * s_, t + DESCRIPTION_Y * s_);
    fadeIn(*description_, 1.5);

    holded_ = add<Image>(picture("helpHolded"));
    holded_->alignPivot(HAlign::center, VAlign::top);
    holded_->setScale(s_);
    holded_->setPosition(frameW_ * 3 / 4, t + HOLDED_Y * s_);
    holded_->setVisible(false);

    check_ = add<Check>();
    check_->setLabel("Don't show help");
    // The check box has no reliable height before it is validated, and the next line measures from
    // its bottom edge.
    check_->validate();
    check_->setPosition(CHECK_X * s_, frameH_ - CHECK_BOTTOM * s_ - check_->height());
    check_->setVisible(false);

    button_ = add<UIButton>();
    button_->setLabel("NEXT");
    button_->on(
        EventType::TRIGGERED, [this] { onButton(); }, guard());
    placeButton();
    fadeIn(*button_, 1.6);
}

// Centres the item across x but puts its top edge on y: the pivot's own height is added back. A
// label with its pivot 30 down and y at 100 is set to 130, so its top is at 100 at full scale.
// Because the pivot stays in the middle, a later pop grows the item around its centre.
void FarmingHelpView::centreAt(DisplayObject& item, float x, float y) {
    if (auto* control = dynamic_cast<Control*>(&item)) control->validate();
    item.alignPivot();
    item.setPosition(x, y + item.pivotY());
}

// Keeps the right and bottom edges fixed, so it must run again after each change of the button's
// text.
void FarmingHelpView::placeButton() {
    button_->validate();
    button_->setX(frameW_ - SIDE * s_ - button_->width());
    button_->setY(frameH_ - SIDE * s_ - button_->height());
}

void FarmingHelpView::fadeIn(DisplayObject& item, double delay) {
    item.setAlpha(0);
    juggler().tween(&item, FADE).delay(delay).alpha(1);
}

// Sets the starting look at once and leaves the motion to the delayed tween, so the item stays
// invisible during the wait. The scale given last is the one the item keeps.
void FarmingHelpView::pop(DisplayObject& item, double delay, float fromScale, float toScale) {
    item.setAlpha(0);
    item.setScale(fromScale);
    juggler().tween(&item, FADE).delay(delay).alpha(1).scale(toScale).ease(Ease::outBack);
}

// Drops the item's waiting or running tweens first; an entry still pending would otherwise bring
// the item back after it had faded.
void FarmingHelpView::fadeOut(DisplayObject& item, double delay) {
    juggler().removeTweens(&item);
    juggler().tween(&item, FADE).delay(delay).alpha(0);
}

void FarmingHelpView::onButton() {
    // Step 3 means the closing fade is under way, so END is not sent again.
    if (step_ > 2) return;
    // Blocks a second press during the fade; showPageTwo makes the button touchable again.
    button_->setTouchable(false);
    if (step_ == 1) {
        fadeOut(*livesL_, 0.05);
        fadeOut(*arrow_, 0.1);
        fadeOut(*title_, 0.15);
        fadeOut(*instruction_, 0.2);
        fadeOut(*picture_, 0.2);
        fadeOut(*description_, 0.25);
        fadeOut(*button_, 0.3);
        // The button ends last, at 0.3 + 0.3 = 0.6, against 0.25 + 0.3 = 0.55 for the description.
        // The texts and the picture are therefore exchanged only once page one has gone.
        juggler().tween(button_, FADE).delay(0.3).alpha(0).then([this] { showPageTwo(); });
        step_ = 2;
        return;
    }
    // The lives label and the arrow are left out, as they already faded with page one.
    fadeOut(*title_, 0.05);
    fadeOut(*instruction_, 0.1);
    fadeOut(*picture_, 0.1);
    fadeOut(*description_, 0.15);
    fadeOut(*holded_, 0.15);
    fadeOut(*check_, 0.2);
    juggler().removeTweens(button_);
    juggler().tween(button_, FADE).delay(0.2).alpha(0).then([this] { dispatchEventWith(END); });
    step_ = 3;
}

void FarmingHelpView::showPageTwo() {
    const float t = TOP * s_;
    TextFormat big = UISkin::TEXTFORMAT_BIG;
    big.color = ORANGE;
    title_->setText("ORANGE CIRCLE BANANA");
    title_->setTextFormat(big);
    // The pivot depends on the size of the text, so the title is centred again after its text has
    // changed.
    centreAt(*title_, frameW_ / 2, t + TITLE_Y * s_);
    pop(*title_, 0.3, POP_FROM);
    instruction_->setText("\u215D Wait to shrink and HOLD!");
    pop(*instruction_, 0.6, POP_FROM);
    picture_->setTexture(context_.assets().getAtlasTexture("helpHold", FarmingContext::ATLAS));
    // The image would keep the old picture's size, and the pivot is taken from that size, so both
    // follow the new texture.
    picture_->readjustSize();
    picture_->alignPivot(HAlign::center, VAlign::top);
    pop(*picture_, 0.6, PICTURE_FROM * s_, s_);
    description_->setText("\u215D HOLD until it bursts!");
    // The text now takes half the frame's width, leaving room for the picture centred at three
    // quarters of it.
    description_->setWidth(frameW_ / 2);
    fadeIn(*description_, 0.9);
    holded_->setVisible(true);
    pop(*holded_, 0.9, PICTURE_FROM * s_, s_);
    check_->setVisible(true);
    fadeIn(*check_, 1.0);
    button_->setLabel("OK");
    placeButton();
    button_->setTouchable(true);
    fadeIn(*button_, 1.1);
}
