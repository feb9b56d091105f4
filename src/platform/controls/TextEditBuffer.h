#pragma once
// The text of an input field as the user edits it: code points with a caret, a length limit and
// an optional filter of allowed characters. Typing, pasting and deleting go through it; drawing
// does not, so it can be checked without a display.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TextEditBuffer {
public:
    std::string text() const;
    // Sets the text as given, past the limit and filter, with the caret at its end.
    void setText(std::string_view utf8);
    const std::vector<char32_t>& codes() const { return codes_; }
    int length() const { return static_cast<int>(codes_.size()); }
    bool empty() const { return codes_.empty(); }

    int caret() const { return caret_; }
    void setCaret(int index);

    // At most this many characters can be typed or pasted; 0 for no limit.
    int maxChars = 0;
    // Characters it refuses are dropped from typed and pasted text; none allows everything.
    std::function<bool(char32_t)> allows;

    // Each returns whether the text changed.
    bool insert(std::string_view utf8);
    bool backspace();
    bool deleteForward();

    void left() { setCaret(caret_ - 1); }
    void right() { setCaret(caret_ + 1); }
    void home() { setCaret(0); }
    void end() { setCaret(length()); }

    // What is drawn: the text, or one mask character for each of its characters.
    std::vector<char32_t> displayed(bool masked, char32_t mask) const;

private:
    std::vector<char32_t> codes_;
    int caret_ = 0;
};
