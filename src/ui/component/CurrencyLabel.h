#pragma once
// A currency glyph and an amount that pops a little on each change, as the farming score.

#include <string>

#include "platform/display/Sprite.h"

class Juggler;
class Label;

class CurrencyLabel : public Sprite {
public:
    explicit CurrencyLabel(Juggler* juggler, std::string currency = "\u00BC");
    // Without a scheduler the text only changes.
    void setScore(int value);
    Label* label() const { return label_; }

private:
    Juggler* juggler;
    Label* label_;
    std::string currency;
};
