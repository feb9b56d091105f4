#pragma once
// The screen table of the game: the ids of the screens, where each screen's events lead, one
// screen shown at a time, the launch of the siege game with its data, and "back" along the
// history. Which class stands behind an id is registered by the application; an id that nobody
// registered shows nothing.
//
//     scrCtrl.registerScreen(ScreenIds::OPTIONS_SCREEN, [] { return std::make_shared<OptionsScr>(); });

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/controls/ScreenNavigator.h"
#include "ui/screen/ScreenBreadcrumsManager.h"
#include "ui/screen/ScreenIds.h"

class AppContext;
class BaseScr;

class ScreenController {
public:
    using Factory = std::function<std::shared_ptr<BaseScr>()>;

    ScreenController();
    ~ScreenController();
    ScreenController(const ScreenController&) = delete;
    ScreenController& operator=(const ScreenController&) = delete;

    // Puts the navigator on the stage and notes the routes of every screen. Called once.
    void init(AppContext& context);
    // The class behind an id; each show makes a new one and hands it the application context.
    void registerScreen(std::string_view id, Factory factory);

    // None when no class stands behind the id.
    BaseScr* showScreen(std::string_view id);
    BaseScr* backOneScreen();
    BaseScr* activeScreen() const;
    const std::string& activeScreenID() const { return navigator_->activeScreenID(); }
    void clearBreadcrums(const std::optional<std::string>& screenID = std::nullopt);

    ScreenBreadcrumsManager& breadcrums() { return *breadcrums_; }
    ScreenNavigator& navigator() { return *navigator_; }

private:
    ScreenNavigator::Routes routesOf(std::string_view id);
    void showShootingScreen(Event& event);
    void mainMenuTOmultiplayer();
    void giftToChooseOpponent(Event& event);

    AppContext* context_ = nullptr;
    std::shared_ptr<ScreenNavigator> navigator_;
    std::unique_ptr<ScreenBreadcrumsManager> breadcrums_;
};
