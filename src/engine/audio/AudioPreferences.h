#pragma once
// The user's two sound switches, for effects and for music. Every write announces itself, also
// one that changes nothing, so that the controllers and the saved preferences always follow.

#include <nlohmann/json.hpp>

#include <string_view>

#include "platform/core/EventDispatcher.h"

class AudioPreferences : public EventDispatcher {
public:
    static constexpr std::string_view EVENT_SFX_MUTED = "sfxOff";
    static constexpr std::string_view EVENT_SFX_UNMUTED = "sfxOn";
    static constexpr std::string_view EVENT_MZK_MUTED = "mzkOff";
    static constexpr std::string_view EVENT_MZK_UNMUTED = "mzkOn";

    // Takes the saved record when there is one.
    explicit AudioPreferences(const nlohmann::json& record = nullptr);

    bool sfxEnabled() const { return sfxEnabled_; }
    void setSfxEnabled(bool enabled);
    bool mzkEnabled() const { return mzkEnabled_; }
    void setMzkEnabled(bool enabled);

    // {sfxEnabled, mzkEnabled}
    nlohmann::json toVO() const;
    // Takes each switch that the record holds, and announces nothing.
    void updateFromVO(const nlohmann::json& record);

private:
    bool sfxEnabled_ = true;
    bool mzkEnabled_ = true;
};
