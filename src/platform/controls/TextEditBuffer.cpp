/*
 * Holds the line as code points, so the caret and the limit count those and not UTF-8 bytes. The
 * methods keep the caret between 0 and length(), which the iterator arithmetic in insert and the
 * deletions relies on.
 */
#include "platform/controls/TextEditBuffer.h"

#include <algorithm>

#include "platform/display/Utf8.h"

std::string TextEditBuffer::text() const { return utf8Encode(codes_); }

void TextEditBuffer::setText(std::string_view utf8) {
    codes_ = utf8Decode(utf8);
    caret_ = length();
}

void TextEditBuffer::setCaret(int index) { caret_ = std::clamp(index, 0, length()); }

bool TextEditBuffer::insert(std::string_view utf8) {
    std::vector<char32_t> typed;
    for (char32_t c : utf8Decode(utf8)) {
        // One line only: line breaks and other control characters never enter the field.
        if (c < 0x20 || c == 0x7F) continue;
        if (allows && !allows(c)) continue;
        typed.push_back(c);
    }
    if (maxChars > 0) {
        // setText may have gone past the limit, hence the floor of 0. Refused characters are
        // already gone and use up no room: with a limit of 10 and 8 present, a paste of 5 keeps
        // its first 2.
        const int room = std::max(0, maxChars - length());
        if (static_cast<int>(typed.size()) > room) typed.resize(room);
    }
    if (typed.empty()) return false;
    codes_.insert(codes_.begin() + caret_, typed.begin(), typed.end());
    caret_ += static_cast<int>(typed.size());
    return true;
}

bool TextEditBuffer::backspace() {
    if (caret_ == 0) return false;
    codes_.erase(codes_.begin() + caret_ - 1);
    --caret_;
    return true;
}

bool TextEditBuffer::deleteForward() {
    if (caret_ >= length()) return false;
    codes_.erase(codes_.begin() + caret_);
    return true;
}

std::vector<char32_t> TextEditBuffer::displayed(bool masked, char32_t mask) const {
    if (!masked) return codes_;
    return std::vector<char32_t>(codes_.size(), mask);
}
