#pragma once
// Time for the whole game. Runs on the machine's clocks, or, for tests and tools, on a clock
// that moves only when told, so that the same seed and touches give the same game.

#include <cstdint>

class Clock {
public:
    // Milliseconds since an arbitrary start, never going back.
    static double nowMs();
    // Milliseconds since 1970, the wall clock of daily rewards and expiry dates.
    static double wallMs();

    // From now on time moves only through advance(); the wall clock starts at wallStartMs.
    static void useManual(double wallStartMs);
    static void useSystem();
    static bool manual();
    static void advance(double ms);
};
