/*
 * Counts a number up or down inside a template text, rebuilding the whole text at each step.
 * Unlike a label that stores its goal separately, it keeps only the running number in _value, and
 * the goal lives in the tween.
 */
#include "ui/component/AnimatedValueTextfield.h"

#include "global/AppContext.h"
#include "platform/display/Juggler.h"

AnimatedValueTextfield::AnimatedValueTextfield(float width, float height, std::string text,
                                               const std::string& fontName, float fontSize,
                                               std::uint32_t color, bool /*bold*/, std::string specificator,
                                               Juggler* juggler)
    : TextField(width, height, "", TextFormat{BitmapFont::getFont(fontName), fontSize, color}),
      valueSpecificator(std::move(specificator)),
      juggler_(juggler),
      _text(std::move(text)) {
    // The base class starts with an empty text, and this puts the first one in.
    refresh();
}

Juggler& AnimatedValueTextfield::juggler() const {
    return juggler_ ? *juggler_ : *AppContext::singleton().uiJuggler;
}

void AnimatedValueTextfield::setTemplateText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    refresh();
}

// Before the first count, `value` reads as the mark of nothing set, but the text shows 0: the
// mark itself would flash as the lowest integer on the end screen until the count's first step.
void AnimatedValueTextfield::refresh() {
    std::string shown = _text;
    const int v = _value == NO_VALUE ? 0 : _value;
    // Replaces the first match only: with "Score #" and the mark "#", 250 shows as "Score 250". An
    // empty mark is ruled out because it would match at position 0 and put the number in front.
    if (const auto at = shown.find(valueSpecificator); !valueSpecificator.empty() && at != std::string::npos)
        shown.replace(at, valueSpecificator.size(), std::to_string(v));
    setText(std::move(shown));
}

void AnimatedValueTextfield::setValue(int value) {
    if (value == _value) return;
    Juggler& j = juggler();
    j.removeTweens(&transValue);
    // The first count starts from 0; a later one goes on from where transValue stopped, fraction
    // included.
    if (_value == NO_VALUE) transValue = 0;
    j.tween(guard(), &transValue, animationDuration)
        .to([this] { return transValue; },
            [this](float v) {
                transValue = v;
                // Cut toward zero, so 12.9 still shows 12.
                _value = static_cast<int>(v);
                refresh();
            },
            static_cast<float>(value))
        .ease(animationTransition);
}

void AnimatedValueTextfield::dispose() {
    // juggler() follows the shared pointer when none was given, so one of the two has to exist.
    if (juggler_ || AppContext::singleton().uiJuggler) juggler().removeTweens(&transValue);
    TextField::dispose();
}
