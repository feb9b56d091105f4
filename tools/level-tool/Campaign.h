#pragma once
// What the campaign asks of its levels, beyond what the world checks when it loads one: the
// level area and its grid, the slingshot's reach, the stars, and which weapons a player can have
// by a level from the campaign's own rewards.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ShotList.h"
#include "siege/world/LevelLists.h"

namespace Campaign {
constexpr int LEVELS = 100;
// The buildable area of the world.
constexpr double AREA_LEFT = 500, AREA_RIGHT = 1200, AREA_BOTTOM = 0, AREA_TOP = 500;
constexpr int MAX_TARGETS = 5;

// The most power the slingshot's band gives a shot at this world angle (degrees).
double maxPower(double degrees);
// Whether a weapon's shot waits for a tap.
bool tapWeapon(int weaponId);
bool starterWeapon(int weaponId);

// Every way in which the level breaks the layout rules: outside the area, off the grid of whole
// units and eighth turns, overlapping, or with too few or too many targets. Empty when none.
std::vector<std::string> layoutFaults(const LevelLists& level);

class Rewards {
public:
    // Reads the weapons' prices and the base reward of a game from the configuration.
    explicit Rewards(const nlohmann::json& config);
    // The bananas of a player who won every earlier level with three stars and bought nothing.
    long bananasBefore(int levelNum) const;
    // Levels 1 to 10 are played with the straw ball alone; later levels with weapons that a
    // player can unlock with bananas and supply for the shots from those savings.
    bool allowed(const std::vector<Shot>& shots, int levelNum, std::string* why = nullptr) const;

private:
    struct Price {
        int id;
        long unlockBananas;
        long usage;
    };
    std::vector<Price> prices_;
    long baseReward_ = 0;
};
}  // namespace Campaign
