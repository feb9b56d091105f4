#pragma once
// Proves the campaign by replay. For every level file "NNN" of a folder and its solution, the
// JSON file "NNN" of the solutions folder ({"three": [shots], "five": [shots]}, shots as on the
// command line), it checks that the level
//   - keeps the layout rules, stands (asleep within 1 s, drifting under 1 unit, also after a trip
//     through the server form) and loses nothing to a shot that misses;
//   - is won with three stars by its solution, within the level's perfect shots, with powers the
//     slingshot gives and weapons the player can have by then, and by that same solution on more
//     than half of 8 seeds of chance (a blast deals its damage by chance);
//   - is still won by at least 10 of 30 replays with a hand's noise;
//   - can be won in five shots with a new player's weapons ("five", or "three" when that uses
//     only those);
//   - from level 11 on, gives three stars to under 10 % of random aims that touch it, with the
//     solution's weapons; on average that share falls from each landscape to the next.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Campaign.h"
#include "ShotList.h"
#include "siege/world/LevelLists.h"
#include "siege/world/misc/SiegeSettings.h"

namespace Check {
constexpr double REST_SECONDS = 1;
constexpr double MAX_DRIFT = 1;
constexpr int CHANCE_SEEDS = 8;
constexpr int HAND_REPLAYS = 30;
constexpr int HAND_WINS = 10;
constexpr double HAND_DEGREES = 0.5;
constexpr double HAND_POWER = 0.01;
constexpr double HAND_FRAME = 0.1;
constexpr int FIRST_GIFT_LEVEL = 11;
constexpr int GIFT_AIMS = 60;
constexpr int GIFT_TRIES = 400;
constexpr double GIFT_SHARE = 0.1;

struct Level {
    int levelNum = 0;
    std::string file;
    std::string solutionFile;
};

// Replays of the exact shots on the seeds of chance 1 to CHANCE_SEEDS that win with at most
// `perfect` shots.
int chanceWins(const LevelLists& level, const std::vector<Shot>& shots, unsigned perfect,
               const SiegeSettings& settings);
// Replays of the shots with a hand's noise that win with at most `perfect` shots.
int handWins(const LevelLists& level, const std::vector<Shot>& shots, unsigned perfect,
             const SiegeSettings& settings);
// The share of random aims with these shots' weapons that touch the level and earn three stars.
double giftShare(const LevelLists& level, const std::vector<Shot>& shots, unsigned perfect,
                 const SiegeSettings& settings, std::uint64_t seed);

// One row: {"level", "faults": [...], "rest", "drift", "chance", "hand", "gift"}.
nlohmann::json checkLevel(const Level& level, const SiegeSettings& settings,
                          const Campaign::Rewards& rewards);

// Checks the levels of the folder whose numbers are listed (all when none), prints a row for
// each and a last line, and returns the number of levels that failed, the landscapes' order
// counting as one more.
int run(const std::string& levels, const std::string& solutions, const std::vector<int>& only,
        const SiegeSettings& settings, const Campaign::Rewards& rewards, int workers);
}  // namespace Check
