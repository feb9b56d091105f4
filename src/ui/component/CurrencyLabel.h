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
    // The width of the text at scale 1, where the label stands once its pulse is over: what to
    // align it by, even in the middle of a pulse.
    float restWidth() const;
    Label* label() const { return label_; }

private:
    Juggler* juggler;
    Label* label_;
    std::string currency;
};
