/*
 * Passes the theme's font, size and colour to a SimpleButton and adds a sound and a one-shot rule
 * to its trigger. One trigger runs the user's callback, then the sound, then the removal of the
 * listeners if the button is one-shot.
 */
#include "ui/component/TextureButton.h"

#include "engine/audio/UISoundsController.h"
#include "global/AppContext.h"
#include "ui/skin/UISkin.h"

TextureButton::TextureButton(std::shared_ptr<Texture> upState, std::string text,
                             std::function<void()> onTriggeredEventCallback,
                             std::function<void()> soundCallback, bool oneShot)
    : SimpleButton(std::move(upState), std::move(text),
                   SimpleButtonText{UISkin::FONT_NAME, UISkin::TEXTFORMAT_DEFAULT.size,
                                    UISkin::TEXTFORMAT_DEFAULT.color}),
      oneTimeTriggerOnly(oneShot) {
    if (onTriggeredEventCallback) on(EventType::TRIGGERED, std::move(onTriggeredEventCallback));
    // The sound controller is looked up at each trigger, not stored, and without one the click is
    // silent.
    onClickedSoundCallback = soundCallback ? std::move(soundCallback) : [] {
        if (auto* sounds = AppContext::singleton().uiSoundsManager) sounds->playSoundButtonClick();
    };
    on(
        EventType::TRIGGERED, [this] { onTriggered(); }, guard());
}

// Registered last, so removing every listener here leaves the trigger being delivered whole.
void TextureButton::onTriggered() {
    if (onClickedSoundCallback) onClickedSoundCallback();
    // This takes away the sound's listener and those added from outside along with the user's
    // callback, so a later trigger does nothing at all.
    if (oneTimeTriggerOnly) removeEventListeners(EventType::TRIGGERED);
}

void TextureButton::dispose() {
    removeEventListeners(EventType::TRIGGERED);
    SimpleButton::dispose();
}
