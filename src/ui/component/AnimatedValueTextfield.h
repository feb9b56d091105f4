#pragma once
// A counting number on a plain bitmap-font text field, as the reward counter of the campaign's
// end screen. Reading `value` mid-count gives the number shown on the way.

#include <string>

#include "platform/display/Ease.h"
#include "platform/display/TextField.h"

class Juggler;

class AnimatedValueTextfield : public TextField {
public:
    // The mark of a field that was never given a value.
    static constexpr int NO_VALUE = -2147483647 - 1;

    AnimatedValueTextfield(float width, float height, std::string text,
                           const std::string& fontName = "Verdana", float fontSize = 12,
                           std::uint32_t color = 0, bool bold = false, std::string valueSpecificator = "%%",
                           Juggler* juggler = nullptr);

    double animationDuration = 0.4;
    Ease animationTransition = Ease::linear;
    // The count's own value.
    float transValue = 0;

    const std::string& templateText() const { return _text; }
    void setTemplateText(std::string text);
    int value() const { return _value; }
    void setValue(int value);
    void dispose() override;

private:
    void refresh();
    Juggler& juggler() const;

    std::string valueSpecificator;
    Juggler* juggler_;
    std::string _text;
    int _value = NO_VALUE;
};
