/*
 * Start-up runs here as a chain of callbacks. Arriving on the stage initialises the context and
 * starts the asset loader, whose final progress report leads to the theme, the fade and the main
 * menu. The later steps use the context pointer without checking it, because loading can only
 * begin after it is set.
 */
#include "app/DisplayRoot.h"

#include <algorithm>

#include "app/AppStart.h"
#include "app/Embedded.h"
#include "app/StartupPictures.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "engine/assets/SolidTextures.h"
#include "global/AppContext.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/host/Clock.h"
#include "ui/screen/ScreenController.h"

DisplayRoot::DisplayRoot(AppStart& start, Juggler& juggler) : start_(start), juggler_(juggler) {
    setName("DisplayRoot");
    setBlendMode(BlendMode::normal);
    SolidTextures::init();
}

void DisplayRoot::onStageChanged(bool onStage) {
    // The context pointer doubles as the mark that start-up has run, so leaving the stage or
    // coming back to it changes nothing.
    if (!onStage || appContext_) return;
    showSplash();
    appContext_ = &AppContext::singleton();
    start_.init(*stage(), juggler_);
    startLoadingTime_ = Clock::nowMs();
    appContext_->assets->init(
        1 / appContext_->scaleFactor(), [this](float ratio) { onAssetsLoadingUpdate(ratio); },
        AppStart::FIRST_ASSETS());
}

void DisplayRoot::showSplash() {
    if (!splashPicture_) {
        if (auto bmp = Embedded::SPLASH()) {
            splashPicture_ = std::make_shared<LoadingSplashScreen>(
                Texture::fromBitmap(*bmp), stage()->stageWidth(), stage()->stageHeight());
        }
    }
    if (!splashPicture_) return;
    splash_ = addChildAt(splashPicture_, 0);
    splash_->setVisible(true);
    splash_->setAlpha(1);
}

void DisplayRoot::onAssetsLoadingUpdate(float ratio) {
    if (ratio < 1) return;
    assetsReadyTime_ = Clock::nowMs();
    // Loading that took 300 ms leaves a delay of 0.7 s; after 1400 ms the difference is -0.4,
    // which max() turns into 0.
    const double delay = std::max(0.0, MINIMUM_SPLASH_TIME - (assetsReadyTime_ - startLoadingTime_) / 1000);
    onAssetsReady(delay);
}

void DisplayRoot::onAssetsReady(double delay) {
    start_.buildThemeAndSounds();
    // Without a picture there is nothing to fade, so a timer of the same total length leads to the
    // menu.
    if (!splash_) {
        appContext_->uiJuggler->delayedCall(
            delay + SPLASH_FADE, [this] { goToMainMenu(); }, guard());
        return;
    }
    appContext_->uiJuggler->tween(splash_, SPLASH_FADE).alpha(0).delay(delay).then([this] {
        goToMainMenu();
    });
}

void DisplayRoot::goToMainMenu() {
    if (splash_) splash_->removeFromParent();
    start_.addMenuTrack();
    appContext_->scrCtrl->showScreen(ScreenIds::MAINMENU_SCREEN);
}
