/*
 * Keeps the settings in memory and reports changes through one callback, whether they come from a
 * setter here or from the audio preferences' own events. Loading writes the fields directly, past
 * the setters.
 */
#include "data/user/UserPreferences.h"

#include "data/model/JsonRead.h"

using nlohmann::json;

// Four audio events lead to the same callback; the guard ties these listeners to this object's
// lifetime, since they capture it.
UserPreferences::UserPreferences(std::function<void()> onChange) : onChange_(std::move(onChange)) {
    for (const auto type : {AudioPreferences::EVENT_SFX_MUTED, AudioPreferences::EVENT_SFX_UNMUTED,
                            AudioPreferences::EVENT_MZK_MUTED, AudioPreferences::EVENT_MZK_UNMUTED})
        audio.on(type, std::function<void()>([this] { changed(); }), lifetime_.guard());
}

void UserPreferences::changed() const {
    // The callback is optional, and calling an empty std::function would throw.
    if (onChange_) onChange_();
}

void UserPreferences::setTutorialEnabled(bool enabled) {
    if (enabled == tutorialEnabled_) return;
    tutorialEnabled_ = enabled;
    changed();
}

// Reports even when the value is unchanged, unlike setTutorialEnabled.
void UserPreferences::setDontShowHelpFarming(bool value) {
    dontShowHelpFarming_ = value;
    changed();
}

void UserPreferences::setPushNotificationsEnabled(bool value) {
    pushNotificationsEnabled_ = value;
    changed();
}

json UserPreferences::toVO() const {
    return {{"tutorialEnabled", tutorialEnabled_},
            {"dontShowHelpFarming", dontShowHelpFarming_},
            {"pushNotificationsEnabled", pushNotificationsEnabled_},
            {"audio", audio.toVO()}};
}

void UserPreferences::updateFromVO(const json& object) {
    if (!object.is_object()) return;
    if (const json* a = JsonRead::find(object, "audio"); a && a->is_object()) audio.updateFromVO(*a);
    // Only a stored true counts: once the view is hidden, a merged false or missing key can't
    // bring it back.
    if (JsonRead::readBool(object, "dontShowHelpFarming", false)) dontShowHelpFarming_ = true;
    pushNotificationsEnabled_ =
        JsonRead::readBool(object, "pushNotificationsEnabled", pushNotificationsEnabled_);
    tutorialEnabled_ = JsonRead::readBool(object, "tutorialEnabled", tutorialEnabled_);
}
