#pragma once
// A caption over a minus and a plus button that repeat while held, with the value between them,
// as the bet of a new challenge. The owner writes the value's text and enables the buttons.

#include <functional>
#include <string>

#include "platform/display/Sprite.h"

class AppContext;
class Label;
class UIButtonHoldable;

class NumericStepper : public Sprite {
public:
    NumericStepper(std::string labelText, std::function<void()> decreaseCallback,
                   std::function<void()> increaseCallback);

    UIButtonHoldable* decreaseBtn;
    UIButtonHoldable* increaseBtn;
    Label* currentL;

    bool enabled() const { return _enabled; }
    // Off: half transparent buttons and no touches at all.
    void setEnabled(bool v);

protected:
    void onStageChanged(bool onStage) override;

private:
    Label* staticLabel;
    AppContext& context;
    bool _enabled = false;
    bool laidOut_ = false;
};
