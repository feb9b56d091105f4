/*
 * The setters keep text, format and wrapping in the label itself, and draw() copies what changed
 * into the text field. They therefore work before the first validation, when the field does not
 * exist yet.
 */
#include "platform/controls/Label.h"

#include "platform/controls/Theme.h"

Label::Label(std::string text) : text_(std::move(text)) {}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    invalidate(DATA);
}

void Label::setTextFormat(std::optional<TextFormat> format) {
    format_ = std::move(format);
    invalidate(STYLES);
}

void Label::setWordWrap(bool v) {
    wordWrap_ = v;
    invalidate(STYLES);
}

void Label::initialize() {
    field_ = Theme::makeTextRenderer();
    rendererFormat_ = field_->format();  // for when our own format is cleared
    addChild(field_);
}

void Label::draw() {
    if (isInvalid(STYLES)) {
        field_->setFormat(format_.value_or(rendererFormat_));
        field_->setWordWrap(wordWrap_);
    }
    if (isInvalid(DATA)) field_->setText(text_);
    const auto w = explicitWidth(), h = explicitHeight();
    // The explicit sizes choose how the field measures itself. Width 200 alone with wrapping fixes
    // the width and leaves the height to the text; a height alone, or a width without wrapping,
    // falls to the last case.
    if (w && h) {
        field_->setAutoSize(AutoSize::none);
        field_->setBoxSize(*w, *h);
    } else if (w && wordWrap_) {
        field_->setAutoSize(AutoSize::vertical);
        field_->setBoxSize(*w, 0);
    } else {
        field_->setAutoSize(AutoSize::both);
    }
    setSizeInternal(field_->width(), field_->height());
}
