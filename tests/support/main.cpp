// Runs the tests with no display, sound card or network, and with chance fixed, so that every
// run repeats.
#include <gtest/gtest.h>

#include "platform/host/Random.h"
#include "support/Game.h"
#include "support/Headless.h"

int main(int argc, char** argv) {
    Headless::prepare();
    ::testing::InitGoogleTest(&argc, argv);
    Game::onFailure([](const std::string& what) { ADD_FAILURE() << what; });
    Random::seed(1);
    return RUN_ALL_TESTS();
}
