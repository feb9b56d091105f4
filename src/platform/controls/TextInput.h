#pragma once
// A one-line text field the user types into. A tap focuses it (and opens the on-screen keyboard
// where there is one), a tap elsewhere lets it go. It shows a prompt while empty, can mask its
// text as a password, limits the length and the characters typed, moves a blinking caret with
// the arrow, Home and End keys, deletes with Backspace and Delete, pastes with Ctrl-V, sends
// "change" on every change of its text and "enter" on the Enter key. Its text is drawn in the
// text editor style of the theme, with a font found by name.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/controls/Control.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/TextEditBuffer.h"
#include "platform/controls/Theme.h"
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"

class TextInput : public Control {
public:
    TextInput();

    std::string text() const { return buffer_.text(); }
    void setText(std::string_view text);
    const std::string& prompt() const { return prompt_; }
    void setPrompt(std::string prompt);
    // The prompt is drawn by the default text renderer, in this format if given.
    void setPromptFormat(std::optional<TextFormat> format);

    // None takes the theme's text editor style.
    void setTextStyle(std::optional<TextEditorStyle> style);
    bool displayAsPassword() const;
    void setDisplayAsPassword(bool v);
    int maxChars() const { return buffer_.maxChars; }
    void setMaxChars(int n) { buffer_.maxChars = n; }
    void setRestrict(std::function<bool(char32_t)> allows) { buffer_.allows = std::move(allows); }
    // Only these characters can be typed.
    void setRestrict(std::string_view allowedUtf8);

    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    void setBackgroundFocusedSkin(std::shared_ptr<DisplayObject> skin);
    void setBackgroundDisabledSkin(std::shared_ptr<DisplayObject> skin);
    void setPadding(float all) { setPadding(all, all, all, all); }
    void setPadding(float top, float right, float bottom, float left);

    bool hasFocus() const { return focused_; }
    void setFocus();
    void clearFocus();
    void setEnabled(bool v) override;

    int caretIndex() const { return buffer_.caret(); }
    void setCaretIndex(int index);
    bool isCaretShown() const { return caret_ && caret_->visible(); }
    TextField* textField() const { return textField_.get(); }
    TextField* promptField() const { return promptField_.get(); }

    // Where pasted text comes from: the system clipboard unless a test gives another.
    static void setClipboardSource(std::function<std::string()> source);

protected:
    void initialize() override;
    void draw() override;
    void onStageChanged(bool onStage) override;

private:
    void handleTouch(TouchEvent& event);
    void handleKey(KeyboardEvent& event);
    void focusIn();
    void focusOut();
    void edited(bool changed);
    void refreshBackground();
    void layoutText();
    float caretX(int index) const;
    int indexAt(float x) const;
    TextEditorStyle style() const;

    TextEditBuffer buffer_;
    std::string prompt_;
    std::optional<TextFormat> promptFormat_;
    std::optional<TextEditorStyle> textStyle_;
    std::optional<bool> displayAsPassword_;
    std::shared_ptr<BitmapFont> font_;
    float fontScale_ = 1;
    std::shared_ptr<DisplayObject> skin_, focusedSkin_, disabledSkin_, currentSkin_;
    std::optional<Point> skinNaturalSize_;
    float paddingTop_ = 0, paddingRight_ = 0, paddingBottom_ = 0, paddingLeft_ = 0;
    Sprite* viewport_ = nullptr;
    std::shared_ptr<TextField> textField_, promptField_;
    Quad* caret_ = nullptr;
    float textOffset_ = 0;  // negative once the text is longer than the field
    float blinkTime_ = 0;
    bool focused_ = false;
    int touchId_ = -1;
    ListenerId stageTouchListener_ = 0, frameListener_ = 0;
};
