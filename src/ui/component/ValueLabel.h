#pragma once
// A label whose text is a template with a placeholder for a value: "¼%% ⅜" shows the banana
// icon, the amount and the plus icon. Only the first placeholder is replaced.

#include <functional>
#include <string>

#include "platform/controls/Label.h"

class ValueLabel : public Label {
public:
    static constexpr const char* DEFAULT_SPECIFICATOR = "%%";

    explicit ValueLabel(std::string text = "", int value = 0,
                        std::string valueSpecificator = DEFAULT_SPECIFICATOR);

    std::string valueSpecificator;
    std::function<std::string(int)> valueFormatterCallback;

    // The template, not the shown text.
    const std::string& text() const { return _text; }
    void setText(std::string text);
    virtual int value() const { return _value; }
    virtual void setValue(int value);
    // What the label shows now.
    const std::string& shownText() const { return Label::text(); }

protected:
    void initialize() override;
    void refresh();
    int _value;

private:
    std::string _text;
};
