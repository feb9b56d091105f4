/*
 * Builds the token panel out of quads and text fields sized as fractions of the viewport, and
 * gathers the token from text input, the clipboard and backspace. Buttons and keys meet in
 * submit() and cancel(), which call the owner's callbacks; the panel does not close itself. Input
 * arrives through takeFocus(), which has to follow adding the panel to the stage, and
 * releaseFocus() undoes it.
 */
#include "platform/services/FacebookLoginPanel.h"

#include "platform/display/BitmapFont.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/Window.h"
#include "platform/services/Services.h"

namespace {

constexpr std::uint32_t BACKGROUND = 0x1B2A4A, FIELD = 0x0E1628, BUTTON = 0x3B5998, CANCEL = 0x777777;
constexpr float MARGIN = 0.06f;      // of the viewport's width
constexpr float TEXT_SIZE = 0.045f;  // of the viewport's height
constexpr float BUTTON_W = 0.3f, BUTTON_H = 0.1f;
constexpr std::size_t SHOWN_CHARS = 48;  // of a long token, the end is shown

// True for the second and later bytes of a UTF-8 character, whose top two bits are 10.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

FacebookLoginPanel::FacebookLoginPanel(Rect viewport, const std::vector<std::string>& permissions)
    : viewport_(viewport) {
    setPosition(viewport.x, viewport.y);
    // A viewport 1000 wide and 800 high gives a margin of 60 and a text size of 36.
    const float w = viewport.width, h = viewport.height, margin = w * MARGIN, size = h * TEXT_SIZE;
    add<Quad>(w, h, BACKGROUND);
    std::string asked;
    // The separator goes in front of each name but the first: two permissions "a" and "b" read "a,
    // b".
    for (const auto& p : permissions) asked += (asked.empty() ? "" : ", ") + p;
    addText("Log in with Facebook", margin, margin, w - 2 * margin, size * 2, size * 1.5f);
    addText("Paste or type your access token.\nAsked for: " + asked, margin, margin + size * 2.5f,
            w - 2 * margin, size * 3, size);
    auto* field = add<Quad>(w - 2 * margin, size * 2, FIELD);
    field->setPosition(margin, h * 0.4f);
    // Kept in a member because showToken() rewrites it after each change.
    tokenText_ = addText("", margin * 1.2f, h * 0.4f, w - 2.4f * margin, size * 2, size);
    const float buttonY = h * 0.6f;
    loginButton_ = addButton("Log in", w - margin - w * BUTTON_W, buttonY, [this] { submit(); });
    cancelButton_ = addButton("Cancel", margin, buttonY, [this] { cancel(); });
    cancelButton_->setColor(CANCEL);

    on<TextInputEvent>(
        EventType::TEXT_INPUT, [this](TextInputEvent& e) { typed(e.text); }, guard());
    on<KeyboardEvent>(
        EventType::KEY_DOWN,
        [this](KeyboardEvent& e) {
            // Keys handled here stop at the panel; any other key leaves through the return and
            // travels on to other listeners.
            if (e.key == Key::enter)
                submit();
            else if (e.key == Key::back)
                cancel();
            else if (e.key == Key::backspace)
                erase();
            else if (e.key == Key::paste)
                typed(Window::clipboardText());
            else
                return;
            e.stopImmediatePropagation();
        },
        guard());
}

TextField* FacebookLoginPanel::addText(const std::string& text, float x, float y, float w, float h,
                                       float size) {
    TextFormat format{BitmapFont::getFont(Services::settings().fontName), size, 0xFFFFFF, HAlign::left};
    auto* field = add<TextField>(w, h, text, format);
    field->setPosition(x, y);
    // Labels lie over the button quads, so they must let touches through for the button to get the
    // tap.
    field->setTouchable(false);
    return field;
}

Quad* FacebookLoginPanel::addButton(const std::string& label, float x, float y,
                                    std::function<void()> action) {
    const float w = viewport_.width * BUTTON_W, h = viewport_.height * BUTTON_H;
    auto* button = add<Quad>(w, h, BUTTON);
    button->setPosition(x, y);
    button->setName(label);
    // The label covers the same rectangle as its button, and centring it there places it in the
    // middle of the button.
    auto* text = addText(label, x, y, w, h, viewport_.height * TEXT_SIZE);
    text->setFormat({text->format().font, text->format().size, 0xFFFFFF, HAlign::center});
    button->on<TouchEvent>(
        EventType::TOUCH,
        [button, action = std::move(action)](TouchEvent& e) {
            // Acts when the touch ends, not when it begins.
            if (e.getTouch(button, TouchPhase::ended)) action();
        },
        guard());
    return button;
}

void FacebookLoginPanel::takeFocus() {
    if (Stage* s = stage()) s->setFocus(this);
    Window::startTextInput();
}

void FacebookLoginPanel::releaseFocus() {
    Stage* s = stage();
    // Focus is cleared only if the panel still holds it, so another object that took it since
    // keeps it.
    if (s && s->focus() == this) s->setFocus(nullptr);
    Window::stopTextInput();
}

void FacebookLoginPanel::typed(const std::string& text) {
    for (const char c : text) {
        // A pasted token may end in a line break or carry blanks; none belongs to it.
        if (c == '\n' || c == '\r' || c == ' ' || c == '\t') continue;
        // Characters beyond MAX_TOKEN bytes are dropped, while the token gathered so far stays.
        if (token_.size() < MAX_TOKEN) token_ += c;
    }
    showToken();
}

// Removes one whole UTF-8 character: for the bytes C3 A9 the loop takes A9 and the line after it
// takes C3. An ASCII character skips the loop, and an empty token stays empty.
void FacebookLoginPanel::erase() {
    while (!token_.empty() && continuation(token_.back())) token_.pop_back();
    if (!token_.empty()) token_.pop_back();
    showToken();
}

void FacebookLoginPanel::showToken() {
    // A token of 60 bytes shows "..." and its last 48, so the player sees the end being typed.
    // Only the display is cut; token_ stays whole.
    tokenText_->setText(token_.size() > SHOWN_CHARS ? "..." + token_.substr(token_.size() - SHOWN_CHARS)
                                                    : token_);
}

void FacebookLoginPanel::submit() {
    // With nothing entered, the panel stays open and the owner hears nothing.
    if (token_.empty()) return;
    // A copy runs, so that the callback may close the panel and drop its own callbacks.
    if (auto callback = onSubmit) callback(token_);
}

void FacebookLoginPanel::cancel() {
    if (auto callback = onCancel) callback();
}
