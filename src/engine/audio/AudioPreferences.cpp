/*
 * Holds two flags that setters change with an event and records change silently. toVO writes the
 * same two keys that updateFromVO reads.
 */
#include "engine/audio/AudioPreferences.h"

namespace {

// A missing key or a value of another type, such as the number 1, leaves the switch as it was.
void take(const nlohmann::json& record, const char* key, bool& into) {
    const auto found = record.find(key);
    if (found != record.end() && found->is_boolean()) into = found->get<bool>();
}

}  // namespace

AudioPreferences::AudioPreferences(const nlohmann::json& record) {
    if (!record.is_null()) updateFromVO(record);
}

void AudioPreferences::setSfxEnabled(bool enabled) {
    // Stored before the event goes out, so a listener that reads the switch sees the new value.
    sfxEnabled_ = enabled;
    dispatchEventWith(enabled ? EVENT_SFX_UNMUTED : EVENT_SFX_MUTED);
}

void AudioPreferences::setMzkEnabled(bool enabled) {
    mzkEnabled_ = enabled;
    dispatchEventWith(enabled ? EVENT_MZK_UNMUTED : EVENT_MZK_MUTED);
}

nlohmann::json AudioPreferences::toVO() const {
    return {{"sfxEnabled", sfxEnabled_}, {"mzkEnabled", mzkEnabled_}};
}

void AudioPreferences::updateFromVO(const nlohmann::json& record) {
    if (!record.is_object()) return;
    take(record, "sfxEnabled", sfxEnabled_);
    take(record, "mzkEnabled", mzkEnabled_);
}
