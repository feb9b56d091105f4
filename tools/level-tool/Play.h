#pragma once
// Plays a level without a window at 60 frames a second: lets it come to rest, fires each shot
// from the slingshot's launch point once all is still, and reports what is left.

#include <cstdint>
#include <vector>

#include "ShotList.h"
#include "siege/world/LevelLists.h"
#include "siege/world/misc/SiegeSettings.h"

struct PlayResult {
    int targetsLeft = 0;
    int blocksLeft = 0;
    // Game time until the last rest.
    double seconds = 0;
    // The farthest that any object moved before the first shot.
    double drift = 0;
    // Every wait for rest ended before its limit.
    bool rested = true;
};

PlayResult play(const LevelLists& level, const std::vector<Shot>& shots, const SiegeSettings& settings,
                std::uint64_t seed = 1);
