#pragma once
// The projectile catalogue: the descriptor of each id, with the numbers the configuration tunes,
// and the making of projectiles from descriptors.

#include <array>
#include <memory>
#include <string>

#include "siege/world/projectiles/ProjectileVO.h"

class ISiegeContext;
class Projectile;
class SiegeSettings;

class ProjectileFactory {
public:
    ProjectileFactory() = delete;
    static constexpr int STRAW = 1, WOOD = 2, GLASS = 4, ROCK = 5, STEEL = 7, FRUIT = 8, PAPER_ROCKET = 9,
                         ARMADILLO = 10, TNT = 11, HEDGEHOG = 12, ACID = 13, SUN = 14, SUPER_BOMB = 15,
                         FRUIT_SEED = 20, ACID_DROP = 21;
    // The shootable ids in menu order.
    static constexpr std::array<int, 13> ALL_PROJECTILES{1, 2, 4, 5, 7, 8, 12, 10, 9, 13, 14, 11, 15};

    static bool known(int id);
    // Throws for an id outside the catalogue.
    static siege::ProjectileVO generateVO(int id, const SiegeSettings& settings);
    static std::unique_ptr<Projectile> generate(int id, ISiegeContext& context);
    static std::unique_ptr<Projectile> generateFromVO(const siege::ProjectileVO& descriptor,
                                                      ISiegeContext& context);
    static std::string getName(int id, const SiegeSettings& settings);
    // The picture name of a shootable id; empty for any other.
    static std::string getTextureNameById(int id);
    // The diameter of an id of the catalogue; 0 for any other.
    static double getSize(int id);
    // A diameter from 20 to 50 as an icon size from min to max.
    static int getRelativeSize(double min, double max, double size) {
        return static_cast<int>(min + (size - 20) * (max - min) / 30);
    }
};
