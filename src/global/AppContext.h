#pragma once
// The service locator: every screen, game context and dialog reaches the shared controllers
// through it. It holds plain pointers; the objects behind them are made and wired, in their
// order, by the application's start-up, which owns them.

#include <functional>

class Stage;
class Juggler;
class ScreenController;
class AdvancedAssetsManager;
class UserDataController;
class ServerDataController;
class ChallengeIntermediary;
class Help;
class InterscreenData;
class UISoundsController;
class MusicController;

class AppContext {
public:
    // The one instance, made on first use; it may exist, empty, before start-up has filled it.
    static AppContext& singleton();

    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    Stage* stage = nullptr;
    ScreenController* scrCtrl = nullptr;
    AdvancedAssetsManager* assets = nullptr;
    UserDataController* userDataCtrl = nullptr;
    ServerDataController* serverDataCtrl = nullptr;
    ChallengeIntermediary* challenges = nullptr;
    Help* help = nullptr;
    InterscreenData* interscreenData = nullptr;
    UISoundsController* uiSoundsManager = nullptr;
    MusicController* musicCtrl = nullptr;
    Juggler* uiJuggler = nullptr;

    // Stage width / 1280, set once during start-up.
    float scaleFactor() const { return _scaleFactor; }
    void setScaleFactor(float f) { _scaleFactor = f; }

    // Prints "FPS: " + fps and sets the application's frame rate.
    void frameRate(int fps);
    // Filled in by start-up: how the frame rate reaches the frame loop.
    std::function<void(int)> setNativeFrameRate;

    // When logged in: sends the change journal and takes the user record of the server's reply.
    void syncUserData() {
        if (onSyncUserData) onSyncUserData();
    }
    // Clears the back history and shows the login screen.
    void gotoLoginScreen() {
        if (onGotoLoginScreen) onGotoLoginScreen();
    }
    // The login and registration screens pass their next step through this.
    void pn_register(const std::function<void()>& next) {
        if (next) next();
    }
    // Ends the application; all user data are saved already.
    void exitApplication() {
        if (onExitApplication) onExitApplication();
    }
    // How the operations above reach the controllers, which live on higher floors.
    std::function<void()> onSyncUserData, onGotoLoginScreen, onExitApplication;

private:
    AppContext() = default;
    float _scaleFactor = 1;
};
