#include <gtest/gtest.h>

#include "shots/Shots.h"

TEST(Shots, LoadingPicture) {
    for (const ShotSize size : SHOT_SIZES) {
        Game game(shotOptions(size));
        game.savePicture(shotFile("startup-loading", size));
    }
}
