/*
 * Records the events sent by AudioPreferences and compares them with the calls made. The setters
 * announce each write, while loading a record changes the state silently.
 */
#include "engine/audio/AudioPreferences.h"

#include <gtest/gtest.h>

namespace {

// Every event the preferences send, in order.
struct Heard {
    // The type is captured by value because the loop variable is gone when an event fires; the
    // captured this means a Heard must stay in place while events are sent.
    explicit Heard(AudioPreferences& preferences) {
        for (auto type : {AudioPreferences::EVENT_SFX_MUTED, AudioPreferences::EVENT_SFX_UNMUTED,
                          AudioPreferences::EVENT_MZK_MUTED, AudioPreferences::EVENT_MZK_UNMUTED})
            preferences.on(type, [this, type] { events.emplace_back(type); });
    }
    std::vector<std::string> events;
};

TEST(AudioPreferences, EveryWriteIsAnnouncedEvenWithoutChange) {
    AudioPreferences preferences;
    Heard heard(preferences);
    preferences.setSfxEnabled(true);
    preferences.setSfxEnabled(true);
    preferences.setSfxEnabled(false);
    preferences.setMzkEnabled(false);
    preferences.setMzkEnabled(true);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"sfxOn", "sfxOn", "sfxOff", "mzkOff", "mzkOn"}));
    EXPECT_FALSE(preferences.sfxEnabled());
    EXPECT_TRUE(preferences.mzkEnabled());
}

TEST(AudioPreferences, RecordTakesOnlyTheKeysItHoldsAndSaysNothing) {
    AudioPreferences preferences(nlohmann::json{{"mzkEnabled", false}});
    EXPECT_TRUE(preferences.sfxEnabled());
    EXPECT_FALSE(preferences.mzkEnabled());

    Heard heard(preferences);
    // The record lacks mzkEnabled, so that flag keeps the false it got from the constructor.
    preferences.updateFromVO({{"sfxEnabled", false}});
    EXPECT_TRUE(heard.events.empty());
    EXPECT_EQ(preferences.toVO(), (nlohmann::json{{"sfxEnabled", false}, {"mzkEnabled", false}}));
}

}  // namespace
