// The drawing half of TextInput: background per state, text, prompt, caret, and the horizontal
// scroll that keeps the caret in view.
#include <algorithm>
#include <cmath>

#include "platform/controls/TextInput.h"
#include "platform/display/Utf8.h"

namespace {
// This much room is also kept free after the text, in the measured size and in the scroll limits,
// so the caret still fits behind the last character.
constexpr float CARET_WIDTH = 2;
constexpr char32_t PASSWORD_MASK = 0x2022;  // •
constexpr char32_t PASSWORD_MASK_FALLBACK = '*';
}  // namespace

// Builds the child tree that draw and layoutText rely on. Prompt, text and caret go into the
// viewport in that order, so the caret is drawn over the text, and the viewport's clip rectangle
// cuts off whatever scrolls out of the field.
void TextInput::initialize() {
    viewport_ = add<Sprite>();
    viewport_->setTouchable(false);  // the field itself takes the touches
    promptField_ = Theme::makeTextRenderer();
    viewport_->addChild(promptField_);
    textField_ = std::make_shared<TextField>(0, 0);
    textField_->setWordWrap(false);
    viewport_->addChild(textField_);
    caret_ = viewport_->add<Quad>(CARET_WIDTH, 1);
    setQuickHitAreaEnabled(true);
}

void TextInput::draw() {
    if (isInvalid(STYLES)) {
        const TextEditorStyle s = style();
        font_ = BitmapFont::getFont(s.fontName);
        // Font metrics are in the font's own size and are multiplied by this to match the drawn
        // text. A style size of 24 with a font of size 32 gives 0.75; a size of 0, or no font,
        // gives 1.
        fontScale_ = font_ && s.size > 0 ? s.size / font_->size() : 1;
        textField_->setFormat({font_, s.size, s.color, HAlign::left, VAlign::top});
        caret_->setColor(s.color);
        if (promptFormat_) promptField_->setFormat(*promptFormat_);
    }
    // STYLES counts here as well, because a new font may have or lack the mask glyph and a new
    // style may switch the password display. The text must be set before layoutText, since caretX
    // measures what the field shows.
    if (isInvalid(DATA | STYLES)) {
        const bool maskHasGlyph = font_ && font_->getChar(PASSWORD_MASK);
        const char32_t mask = maskHasGlyph ? PASSWORD_MASK : PASSWORD_MASK_FALLBACK;
        textField_->setText(utf8Encode(buffer_.displayed(displayAsPassword(), mask)));
        promptField_->setText(prompt_);
    }
    promptField_->setVisible(buffer_.empty() && !prompt_.empty());
    if (isInvalid(STATE | SKIN)) refreshBackground();
    // Runs on every draw and comes last: it measures the texts set above and stretches the skin
    // that refreshBackground chose.
    layoutText();
}

void TextInput::refreshBackground() {
    std::shared_ptr<DisplayObject> next = skin_;
    if (!isEnabled() && disabledSkin_) next = disabledSkin_;
    if (isEnabled() && focused_ && focusedSkin_) next = focusedSkin_;
    if (next == currentSkin_) return;
    // The parent is checked because the skin is shared and may have been moved to another
    // container since.
    if (currentSkin_ && currentSkin_->parent() == this) removeChild(currentSkin_.get());
    currentSkin_ = std::move(next);
    if (!currentSkin_) return;
    // Taken before layoutText stretches the skin to the field; measured afterwards, it would give
    // the stretched size, and the field could not shrink again.
    if (!skinNaturalSize_) skinNaturalSize_ = Point{currentSkin_->width(), currentSkin_->height()};
    addChildAt(currentSkin_, 0);
}

