/*
 * Keeps a list of screen ids to go back to, updated on each change of the navigator. The current
 * screen is held apart in lastScreen_ and enters the list only when another one replaces it.
 */
#include "ui/screen/ScreenBreadcrumsManager.h"

#include <algorithm>

#include "global/Log.h"
#include "platform/controls/ScreenNavigator.h"
#include "ui/screen/BaseMenuScr.h"
#include "ui/screen/ScreenIds.h"

ScreenBreadcrumsManager::ScreenBreadcrumsManager(ScreenNavigator& navigator)
    : bannedScreens{std::string(ScreenIds::SHOOTING_SCREEN), std::string(ScreenIds::FARMING_SCREEN),
                    std::string(ScreenIds::CHOOSE_OPPONENT)},
      navigator_(navigator) {
    navigator_.on(
        EventType::CHANGE, [this] { onScreenChange(); }, life_.guard());
}

std::string ScreenBreadcrumsManager::goBack() const {
    return history_.empty() ? std::string(ScreenIds::MAINMENU_SCREEN) : history_.back();
}

void ScreenBreadcrumsManager::onScreenChange() {
    // lastScreen_ stays untouched too, so the next screen records the one shown before the skipped
    // screen.
    if (auto* menu = dynamic_cast<BaseMenuScr*>(navigator_.activeScreen()); menu && menu->skipBreadcrum)
        return;
    const std::string& id = navigator_.activeScreenID();
    if (id.empty()) return;
    if (auto it = std::ranges::find(history_, id); it != history_.end()) {
        // With A and B in the history and C showing, a return to B leaves only A, so back from B
        // leads to A.
        history_.erase(it, history_.end());
    } else if (lastScreen_ && std::ranges::find(bannedScreens, *lastScreen_) == bannedScreens.end()) {
        history_.push_back(*lastScreen_);
    }
    lastScreen_ = id;
    std::string line;
    for (const auto& h : history_) line += h + " ";
    Log::print("history: " + line, Log::CND_SCREEN_HISTORY);
}

void ScreenBreadcrumsManager::clear(const std::optional<std::string>& screenID) {
    if (screenID) {
        if (auto it = std::ranges::find(history_, *screenID); it != history_.end()) {
            history_.erase(it, history_.end());
            lastScreen_ = *screenID;
            return;
        }
    }
    history_ = {std::string(ScreenIds::MAINMENU_SCREEN)};
    // With no last screen, the next screen shown adds no entry.
    lastScreen_.reset();
}
