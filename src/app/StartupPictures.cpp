/*
 * Lays out the start-up pictures from their natural size and the screen size, and times the logo's
 * removal by polling the clock on each tick.
 */
#include "app/StartupPictures.h"

#include <cmath>

#include "platform/host/Clock.h"

SplashScreen::SplashScreen(std::shared_ptr<Texture> logo, int screenWidth, int screenHeight)
    : NativePicture(std::move(logo)), shownAt_(Clock::nowMs()) {
    setName("SplashScreen");
    // A picture without width keeps its size, since the scaling divides by it.
    if (quadWidth() > 0) {
        // A 400x200 logo on a 1280x960 screen becomes 1280x640 and sits at y = 160.
        const float h = quadHeight() * screenWidth / quadWidth();
        setQuadSize(static_cast<float>(screenWidth), h);
        setY((screenHeight - h) * 0.5f);
    }
}

void SplashScreen::hide() {
    hiding_ = true;
    tick();
}

void SplashScreen::tick() {
    // At exactly 2000 ms the logo still stays; the first later tick removes it.
    if (!hiding_ || hidden_ || Clock::nowMs() - shownAt_ <= MINIMUM_VISIBLE_TIME) return;
    hidden_ = true;
    removeFromParent();
}

LoadingSplashScreen::LoadingSplashScreen(std::shared_ptr<Texture> picture, int stageWidth, int stageHeight)
    : Image(std::move(picture)) {
    setName("LoadingSplashScreen");
    if (quadWidth() > 0) {
        const float h = quadHeight() * stageWidth / quadWidth();
        setQuadSize(static_cast<float>(stageWidth), h);
        setY(std::floor((stageHeight - h) / 2));
    }
}

ResumingSplashScreen::ResumingSplashScreen(std::shared_ptr<Texture> picture, int screenWidth,
                                           int screenHeight)
    : NativePicture(std::move(picture)) {
    setName("ResumingSplashScreen");
    setPosition((screenWidth - quadWidth()) / 2, (screenHeight - quadHeight()) / 2);
}
