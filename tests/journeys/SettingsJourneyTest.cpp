// The way most players first meet the game: the logo, the loading picture, the main menu with
// its music, the settings and back, and the settings still there after a restart.

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/audio/MusicController.h"
#include "engine/help/Help.h"
#include "global/AppContext.h"
#include "platform/controls/Check.h"
#include "support/Game.h"

namespace {

// Walks through the settings once per device kind, toggling check boxes and reading the effect
// from the live music controller and help manager. After a restart the same state is looked for in
// those objects, in the saved preferences and in the boxes themselves. The helpers look up their
// object on every call, so the test carries no pointer across the restart.
nlohmann::json savedPreferences(const Game& game) {
    std::ifstream in(game.storage() / "p.r");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// A missing box, or a node that is no Check, fails the test by itself; the false returned then
// cannot slip through an EXPECT_FALSE.
bool checked(const Game& game, std::string_view box) {
    auto* check = dynamic_cast<Check*>(game.find(box));
    EXPECT_TRUE(check) << box;
    return check && check->isSelected();
}

MusicController& music() { return *AppContext::singleton().musicCtrl; }

}  // namespace

class SettingsJourney : public ::testing::TestWithParam<bool> {};

TEST_P(SettingsJourney, TheSettingsTakeEffectAtOnceAndSurviveARestart) {
    GameOptions options;
    options.iOS = GetParam();
    Game game(options);
    game.waitFor("play").wait(1);
    EXPECT_EQ(music().currentTrackName(), "menus");
    EXPECT_TRUE(music().currentChannel());

    game.tap("settings").waitFor("Settings").wait(0.5);
    EXPECT_TRUE(checked(game, "Music"));
    EXPECT_TRUE(checked(game, "Sounds"));
    EXPECT_TRUE(checked(game, "Tutorial"));
    EXPECT_FALSE(game.find("Notifications")) << "only a logged-in player has notifications";

    game.tap("Music");
    EXPECT_FALSE(music().currentChannel()) << "the music stops at once";
    game.tap("Tutorial");
    EXPECT_FALSE(AppContext::singleton().help->manager.enabled);
    game.tap("Music");
    EXPECT_TRUE(music().currentChannel()) << "and comes back";
    // The third tap leaves the music off, so the restart has a changed value to keep. Sounds is
    // never tapped and must stay on, which shows that the two switches are saved apart.
    game.tap("Music");

    game.pressBack().waitFor("play").wait(1);
    EXPECT_FALSE(game.find("Settings"));

    game.restart().waitFor("play").wait(1);
    // Muted and without a channel are separate checks: the setting was loaded, and the menu did
    // not start its music regardless.
    EXPECT_TRUE(music().muted());
    EXPECT_FALSE(music().currentChannel());
    EXPECT_FALSE(AppContext::singleton().help->manager.enabled);
    const nlohmann::json prefs = savedPreferences(game);
    EXPECT_EQ(prefs["audio"]["mzkEnabled"], false);
    EXPECT_EQ(prefs["audio"]["sfxEnabled"], true);
    EXPECT_EQ(prefs["tutorialEnabled"], false);

    game.tap("settings").waitFor("Settings").wait(0.5);
    EXPECT_FALSE(checked(game, "Music"));
    EXPECT_TRUE(checked(game, "Sounds"));
    EXPECT_FALSE(checked(game, "Tutorial"));
}

// The parameter is the iOS flag, and the lambda turns it into a readable suffix for the test's
// name.
INSTANTIATE_TEST_SUITE_P(BothDevices, SettingsJourney, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ios" : "android"; });
