#pragma once
// The root of the GPU display list: shows the loading picture, starts the game's start-up once it
// is on the stage, loads the first assets, and when they are in, builds the theme and the UI
// sounds, fades the loading picture out and shows the first screen.

#include <memory>

#include "platform/display/Sprite.h"

class AppContext;
class AppStart;
class Juggler;
class LoadingSplashScreen;

class DisplayRoot : public Sprite {
public:
    static constexpr double MINIMUM_SPLASH_TIME = 1;  // seconds from the start of loading to the fade
    static constexpr double SPLASH_FADE = 0.5;

    // The juggler is the application's UI tween scheduler.
    DisplayRoot(AppStart& start, Juggler& juggler);

    void showSplash();
    LoadingSplashScreen* splash() const { return splash_; }
    // Real milliseconds at which the first assets began to load, and at which they were all in.
    double startLoadingTime() const { return startLoadingTime_; }
    double assetsReadyTime() const { return assetsReadyTime_; }

protected:
    void onStageChanged(bool onStage) override;

private:
    void onAssetsLoadingUpdate(float ratio);
    void onAssetsReady(double delay);
    void goToMainMenu();

    AppStart& start_;
    Juggler& juggler_;
    AppContext* appContext_ = nullptr;
    LoadingSplashScreen* splash_ = nullptr;
    std::shared_ptr<LoadingSplashScreen> splashPicture_;
    double startLoadingTime_ = 0;
    double assetsReadyTime_ = 0;
};
