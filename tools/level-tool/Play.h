#pragma once
// Plays a level without a window at 60 frames a second: lets it come to rest, fires each shot
// from the slingshot's launch point once all is still, as the band launches a pull to the shot's
// angle and power, and reports what is left.

#include <cstdint>
#include <vector>

#include "ShotList.h"
#include "siege/world/LevelLists.h"
#include "siege/world/misc/SiegeSettings.h"

struct PlayOptions {
    std::uint64_t seed = 1;
    // Each frame lasts 1/60 s times a factor drawn from 1 - jitter to 1 + jitter, as a real
    // device's frames do.
    double frameJitter = 0;
    // Stop after the first shot that touches nothing of the level.
    bool stopAfterMiss = false;
};

struct PlayResult {
    int targetsLeft = 0;
    int blocksLeft = 0;
    // Game time until the last rest.
    double seconds = 0;
    // Game time until the level first came to rest, before any shot.
    double firstRest = 0;
    // The farthest that any object moved before the first shot.
    double drift = 0;
    // Every wait for rest ended before its limit.
    bool rested = true;
    // Shots fired, and how many of them moved or broke something of the level.
    int shotsFired = 0;
    int shotsThatHit = 0;
    // The shot after which no target was left; 0 when some remain.
    int wonAfter = 0;
};

PlayResult play(const LevelLists& level, const std::vector<Shot>& shots, const SiegeSettings& settings,
                const PlayOptions& options = {});
