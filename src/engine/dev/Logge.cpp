/*
 * Keeps the log as one UTF-8 string, newest message first, and shows it in a label inside a
 * scroller. log changes only the string and its count and marks DATA invalid; draw passes the text
 * on to the label.
 */
#include "engine/dev/Logge.h"

#include <memory>

#include "platform/controls/Label.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/Theme.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace {
constexpr float TEXT_SIZE = 20;
constexpr std::uint32_t TEXT_COLOR = 0x000000;
constexpr std::uint32_t BACKGROUND_COLOR = 0xFFFFFF;
constexpr float MARGIN = 8;

int countCharacters(std::string_view utf8) {
    int n = 0;
    // Skips UTF-8 continuation bytes (binary 10xxxxxx), so a character counts once however long it
    // is: é, bytes C3 A9, adds 1.
    for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The bytes of the first n characters.
std::size_t prefixBytes(std::string_view utf8, int n) {
    std::size_t i = 0;
    for (int seen = 0; i < utf8.size(); ++i) {
        // Stops at the first byte of character n, so a cut never splits a character. For "aéb" and
        // n = 2 it stops at the b and returns 3.
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && seen++ == n) break;
    }
    return i;
}
}  // namespace

Logge& Logge::r() {
    static std::shared_ptr<Logge> console = std::make_shared<Logge>();
    return *console;
}

void Logge::log(std::string_view message) {
    text_.insert(0, std::string(message) + "\n");
    tLen_ += countCharacters(message);
    if (tLen_ > MAX_CHAR_LENGTH) {
        text_.resize(prefixBytes(text_, MAX_CHAR_LENGTH));
        tLen_ = MAX_CHAR_LENGTH;
    }
    invalidate(DATA);
}

void Logge::initialize() {
    background_ = add<Quad>(1, 1, BACKGROUND_COLOR);
    scroller_ = add<ScrollContainer>();
    scroller_->setPosition(MARGIN, MARGIN);
    label_ = scroller_->content().add<Label>();
    // The default renderer's font, in the console's own size and colour.
    TextFormat format = Theme::makeTextRenderer()->format();
    format.size = TEXT_SIZE;
    format.color = TEXT_COLOR;
    format.hAlign = HAlign::left;
    format.vAlign = VAlign::top;
    label_->setTextFormat(format);
}

void Logge::draw() {
    // The stage size is taken once, at the first draw on a stage; later draws keep the size.
    if (!sizedToStage_ && stage()) {
        sizedToStage_ = true;
        setSize(static_cast<float>(stage()->stageWidth()), static_cast<float>(stage()->stageHeight()));
    }
    if (isInvalid(DATA)) label_->setText(text_);
    setSizeInternal(0, 0);
    const float w = actualWidth(), h = actualHeight();
    background_->setQuadSize(w, h);
    // Below 16 units the two margins exceed the width: 10 - 16 gives -6, which is raised to 0.
    scroller_->setSize(std::max(0.0f, w - 2 * MARGIN), std::max(0.0f, h - 2 * MARGIN));
    label_->setWidth(std::max(0.0f, w - 2 * MARGIN));
}
