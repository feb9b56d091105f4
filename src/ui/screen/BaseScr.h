#pragma once
// The base of every screen: the device's back key goes to onBackButton unless the player is
// waiting or the screen is already leaving; server errors show in a message popup; a waiting
// overlay dims the screen while a request is under way.

#include <functional>
#include <memory>
#include <string>

#include "platform/controls/Screen.h"
#include "platform/core/EventDispatcher.h"
#include "ui/screen/IScreenWithUserData.h"

class AppContext;
class ServerError;
class WaitingOverlay;

class BaseScr : public Screen, public IScreenWithUserData {
public:
    BaseScr();
    ~BaseScr() override;

    // The back history ignores the showing of this screen.
    bool skipBreadcrum = false;
    // Set by the screen table when the screen is made.
    AppContext* appContext = nullptr;
    // What the back key does; a screen may replace it.
    std::function<void()> backButtonHandler;

    // Hides the waiting overlay and shows the message; the callback runs once the popup has gone.
    virtual void popError(const ServerError& error, std::function<void()> callback = {});
    virtual void popError(const std::string& message, std::function<void()> callback = {});
    virtual void onBackButton() {}
    virtual void onMenuButton() {}
    void dispose() override;
    void onUserDataUpdated() override {}
    virtual void showWaitingOverlay();
    virtual void hideWaitingOverlay();

    // Until its fade-out has ended; the back key waits as long.
    bool hasWaitingOverlay() const { return waitingOverlay_ != nullptr; }
    bool interactive() const { return interactive_; }

protected:
    void setInteractive(bool v) { interactive_ = v; }
    void onStageChanged(bool onStage) override;

private:
    void guardedBack();

    // Shown or fading out; a show during the fade-out takes it back.
    WaitingOverlay* waitingOverlay_ = nullptr;
    bool interactive_ = true;
    ListenerId keyListener_ = 0;
    std::weak_ptr<DisplayObject> keyStage_;
};
