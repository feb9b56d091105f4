#pragma once
// A light button of one texture with an optional caption in the theme font, for icons in bars
// and panels that need no skin per state. Like the theme buttons it plays a click sound on each
// trigger and can trigger only once. The theme must exist before one is made.

#include <functional>
#include <memory>
#include <string>

#include "platform/controls/SimpleButton.h"

class TextureButton : public SimpleButton {
public:
    // The user's callback listens first; the sound (the button click when none is given) and the
    // one-shot rule come after it.
    explicit TextureButton(std::shared_ptr<Texture> upState, std::string text = "",
                           std::function<void()> onTriggeredEventCallback = {},
                           std::function<void()> onClickedSoundCallback = {},
                           bool oneTimeTriggerOnly = false);

    std::function<void()> onClickedSoundCallback;
    bool oneTimeTriggerOnly = false;

    void dispose() override;

private:
    void onTriggered();
};
