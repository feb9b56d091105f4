/*
 * Saves PNG pictures of the startup screens for each entry of SHOT_SIZES. The game writes its own
 * loading picture, while the two splash screens are built straight from embedded bitmaps and go
 * through saveNative(), which renders them off screen and encodes the pixels. The test sets no
 * expectations of its own; its result is the files.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "app/Embedded.h"
#include "app/StartupPictures.h"
#include "platform/display/RenderTexture.h"
#include "shots/Shots.h"

namespace {

// The native pictures lie above the stage; they are drawn here on black as the screen shows them.
void saveNative(DisplayObject& picture, ShotSize size, const std::string& name) {
    RenderTexture rt(size.width, size.height);
    rt.clear(0, 1);
    rt.draw(picture, picture.transformationMatrix());
    const auto png = rt.readPixels().encodePng();
    const auto file = shotFile(name, size);
    // fopen() creates a missing file but not a missing folder, so the folders come first.
    std::filesystem::create_directories(file.parent_path());
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(png.data(), 1, png.size(), f);
        std::fclose(f);
    }
}

}  // namespace

TEST(Shots, StartupPictures) {
    for (const ShotSize size : SHOT_SIZES) {
        Game game(shotOptions(size));
        game.savePicture(shotFile("startup-loading", size));
        SplashScreen logo(Texture::fromBitmap(*Embedded::MAKER_LOGO()), size.width, size.height);
        saveNative(logo, size, "startup-maker-logo");
        ResumingSplashScreen paused(Texture::fromBitmap(*Embedded::RESUMING()), size.width, size.height);
        saveNative(paused, size, "startup-paused");
    }
}
