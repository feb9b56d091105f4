#pragma once
// The base of every theme button: a click sound on each trigger, an optional one-shot trigger,
// and a press that shrinks the button to 0.9 about its centre while its touch area keeps the
// rest size, so that a finger near the edge does not slip off a pressed button.

#include <functional>
#include <memory>
#include <string>

#include "platform/controls/Button.h"
#include "platform/display/Quad.h"

class UIButtonBase : public Button {
public:
    UIButtonBase();

    // Every assignment also sets the rest position that the press-shrink returns to.
    void setX(float v) override;
    void setY(float v) override;
    float baseX() const { return _baseX; }
    float baseY() const { return _baseY; }

    // Played on every trigger, before any user's listener; empty plays nothing.
    std::function<void()> onClickedSoundCallback;
    // The first trigger removes every "triggered" listener, once it has reached them all.
    bool oneTimeTriggerOnly = false;

    // The invisible touch area, made at initialisation.
    Quad* hitArea() const { return hitArea_.get(); }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;
    void trigger() override;
    // Dispatches "triggered" and applies the one-shot rule; subclasses that trigger on their own call it.
    void triggerOnce();

private:
    void pressShrink();

    float _baseX = 0, _baseY = 0;
    std::shared_ptr<Quad> hitArea_;
    std::string drawnState_;
    float drawnWidth_ = -1, drawnHeight_ = -1;
};
