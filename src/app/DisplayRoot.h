#pragma once
// The root of the GPU display list: shows the loading picture and hands over to the game's
// start-up once it is on the stage.

#include <memory>

#include "platform/display/Sprite.h"

class AppContext;
class LoadingSplashScreen;

class DisplayRoot : public Sprite {
public:
    static constexpr double MINIMUM_SPLASH_TIME = 1;  // seconds from the start of loading to the fade

    DisplayRoot();

    void showSplash();
    LoadingSplashScreen* splash() const { return splash_; }

protected:
    void onStageChanged(bool onStage) override;

private:
    AppContext* appContext_ = nullptr;
    LoadingSplashScreen* splash_ = nullptr;
    std::shared_ptr<LoadingSplashScreen> splashPicture_;
    double startLoadingTime_ = 0;
};
