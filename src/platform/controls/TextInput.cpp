/*
 * Joins the edit buffer to touch, key, text and focus events. Input changes the buffer, then
 * edited() restarts the caret's blink, asks for a redraw and sends CHANGE if the text differs.
 * Focus is requested from the stage; focusIn and focusOut do the work when its events arrive, and
 * the blink and outside-touch listeners live only between the two.
 */
#include "platform/controls/TextInput.h"

#include <algorithm>
#include <cmath>

#include "platform/display/EnterFrameEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/Utf8.h"
#include "platform/host/Window.h"

namespace {
// The caret is shown for this long, then hidden for as long.
constexpr float CARET_BLINK_SECONDS = 0.5f;

// One source shared by all fields, made at first use. It is returned by reference so that
// setClipboardSource can replace it.
std::function<std::string()>& clipboardSource() {
    static std::function<std::string()> source = [] { return Window::clipboardText(); };
    return source;
}
}  // namespace

TextInput::TextInput() {
    on<TouchEvent>(
        EventType::TOUCH, [this](TouchEvent& e) { handleTouch(e); }, guard());
    on<KeyboardEvent>(
        EventType::KEY_DOWN, [this](KeyboardEvent& e) { handleKey(e); }, guard());
    on<TextInputEvent>(
        EventType::TEXT_INPUT, [this](TextInputEvent& e) { edited(buffer_.insert(e.text)); }, guard());
    on(
        EventType::FOCUS_IN, [this] { focusIn(); }, guard());
    on(
        EventType::FOCUS_OUT, [this] { focusOut(); }, guard());
}

void TextInput::setClipboardSource(std::function<std::string()> source) {
    clipboardSource() = std::move(source);
}

void TextInput::setText(std::string_view text) {
    // Setting the same text sends no CHANGE and leaves the caret alone, so a CHANGE listener may
    // write the text back without looping.
    if (text == buffer_.text()) return;
    buffer_.setText(text);
    edited(true);
}

void TextInput::setPrompt(std::string prompt) {
    prompt_ = std::move(prompt);
    invalidate(DATA);
}

void TextInput::setPromptFormat(std::optional<TextFormat> format) {
    promptFormat_ = std::move(format);
    invalidate(STYLES);
}

void TextInput::setTextStyle(std::optional<TextEditorStyle> style) {
    textStyle_ = std::move(style);
    invalidate(STYLES);
}

TextEditorStyle TextInput::style() const { return textStyle_.value_or(Theme::textEditorStyle()); }

bool TextInput::displayAsPassword() const { return displayAsPassword_.value_or(style().displayAsPassword); }

void TextInput::setDisplayAsPassword(bool v) {
    displayAsPassword_ = v;
    invalidate(DATA);
}

void TextInput::setRestrict(std::string_view allowedUtf8) {
    std::vector<char32_t> allowed = utf8Decode(allowedUtf8);
    // The filter owns its copy of the decoded characters, so the caller's string need not outlive
    // the call. It applies to later typing and pasting; text already in the field stays.
    buffer_.allows = [allowed](char32_t c) {
        return std::find(allowed.begin(), allowed.end(), c) != allowed.end();
    };
}

void TextInput::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    skin_ = std::move(skin);
    skinNaturalSize_.reset();
    invalidate(SKIN);
}

void TextInput::setBackgroundFocusedSkin(std::shared_ptr<DisplayObject> skin) {
    focusedSkin_ = std::move(skin);
    invalidate(SKIN);
}

void TextInput::setBackgroundDisabledSkin(std::shared_ptr<DisplayObject> skin) {
    disabledSkin_ = std::move(skin);
    invalidate(SKIN);
}

void TextInput::setPadding(float top, float right, float bottom, float left) {
    paddingTop_ = top, paddingRight_ = right, paddingBottom_ = bottom, paddingLeft_ = left;
    invalidate(LAYOUT);
}

void TextInput::setFocus() {
    if (Stage* s = stage(); s && isEnabled()) s->setFocus(this);
}

void TextInput::clearFocus() {
    // Only the field that holds the focus may clear it; otherwise this would take it from another
    // one.
    if (Stage* s = stage(); s && s->focus() == this) s->setFocus(nullptr);
}

void TextInput::setEnabled(bool v) {
    // The key and text listeners do not check isEnabled(), so a disabled field must give up the
    // focus to stop being edited.
    if (!v) clearFocus();
    Control::setEnabled(v);
}

