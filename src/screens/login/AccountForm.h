#pragma once
// The form of the login and registration screens: rows of a small label and a text input,
// stacked below the title bar, and a row of buttons along the bottom edge. Hidden rows give up
// their place; layout() arranges what is visible so that it fits the stage's height.

#include <functional>
#include <string>
#include <vector>

class BaseMenuScr;
class Label;
class TextInput;
class UIButton;

class AccountForm {
public:
    enum class Place { left, middle, right };

    explicit AccountForm(BaseMenuScr& screen) : screen_(screen) {}

    // The input is named `name`; masked inputs show dots.
    TextInput* addField(const std::string& name, const std::string& label, int maxChars, bool masked);
    UIButton* addButton(const std::string& name, const std::string& label, Place place,
                        std::function<void()> onTriggered);
    void setFieldVisible(TextInput* input, bool visible);
    // Places a button again at its edge, after its label changed.
    void placeButton(UIButton* button, Place place);
    Label* labelOf(const TextInput* input) const;

    // Puts the visible rows below the title bar, and the buttons along the bottom.
    void layout();

private:
    struct Row {
        Label* label;
        TextInput* input;
    };

    BaseMenuScr& screen_;
    std::vector<Row> rows_;
    float buttonsTop_ = 0;
};
