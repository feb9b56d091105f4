#pragma once
// A control around the toolkit's default text renderer: a text that measures itself, one line
// unless it has a width to wrap in, in the default format unless it is given its own.

#include <optional>
#include <string>

#include "platform/controls/Control.h"
#include "platform/display/TextField.h"

class Label : public Control {
public:
    explicit Label(std::string text = "");

    const std::string& text() const { return text_; }
    void setText(std::string text);
    // Replaces the default renderer's format; none goes back to it.
    void setTextFormat(std::optional<TextFormat> format);
    const std::optional<TextFormat>& textFormat() const { return format_; }
    // Wraps at the explicit width; without one the text stays on its lines.
    void setWordWrap(bool v);
    // The text field, made on the first validation.
    TextField* textRenderer() const { return field_.get(); }

protected:
    void initialize() override;
    void draw() override;

private:
    std::string text_;
    std::optional<TextFormat> format_;
    TextFormat rendererFormat_;
    bool wordWrap_ = true;
    std::shared_ptr<TextField> field_;
};