void TextInput::setCaretIndex(int index) {
    buffer_.setCaret(index);
    blinkTime_ = 0;
    invalidate(LAYOUT);
}

void TextInput::edited(bool changed) {
    // A blink time of 0 is in the shown half, so the caret is visible right after a key or an
    // edit. Caret moves and refused input come here with false: they need a new layout but send no
    // CHANGE.
    blinkTime_ = 0;
    invalidate(changed ? DATA : LAYOUT);
    if (changed) dispatchEventWith(EventType::CHANGE);
}

void TextInput::handleTouch(TouchEvent& event) {
    if (!isEnabled()) return;
    if (touchId_ < 0) {
        if (const Touch* began = event.getTouch(this, TouchPhase::began)) touchId_ = began->id;
        return;
    }
    // Moves are ignored; what counts is whether the finger lifts over the field.
    const Touch* t = event.getTouch(this, TouchPhase::ended, touchId_);
    if (!t) return;
    touchId_ = -1;
    const DisplayObject* hit = stage() ? stage()->hitTestGlobal({t->globalX, t->globalY}) : nullptr;
    if (!hit || !hit->isDescendantOf(this)) return;
    // Pending changes are applied first, so that the offset and indexAt match the current text.
    // With a textOffset_ of -30, a touch at x 50 in the viewport is 80 points into the text.
    validate();
    setCaretIndex(indexAt(t->getLocation(viewport_).x - textOffset_));
    setFocus();
}

void TextInput::handleKey(KeyboardEvent& event) {
    bool handled = true;
    switch (event.key) {
        case Key::left: buffer_.left(), edited(false); break;
        case Key::right: buffer_.right(), edited(false); break;
        case Key::home: buffer_.home(), edited(false); break;
        case Key::end: buffer_.end(), edited(false); break;
        case Key::backspace: edited(buffer_.backspace()); break;
        case Key::del: edited(buffer_.deleteForward()); break;
        // Calling an empty std::function would throw, so an empty source pastes nothing. The
        // buffer drops line breaks, so two copied lines arrive joined.
        case Key::paste: edited(buffer_.insert(clipboardSource() ? clipboardSource()() : "")); break;
        case Key::enter: dispatchEventWith(ControlEvent::ENTER); break;
        // Other keys travel on to the stage. A backspace at the start changes nothing but still
        // counts as used.
        default: handled = false;
    }
    // The stage does not see keys the field used.
    if (handled) event.stopPropagation();
}

void TextInput::focusIn() {
    focused_ = true;
    blinkTime_ = 0;
    Window::startTextInput();
    if (Stage* s = stage()) {
        // This one listens on the stage, as a touch that begins elsewhere would not reach the
        // field. It has to be removed from the stage too, not from the field.
        stageTouchListener_ = s->on<TouchEvent>(
            EventType::TOUCH,
            [this](TouchEvent& e) {
                const Touch* began = e.getTouch(nullptr, TouchPhase::began);
                if (began && !began->isTouching(this)) clearFocus();
            },
            guard());
    }
    frameListener_ = on<EnterFrameEvent>(
        EventType::ENTER_FRAME,
        [this](EnterFrameEvent& e) {
            // The cycle lasts 1 second: at 0.7 the caret is hidden, at 1.3 the remainder is 0.3
            // and it shows again.
            blinkTime_ = static_cast<float>(blinkTime_ + e.passedTime);
            if (caret_)
                caret_->setVisible(std::fmod(blinkTime_, 2 * CARET_BLINK_SECONDS) < CARET_BLINK_SECONDS);
        },
        guard());
    invalidate(STATE);
}

void TextInput::focusOut() {
    // Leaving the stage can bring two calls, one from the event and one direct; the second must do
    // nothing.
    if (!focused_) return;
    focused_ = false;
    Window::stopTextInput();
    if (Stage* s = stage(); s && stageTouchListener_) s->removeEventListener(stageTouchListener_);
    if (frameListener_) removeEventListener(frameListener_);
    stageTouchListener_ = frameListener_ = 0;
    invalidate(STATE);
}

void TextInput::onStageChanged(bool onStage) {
    // Still on the stage while it is told that it leaves.
    if (!onStage && focused_) {
        // clearFocus does nothing when the stage's focus is already elsewhere, so focusOut is
        // called directly as well, while stage() can still be used to remove the listener.
        clearFocus();
        focusOut();
    }
}
