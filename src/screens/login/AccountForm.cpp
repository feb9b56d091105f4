/*
 * Puts labelled text inputs and a bottom line of buttons straight onto a screen and arranges them
 * to fit the stage. The screen holds the controls, while the form keeps raw pointers to each label
 * and input pair. Adding a field does not place it: layout() does, using the top edge that
 * placeButton() recorded, so it should run after the fields and buttons are added. Hiding or
 * showing a field lays the rows out again by itself.
 */
#include "screens/login/AccountForm.h"

#include <algorithm>
#include <memory>

#include "platform/controls/Label.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"
#include "ui/component/MenuScreenTitleBar.h"
#include "ui/component/UIButtons.h"
#include "ui/screen/BaseMenuScr.h"
#include "ui/skin/UISkin.h"

namespace {
// Design units.
constexpr float MARGIN = 25;
// One row is 330 + 20 + 600 = 950 units wide, and layout() centres that width on the stage.
constexpr float LABEL_W = 330, GAP = 20, INPUT_W = 600, INPUT_H = 80;
constexpr float ROW_PITCH = 120;
}  // namespace

// The label is right-aligned in a fixed width, so its text ends next to the input however long it
// is.
TextInput* AccountForm::addField(const std::string& name, const std::string& label, int maxChars,
                                 bool masked) {
    const float s = screen_.scaleFactor();
    auto text = std::make_shared<Label>(label);
    text->setName(name + "Label");
    TextFormat format = UISkin::TEXTFORMAT_SMALL;
    format.hAlign = HAlign::right;
    text->setTextFormat(format);
    text->setWidth(LABEL_W * s);
    text->setTouchable(false);
    Label* labelRaw = screen_.addChild(std::move(text));

    auto input = std::make_shared<TextInput>();
    input->setName(name);
    input->setMaxChars(maxChars);
    input->setDisplayAsPassword(masked);
    input->setWidth(INPUT_W * s);
    input->setHeight(INPUT_H * s);
    TextInput* inputRaw = screen_.addChild(std::move(input));
    rows_.push_back({labelRaw, inputRaw});
    return inputRaw;
}

UIButton* AccountForm::addButton(const std::string& name, const std::string& label, Place place,
                                 std::function<void()> onTriggered) {
    auto button = std::make_shared<UIButton>();
    button->setName(name);
    button->on(
        EventType::TRIGGERED, [onTriggered = std::move(onTriggered)] { onTriggered(); }, screen_.guard());
    UIButton* raw = screen_.addChild(std::move(button));
    // The text has to be set before placing, since the middle and right places depend on the
    // button's width.
    raw->setLabel(label);
    placeButton(raw, place);
    return raw;
}

void AccountForm::placeButton(UIButton* button, Place place) {
    const float s = screen_.scaleFactor();
    const auto w = static_cast<float>(screen_.stage()->stageWidth());
    const auto h = static_cast<float>(screen_.stage()->stageHeight());
    button->validate();
    // On a stage 1280 wide at scale 1, a button of 200 gets x 25, 540 or 1055.
    const float x = place == Place::left     ? MARGIN * s
                    : place == Place::middle ? (w - button->width()) / 2
                                             : w - MARGIN * s - button->width();
    button->setX(x);
    button->setY(h - MARGIN * s - button->height());
    // The last button placed sets the lower limit for the rows.
    buttonsTop_ = button->y();
}

void AccountForm::setFieldVisible(TextInput* input, bool visible) {
    for (const Row& row : rows_) {
        if (row.input != input) continue;
        row.input->setVisible(visible);
        row.label->setVisible(visible);
        // A hidden input must not keep the focus, or typing would still go to it.
        if (!visible) row.input->clearFocus();
    }
    layout();
}

Label* AccountForm::labelOf(const TextInput* input) const {
    for (const Row& row : rows_)
        if (row.input == input) return row.label;
    return nullptr;
}

void AccountForm::layout() {
    const float s = screen_.scaleFactor();
    const auto w = static_cast<float>(screen_.stage()->stageWidth());
    const float top = screen_.titleBar ? screen_.titleBar->height() : 0;
    // Until a button is placed buttonsTop_ is 0, and the rows may use the stage down to its
    // bottom.
    const float bottom = buttonsTop_ > 0 ? buttonsTop_ : static_cast<float>(screen_.stage()->stageHeight());
    const auto visible = static_cast<float>(
        std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.input->visible(); }));
    // Also keeps the division by the row count below from dividing by zero.
    if (visible == 0) return;
    // Rows as far apart as the room allows, up to their pitch, the block centred in the room.
    const float room = bottom - top;
    // With 480 of room from y 100 at scale 1, three rows get min(120, 160) = 120 and inputs at
    // 180, 300 and 420; five rows get 96 and start at 108.
    const float pitch = std::min(ROW_PITCH * s, room / visible);
    float y = top + (room - pitch * visible) / 2 + (pitch - INPUT_H * s) / 2;
    const float left = (w - (LABEL_W + GAP + INPUT_W) * s) / 2;
    for (const Row& row : rows_) {
        if (!row.input->visible()) continue;
        row.input->setPosition(left + (LABEL_W + GAP) * s, y);
        // The label's height must be current before it is used to centre the label on its input.
        row.label->validate();
        row.label->setPosition(left, y + (INPUT_H * s - row.label->height()) / 2);
        y += pitch;
    }
}
