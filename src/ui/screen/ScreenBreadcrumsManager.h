#pragma once
// The back history of the screens: it follows the navigator's changes, leaves out the screens
// that are never gone back to, and cuts itself when a screen already in it is shown again, so
// that "back" never goes round in circles.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"

class ScreenNavigator;

class ScreenBreadcrumsManager {
public:
    explicit ScreenBreadcrumsManager(ScreenNavigator& navigator);

    // Where "back" leads: the last entry, or the main menu. The history stays as it is.
    std::string goBack() const;
    // With an id in the history: cut there, and that screen counts as the last one shown. Otherwise
    // the history is the main menu alone, with no last screen.
    void clear(const std::optional<std::string>& screenID = std::nullopt);

    const std::vector<std::string>& history() const { return history_; }
    const std::optional<std::string>& lastScreen() const { return lastScreen_; }
    std::vector<std::string> bannedScreens;

private:
    void onScreenChange();

    ScreenNavigator& navigator_;
    std::optional<std::string> lastScreen_;
    std::vector<std::string> history_;
    Lifetime life_;
};