void TextInput::layoutText() {
    const float lineHeight = font_ ? font_->lineHeight() * fontScale_ : 0;
    textField_->setAutoSize(AutoSize::both);
    promptField_->setAutoSize(AutoSize::both);
    const float textW = std::max(textField_->width(), promptField_->visible() ? promptField_->width() : 0);
    // Without a skin the natural size is 0 by 0, so text and padding alone decide the measured
    // size.
    const Point skin = skinNaturalSize_.value_or(Point{});
    setSizeInternal(std::max(skin.x, paddingLeft_ + textW + CARET_WIDTH + paddingRight_),
                    std::max(skin.y, paddingTop_ + lineHeight + paddingBottom_));
    const float w = actualWidth(), h = actualHeight();
    if (currentSkin_) {
        currentSkin_->setWidth(w);
        currentSkin_->setHeight(h);
    }
    const float viewW = std::max(0.0f, w - paddingLeft_ - paddingRight_);
    const float viewH = std::max(0.0f, h - paddingTop_ - paddingBottom_);
    viewport_->setPosition(paddingLeft_, paddingTop_);
    viewport_->setClipRect(Rect{0, 0, viewW, viewH});
    // Scroll only as far as it takes to keep the caret in view.
    const float caretAt = caretX(buffer_.caret());
    // With viewW 100 and the caret at 130, the offset becomes 98 - 130 = -32, which puts the caret
    // at the right edge. If the caret then moves to 10, 10 - 32 is below 0 and the offset becomes
    // -10.
    if (caretAt + textOffset_ > viewW - CARET_WIDTH) textOffset_ = viewW - CARET_WIDTH - caretAt;
    if (caretAt + textOffset_ < 0) textOffset_ = -caretAt;
    // Leaves no gap on the right after a deletion: with viewW 100, an offset of -32 and a text now
    // 110 long, the offset rises to 98 - 110 = -12. A text that fits gives a positive limit, which
    // the outer min turns into 0.
    textOffset_ = std::min(0.0f, std::max(textOffset_, viewW - CARET_WIDTH - caretX(buffer_.length())));
    const float top = (viewH - lineHeight) / 2;
    textField_->setPosition(textOffset_, top);
    promptField_->setPosition(0, (viewH - promptField_->height()) / 2);
    caret_->setQuadSize(CARET_WIDTH, lineHeight);
    caret_->setPosition(std::round(caretAt + textOffset_), top);
    if (!focused_ || !isEnabled()) caret_->setVisible(false);
    // A change of text, layout or state shows the caret at once. Other draws leave its visibility
    // alone, so they do not disturb the blinking.
    if (focused_ && isEnabled() && isInvalid(DATA | LAYOUT | STATE)) caret_->setVisible(true);
}

// The pen position before the character at index, in the field's text coordinates.
float TextInput::caretX(int index) const {
    // Walks the text as shown, so with a password it measures the mask characters and the caret
    // matches what is on screen. With advances 10 and 12, a kerning of -1 between them and a scale
    // of 0.5, index 2 gives (10 + 12 - 1) * 0.5 = 10.5.
    if (!font_) return 0;
    const std::vector<char32_t> shown = utf8Decode(textField_->text());
    float x = 0;
    char32_t previous = 0;
    for (int i = 0; i < index && i < static_cast<int>(shown.size()); ++i) {
        const BitmapChar* ch = font_->getChar(shown[i]);
        // A character without a glyph takes no width and does not become previous, so kerning
        // applies between its neighbours.
        if (!ch) continue;
        x += ch->xAdvance;
        if (previous) {
            auto k = ch->kernings.find(previous);
            if (k != ch->kernings.end()) x += k->second;
        }
        previous = shown[i];
    }
    return x * fontScale_;
}

// The caret position nearest to a point of the text.
int TextInput::indexAt(float x) const {
    int best = 0;
    for (int i = 1; i <= buffer_.length(); ++i) {
        // x is on the scale of caretX, which leaves out textOffset_. On a tie the lower index
        // stays: with positions 0, 10 and 20, x = 15 gives 1.
        if (std::abs(caretX(i) - x) < std::abs(caretX(best) - x)) best = i;
    }
    return best;
}
