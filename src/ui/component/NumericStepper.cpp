/*
 * Builds a caption with a minus and a plus button under it and a value label in between, and
 * passes each button's triggers to the owner's callbacks. It keeps no number: the callbacks change
 * the amount and the owner writes the result into currentL. Placing waits for the first time on
 * stage and happens once.
 */
#include "ui/component/NumericStepper.h"

#include "engine/assets/AdvancedAssetsManager.h"
#include "global/AppContext.h"
#include "platform/controls/Label.h"
#include "ui/component/UIButtonHoldable.h"
#include "ui/skin/UISkin.h"

namespace {
constexpr float BUTTONS_Y = 80, PLUS_X = 510, VALUE_SIZE = 50;
constexpr float DISABLED_ALPHA = 0.5f;
}  // namespace

NumericStepper::NumericStepper(std::string labelText, std::function<void()> decrease,
                               std::function<void()> increase)
    : context(AppContext::singleton()) {
    staticLabel = add<Label>(std::move(labelText));
    decreaseBtn = add<UIButtonHoldable>();
    increaseBtn = add<UIButtonHoldable>();
    // Stands until the owner writes the first value.
    currentL = add<Label>("?");
    if (decrease) decreaseBtn->on(EventType::TRIGGERED, std::move(decrease), guard());
    if (increase) increaseBtn->on(EventType::TRIGGERED, std::move(increase), guard());
}

// Touches are cut for the whole stepper, while the buttons' own enabled flags stay as they were. A
// button's own setEnabled writes the same alpha, so the later of the two calls decides how it
// looks.
void NumericStepper::setEnabled(bool v) {
    _enabled = v;
    decreaseBtn->setAlpha(v ? 1 : DISABLED_ALPHA);
    increaseBtn->setAlpha(v ? 1 : DISABLED_ALPHA);
    setTouchable(v);
}

void NumericStepper::onStageChanged(bool onStage) {
    if (!onStage || laidOut_) return;
    laidOut_ = true;
    const float s = context.scaleFactor();
    staticLabel->setPosition(0, 0);
    if (context.assets) {
        decreaseBtn->setDefaultSkin(context.assets->getImage("button-minus"));
        increaseBtn->setDefaultSkin(context.assets->getImage("button-plus"));
    }
    // Positions are multiplied by the scale factor: at 0.5 the buttons' y is 40 and the plus
    // button's x is 255.
    decreaseBtn->setPosition(0, BUTTONS_Y * s);
    decreaseBtn->validate();
    increaseBtn->setPosition(PLUS_X * s, BUTTONS_Y * s);
    increaseBtn->validate();
    // The value gets the gap between the buttons, so both must be validated before their sizes are
    // read. With a minus 100 wide and the plus at 510, the label starts at 100 and is 410 wide.
    const float minusRight = decreaseBtn->x() + decreaseBtn->width();
    currentL->setX(minusRight);
    currentL->setWidth(increaseBtn->x() - minusRight);
    currentL->validate();
    currentL->setY(decreaseBtn->y() + (decreaseBtn->height() - currentL->height()) * 0.5f);
    currentL->setTextFormat(TextFormat{BitmapFont::getFont(UISkin::FONT_NAME), VALUE_SIZE * s, 0xFFFFFF});
}
