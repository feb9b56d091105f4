#pragma once
// Looks for a level's solution: random aims with the given weapons, shot by shot, the best first
// shots carried on to the next, and the winners ranked by how many hands still win them.

#include <string>
#include <vector>

#include "ShotList.h"
#include "siege/world/LevelLists.h"
#include "siege/world/misc/SiegeSettings.h"

namespace Search {
struct Found {
    std::vector<Shot> shots;
    int handWins = 0;
    double giftShare = 0;
};

// The weapons are fired in the order given, one a shot; an empty result when nothing wins.
std::vector<Found> search(const LevelLists& level, const std::vector<int>& weapons, unsigned perfect,
                          const SiegeSettings& settings, int tries, int workers, std::uint64_t seed);

std::string shotText(const Shot& shot);
}  // namespace Search
