#pragma once
// The server-tunable numbers the world reads: physics rate and speed, damage coefficients,
// target and projectile settings, and the material and ability settings of each catalogue id.
// The game fills it from its configuration; the shipped values are the defaults.

#include <map>
#include <optional>
#include <string>

struct MaterialProps {
    double durability = 1;
    double density = 1;
};

struct ProjectileProps {
    std::string name;
    MaterialProps material;
    // The keys of the entry's "special" object.
    std::map<std::string, double, std::less<>> special;
    double specialOr(std::string_view key, double fallback) const {
        auto it = special.find(key);
        return it == special.end() ? fallback : it->second;
    }
};

class SiegeSettings {
public:
    double SIEGE_PHYSICS_ITERATIONS = 1200;
    double SIEGE_PHYSICS_GRAVITY = -380;
    double SIEGE_TIME_SPEED_PHYSICS = 0.7;
    double SIEGE_COEFF_DAMAGE_GLOBAL = 0.88;
    double SIEGE_COEFF_DAMAGE_SPECIAL = 10;
    double SIEGE_PROJECTILE_DURABILITY = 0.6;
    double SIEGE_TREASURE_DURABILITY = 0.0025;
    double SIEGE_TREASURE_FORCE_TOLERANCE = 29;

    std::map<int, MaterialProps> blockMaterials;
    std::map<int, ProjectileProps> projectiles;

    // Missing entries are reported and get durability 1 and density 1.
    MaterialProps getBlockMaterialProps(int id) const;
    const ProjectileProps& getProjectileProps(int id) const;
};
