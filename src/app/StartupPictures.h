#pragma once
// The three pictures of start-up and pause: the maker's logo and the pause sign lie above the
// GPU picture; the loading picture is the display root's bottom child.

#include <memory>

#include "platform/display/Image.h"

// A picture of the native layer, laid out in screen pixels.
class NativePicture : public Image {
public:
    using Image::Image;
};

// The maker's logo: as wide as the screen and centred vertically; it stays at least
// MINIMUM_VISIBLE_TIME, then removes itself when asked to hide.
class SplashScreen : public NativePicture {
public:
    static constexpr double MINIMUM_VISIBLE_TIME = 2000;  // ms

    SplashScreen(std::shared_ptr<Texture> logo, int screenWidth, int screenHeight);
    // Hides now if the logo has been up long enough, else at the first frame after that.
    void hide();
    // Called on every native frame.
    void tick();
    bool hidden() const { return hidden_; }

private:
    double shownAt_;
    bool hiding_ = false, hidden_ = false;
};

// The loading picture: stage width, height in proportion, centred to a whole pixel.
class LoadingSplashScreen : public Image {
public:
    LoadingSplashScreen(std::shared_ptr<Texture> picture, int stageWidth, int stageHeight);
};

// The sign shown while the game is paused: natural size, centred.
class ResumingSplashScreen : public NativePicture {
public:
    ResumingSplashScreen(std::shared_ptr<Texture> picture, int screenWidth, int screenHeight);
};
