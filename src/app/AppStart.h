#pragma once
// Creates the shared controllers of the game in their fixed order, wires them to each other and
// to the application context, and owns them for the life of the application. It also holds the
// context's own handlers: a changed user record, the server's "not logged in" answer and a
// configuration sent by the server.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Lifetime.h"

class AdvancedAssetsManager;
class AppContext;
class ChallengeIntermediary;
class Help;
class InterscreenData;
class Juggler;
class MusicController;
class ScreenController;
class ShopOpener;
class ServerDataController;
class Stage;
class UISkin;
class UISoundsController;
class UserDataController;

class AppStart {
public:
    // The asset folders of the whole application, in their loading order.
    static const std::vector<std::string>& FIRST_ASSETS();

    explicit AppStart(std::string serverUrl);
    ~AppStart();
    AppStart(const AppStart&) = delete;
    AppStart& operator=(const AppStart&) = delete;

    // Fills the application context; called once, when the display root is on the stage.
    void init(Stage& stage, Juggler& uiJuggler);
    // Once the first assets are in: the theme, and every sound of them as a UI sound.
    void buildThemeAndSounds();
    // The menu music's track, added just before the first screen shows.
    void addMenuTrack();
    // Takes the screens off the stage while the display list still works.
    void shutdown();

    AppContext& context() const { return context_; }

private:
    void syncUserData();
    void gotoLoginScreen();
    void onUserDataUpdated();
    void notLoggedInCallback();
    void onConfigUpdate(const nlohmann::json& reply);
    void startAnalytics();

    AppContext& context_;
    std::string serverUrl_;
    std::unique_ptr<UserDataController> userDataCtrl_;
    std::unique_ptr<AdvancedAssetsManager> assets_;
    std::unique_ptr<ServerDataController> serverDataCtrl_;
    std::unique_ptr<ChallengeIntermediary> challenges_;
    std::unique_ptr<Help> help_;
    std::unique_ptr<MusicController> musicCtrl_;
    std::unique_ptr<UISoundsController> uiSoundsManager_;
    std::unique_ptr<InterscreenData> interscreenData_;
    std::unique_ptr<UISkin> theme_;
    // Last, so that the screens go before the controllers they use.
    std::unique_ptr<ScreenController> scrCtrl_;
    std::unique_ptr<ShopOpener> shopOpener_;
    Lifetime life_;
};
