#pragma once
// A value label that counts to each new value, as the balances of the title bar do. Reading
// `value` gives the value counted to; `valueVisible` is the one shown on the way.

#include <functional>

#include "platform/display/Ease.h"
#include "ui/component/ValueLabel.h"

class Juggler;

class AnimatedValueLabel : public ValueLabel {
public:
    static constexpr double DEFAULT_DURATION = 1.8;

    AnimatedValueLabel(std::string text, int value, std::string valueSpecificator = DEFAULT_SPECIFICATOR,
                       Juggler* juggler = nullptr);

    // Told the difference of every set, 0 included.
    std::function<void(int)> onChangedCallback;
    double animationDuration = DEFAULT_DURATION;
    Ease animationTransition = Ease::out;

    int value() const override { return valueReal; }
    void setValue(int value) override;
    int valueVisible() const { return _value; }
    void setValueVisible(int v) { ValueLabel::setValue(v); }
    // Shows the value at once and counts no more; no callback.
    void hardSetValueTo(int value);
    // The width the label will have when it shows the value counted to.
    float eventualWidth();

    void dispose() override;

private:
    Juggler& juggler() const;
    Juggler* juggler_;
    int valueReal;
    // The count's own value, and the key of its tween, apart from the label's moves; the shown
    // value is it cut toward zero.
    float counted_ = 0;
};
