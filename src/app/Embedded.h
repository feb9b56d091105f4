#pragma once
// The three pictures that exist before any asset is loaded, built into the program: the
// maker's logo, the loading picture and the sign shown while the game is paused.

#include <optional>

#include "platform/host/Bitmap.h"

class Embedded {
public:
    static std::optional<Bitmap> MAKER_LOGO();
    // The display root makes the loading picture from it once per run.
    static std::optional<Bitmap> SPLASH();
    static std::optional<Bitmap> RESUMING();
};
