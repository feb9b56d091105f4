/*
 * Writes a currency prefix and an amount into one child label and, when it was given a juggler,
 * starts each new amount enlarged and shrinks it back to scale 1.
 */
#include "ui/component/CurrencyLabel.h"

#include "engine/display/DisplayObjects.h"
#include "platform/controls/Label.h"
#include "platform/display/Juggler.h"
#include "ui/skin/UISkin.h"

namespace {
constexpr float POP_SCALE = 1.2f;
constexpr double POP_TIME = 0.2;
}  // namespace

CurrencyLabel::CurrencyLabel(Juggler* j, std::string c) : juggler(j), currency(std::move(c)) {
    setTouchable(false);
    label_ = add<Label>();
    label_->setTextFormat(UISkin::TEXTFORMAT_DEFAULT);
}

void CurrencyLabel::setScore(int value) {
    label_->setText(currency + " " + std::to_string(value));
    if (!juggler) return;
    label_->validate();
    // Measured before its scale, so that a change during a pulse pulses about the same centre.
    const float px = DisplayObjects::half(label_->actualWidth());
    const float py = DisplayObjects::half(label_->actualHeight());
    // With a text 80 wide, pivot and x are both 40: it spans 0 to 80 at rest and -8 to 88 at scale
    // 1.2.
    label_->setPivotX(px);
    label_->setPivotY(py);
    label_->setPosition(px, py);
    label_->setScale(POP_SCALE);
    // An earlier pulse would go on driving the same scale as the new one.
    juggler->removeTweens(label_);
    juggler->tween(label_, POP_TIME).scale(1).ease(Ease::in);
}

float CurrencyLabel::restWidth() const {
    label_->validate();
    return label_->actualWidth();
}
