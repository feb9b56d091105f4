/*
 * Keeps the template and the value apart and composes the shown text anew whenever either is set,
 * so the placeholder is never lost.
 */
#include "ui/component/ValueLabel.h"

ValueLabel::ValueLabel(std::string text, int value, std::string specificator)
    : valueSpecificator(std::move(specificator)),
      valueFormatterCallback([](int v) { return std::to_string(v); }),
      _value(value),
      _text(std::move(text)) {
    refresh();
}

void ValueLabel::setText(std::string text) {
    _text = std::move(text);
    refresh();
}

void ValueLabel::setValue(int value) {
    _value = value;
    refresh();
}

void ValueLabel::initialize() {
    Label::initialize();
    // Picks up a formatter or placeholder assigned directly since the last refresh, as those
    // public fields don't refresh the label themselves.
    refresh();
}

// A literal replacement of the first placeholder; later ones stay as written.
void ValueLabel::refresh() {
    // The template "¼%% ⅜" with the value 50 shows "¼50 ⅜". An empty placeholder is ruled out
    // first, because find would match it at 0 and put the value in front of the text. Without a
    // formatter the placeholder simply disappears.
    std::string shown = _text;
    if (const auto at = valueSpecificator.empty() ? std::string::npos : shown.find(valueSpecificator);
        at != std::string::npos)
        shown.replace(at, valueSpecificator.size(),
                      valueFormatterCallback ? valueFormatterCallback(_value) : "");
    // The base call is explicit: this class's own setText would overwrite the template and call
    // refresh again without end.
    Label::setText(std::move(shown));
}
