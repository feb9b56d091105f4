// Runs the tests with the clock and chance of the game fixed, so that every run repeats.
#include <gtest/gtest.h>

#include "platform/host/Random.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Random::seed(1);
    return RUN_ALL_TESTS();
}

// The GL drivers keep a few allocations until the process ends. Keeping every library loaded
// lets the leak checker name them, so that tests/lsan.supp can excuse those and nothing else.
extern "C" int dlclose(void*) { return 0; }
