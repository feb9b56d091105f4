#include "app/DisplayRoot.h"

#include "app/Embedded.h"
#include "app/StartupPictures.h"
#include "engine/assets/SolidTextures.h"
#include "global/AppContext.h"
#include "platform/display/Stage.h"

DisplayRoot::DisplayRoot() {
    setName("DisplayRoot");
    setBlendMode(BlendMode::normal);
    SolidTextures::init();
}

void DisplayRoot::onStageChanged(bool onStage) {
    if (!onStage || appContext_) return;
    showSplash();
    appContext_ = &AppContext::singleton();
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
