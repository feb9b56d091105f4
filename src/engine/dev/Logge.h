#pragma once
// The developer console: every printed log message, newest on top, in black text on white, in
// a view that scrolls. It keeps at most MAX_CHAR_LENGTH characters, cutting the oldest. One
// console serves the whole process; the application hands its log() to the logger as the print
// function once rendering runs, and may put it on the stage to read it.

#include <string>
#include <string_view>

#include "platform/controls/Control.h"

class Label;
class Quad;
class ScrollContainer;

class Logge : public Control {
public:
    static constexpr int MAX_CHAR_LENGTH = 102400;

    // The console, made on first use.
    static Logge& r();

    // Puts the message on top, followed by a line break.
    void log(std::string_view message);
    const std::string& text() const { return text_; }
    // Characters of the messages added, line breaks not counted, at most MAX_CHAR_LENGTH.
    int tLen() const { return tLen_; }

protected:
    void initialize() override;
    void draw() override;

private:
    std::string text_;
    int tLen_ = 0;
    bool sizedToStage_ = false;
    Quad* background_ = nullptr;
    ScrollContainer* scroller_ = nullptr;
    Label* label_ = nullptr;
};
