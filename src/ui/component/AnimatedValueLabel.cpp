/*
 * Keeps the value aimed at apart from the value shown and lets a juggler move the second toward
 * the first. A new value replaces a running count.
 */
#include "ui/component/AnimatedValueLabel.h"

#include "global/AppContext.h"
#include "platform/display/Juggler.h"

AnimatedValueLabel::AnimatedValueLabel(std::string text, int value, std::string specificator,
                                       Juggler* juggler)
    : ValueLabel(std::move(text), value, std::move(specificator)), juggler_(juggler), valueReal(value) {}

Juggler& AnimatedValueLabel::juggler() const {
    return juggler_ ? *juggler_ : *AppContext::singleton().uiJuggler;
}

void AnimatedValueLabel::setValue(int value) {
    // Runs before valueReal changes, since it needs the old value: going from 100 to 130 reports
    // 30.
    if (onChangedCallback) onChangedCallback(value - valueReal);
    valueReal = value;
    Juggler& j = juggler();
    j.removeTweens(&counted_);
    // Goes on from the number on screen: a count stopped at 150 and sent to 120 runs down from
    // 150.
    counted_ = static_cast<float>(valueVisible());
    j.tween(guard(), &counted_, animationDuration)
        .to([this] { return counted_; },
            [this](float v) {
                counted_ = v;
                setValueVisible(static_cast<int>(v));
            },
            static_cast<float>(value))
        .ease(animationTransition);
}

void AnimatedValueLabel::hardSetValueTo(int value) {
    juggler().removeTweens(&counted_);
    valueReal = value;
    setValueVisible(value);
}

// Shows the final value just long enough to measure it, then restores the shown one. The base
// setter is named outright, as the override would start a count.
float AnimatedValueLabel::eventualWidth() {
    const int shown = valueVisible();
    ValueLabel::setValue(valueReal);
    validate();
    const float w = width();
    ValueLabel::setValue(shown);
    validate();
    return w;
}

void AnimatedValueLabel::dispose() {
    if (AppContext::singleton().uiJuggler || juggler_) juggler().removeTweens(&counted_);
    ValueLabel::dispose();
}
