#pragma once
// The player's local settings: sound and music, help tips, the farming help view and push
// notifications, kept in "p.r". Every change calls the change callback, which saves.

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioPreferences.h"
#include "platform/core/Lifetime.h"

class UserPreferences {
public:
    explicit UserPreferences(std::function<void()> onChange = {});

    AudioPreferences audio;

    bool tutorialEnabled() const { return tutorialEnabled_; }
    // Calls the callback only when the value changes.
    void setTutorialEnabled(bool enabled);
    bool dontShowHelpFarming() const { return dontShowHelpFarming_; }
    void setDontShowHelpFarming(bool value);
    bool pushNotificationsEnabled() const { return pushNotificationsEnabled_; }
    void setPushNotificationsEnabled(bool value);

    nlohmann::json toVO() const;
    // Merges a stored object and calls nothing.
    void updateFromVO(const nlohmann::json& object);

private:
    void changed() const;

    std::function<void()> onChange_;
    bool tutorialEnabled_ = true;
    bool dontShowHelpFarming_ = false;
    bool pushNotificationsEnabled_ = true;
    Lifetime lifetime_;
};
